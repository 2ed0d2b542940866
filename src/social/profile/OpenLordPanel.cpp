#include "social/profile/OpenLordPanel.h"

#include "core/game/Game.h"
#include "core/state/GameData.h"
#include "persistence/requests/AskingAccount.h"
#include "persistence/save/GameSaveManager.h"
#include "platform/Clock.h"
#include "platform/Pictures.h"
#include "shell/look/UIManager.h"
#include "shell/panels/PanelManager.h"
#include "social/profile/LordPanel.h"

namespace corvana {

OpenLordPanel::OpenLordPanel()
{
    GameSaveManager::Instance->onLoadGame.Add(this, [this] { UpdateIcon(); });
    Clock::Every(this, 1, [this] { UpdateBadge(); });
}

void OpenLordPanel::OpenPanel()
{
    // The button stays in reach above the panel, so a second press closes that rather than piling up another.
    if (PanelOpen* open = PanelManager::Instance->FindByID(LordPanel::PanelID)) {
        open->Close();
        return;
    }
    PanelManager::Instance->OpenMain<LordPanel>()->OnBeforClose.Set(this, [this] { UpdateIcon(); });
}

void OpenLordPanel::UpdateIcon()
{
    Game::Instance->UpdateUI();
    if (GameData.LordIconID < UIManager::FirstPhotoID || !UIManager::Instance->lordImage.isEmpty())
        return;
    const auto show = [account = AskingAccount()](const QImage& photo) {
        // The player may have chosen a new photo in the meantime.
        if (!account.IsGone() && UIManager::Instance->lordImage.isEmpty())
            UIManager::Instance->lordImage = Pictures::Add(photo);
        Game::Instance->UpdateUI();
    };
    downloadImage.GetImageWithCallback(GameData.userID, DownloadImage::ImageType::Thumbnail, show);
}

void OpenLordPanel::UpdateBadge()
{
    if (std::exchange(itsNew, GameData.LordNewAchievement) != GameData.LordNewAchievement)
        emit changed();
}

} // namespace corvana
