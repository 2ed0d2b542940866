/*
 * Holds the tapped language in current and applies it only in Confirm. Init reads the language in
 * use at every opening, so a choice left unconfirmed is forgotten.
 */
#include "shell/settings/ViewLanguage.h"

#include "core/game/Game.h"
#include "core/state/GameData.h"
#include "core/text/Language.h"
#include "inventory/items/BackpackManager.h"
#include "platform/Phrases.h"
#include "shell/sound/SoundManager.h"

namespace corvana {

void ViewLanguage::Init()
{
    current = Phrases::CurrentLanguage();
    emit changed();
}

void ViewLanguage::Change(const QString& language)
{
    SoundManager::Play(SoundManager::Click);
    current = language;
    emit changed();
}

void ViewLanguage::Confirm()
{
    SoundManager::Play(SoundManager::Click);
    ChangeLanguage();
    // ChangeLanguage has to come first, so that the code is looked up in the new language.
    GameData.Language = Language::Load("Language.Code");
    BackpackManager::Instance->LoadLanguage();
    Game::Instance->SetLevelUI();
    Close();
}

void ViewLanguage::ChangeLanguage()
{
    Phrases::SetCurrentLanguage(current);
}

} // namespace corvana
