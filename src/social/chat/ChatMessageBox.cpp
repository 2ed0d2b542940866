/*
 * Handles what the player can do with a bubble, above all translating its text in place. The state
 * moves to Running before the request and is settled in the callback, with a signal each time so
 * that the view follows.
 */
#include "social/chat/ChatMessageBox.h"

#include "core/state/GameData.h"
#include "core/text/EmojiChecker.h"
#include "core/text/Language.h"
#include "shell/look/UIManager.h"
#include "social/players/ViewPlayer.h"

namespace corvana {

namespace {

/// The code of the player's country when they fly its flag, else the game's language.
QString TranslationTarget()
{
    constexpr int LastFlagWithoutCountry = 3;
    const UIManager::Flag* flag = UIManager::Instance->GetFlag(GameData.flag);
    // A flag named "c_de" would give "de".
    if (GameData.flag > LastFlagWithoutCountry && flag)
        return QString(flag->name).remove("c_");
    return Language::Load("Language.Code");
}

} // namespace

void ChatMessageBox::ShowPlayer() const
{
    ViewPlayer::Show(Player());
}

void ChatMessageBox::Translate()
{
    // This also stops a second request while one is running or after one has succeeded. A failure
    // goes back to None, so the player can try again.
    if (!CanTranslate())
        return;
    translation_ = Translation::Running;
    emit changed();
    translator_.TranslateText("auto", TranslationTarget(), chatData.message, [this](bool success, const QString& text) {
        translation_ = success ? Translation::Done : Translation::None;
        translateMessage = text;
        emit changed();
    });
}

bool ChatMessageBox::IsSingleEmoji() const
{
    return EmojiChecker::IsSingleEmoji(chatData.message);
}

} // namespace corvana
