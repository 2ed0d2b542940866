/*
 * Lists the flags that match the search text and stores the chosen one when the player confirms.
 * Each new search text runs Init again, which rebuilds the list and resets the choice.
 */
#include "social/profile/EditFlag.h"

#include "base/Log.h"
#include "core/state/GameData.h"
#include "shell/sound/SoundManager.h"

namespace corvana {

EditFlag::EditFlag()
{
    HelpKey = "Help.EditFlag";
}

void EditFlag::Init()
{
    const std::vector<UIManager::Flag> found = UIManager::Instance->Findflags(inputField);
    contener.Fill(static_cast<int>(found.size()), [found](int index) { return new FlagSelector(found[index]); });
    // If the player's flag is 5 and the search finds 3 and 8, the choice becomes NoFlag. If 5 is
    // found, it is chosen again, even after another flag was clicked.
    const bool ownIsListed = std::ranges::find(found, GameData.flag, &UIManager::Flag::ID) != found.end();
    Choose(ownIsListed ? GameData.flag : NoFlag);
}

void EditFlag::OnUpdateText(const QString& inputText)
{
    inputField = inputText;
    Init();
}

void EditFlag::Choose(int flagID)
{
    chosenID_ = flagID;
    emit changed();
}

void EditFlag::HandleConfirm()
{
    SoundManager::Play(SoundManager::Click);
    if (chosenID_ == NoFlag)
        Log::Warning("[EditFlag] Nie wybrano żadnej flagi – ustawiam -1.");
    GameData.flag = chosenID_;
    // Called after the flag is stored, so the listener can read the new value from GameData.
    onConfirm();
    Close();
}

} // namespace corvana
