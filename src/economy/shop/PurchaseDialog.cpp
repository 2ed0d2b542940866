/*
 * Gives the shop's dialogs a repeating change signal, a closing sound that a purchase silences,
 * and one route for rewards paid by an ad.
 */
#include "economy/shop/PurchaseDialog.h"

#include "core/state/GameData.h"
#include "events/checklist/CheckListGenerateDailyTask.h"
#include "platform/Clock.h"
#include "shell/ads/AdManager.h"
#include "shell/sound/SoundManager.h"

namespace corvana {

PurchaseDialog::PurchaseDialog()
{
    // ViewNotEnough::GetMore passes this same level to CloseOpened before it shows the shop.
    OpenedLevel = 2;
    Clock::Every(this, 1, [this] { emit changed(); });
}

void PurchaseDialog::Close()
{
    PanelOpen::Close();
    if (hasCloseSound && !buy)
        SoundManager::Play(SoundManager::Close);
}

void PurchaseDialog::HandleClose()
{
    // Calling Close directly bypasses PanelOpen::HandleClose, so the sound played in Close takes
    // its place.
    if (hasCloseSound)
        Close();
    else
        PanelOpen::HandleClose();
}

void PurchaseDialog::WatchAdFor(std::function<void()> grant, std::optional<AdEventType> place)
{
    const auto reward = [this, grant = std::move(grant)] {
        // The grant comes first, so that whatever listens to changed() sees its result.
        grant();
        CheckListGenerateDailyTask::UpdateTask(CheckListEnum::WatchAd, 1);
        emit changed();
    };
    AdManager::Instance->Watch(this, reward, place);
}

void TrackPurchase(int productID)
{
    AnalyticsService::Instance->Send(TrackingEventType::Other, GameData.userID, productID);
}

} // namespace corvana
