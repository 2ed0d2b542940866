/*
 * Describes the free chest's card from GameData and LogicFreeChest. The card is refreshed when a
 * new chest arrives and when the dialog closes, since opening a chest there changes the count, the
 * kind and the timer.
 */
#include "economy/chests/FreeChest.h"

#include "core/state/GameData.h"
#include "core/text/Language.h"
#include "core/text/Timer.h"
#include "economy/chests/Chest.h"
#include "economy/chests/LogicFreeChest.h"
#include "economy/chests/ViewFreeChest.h"
#include "shell/look/UIManager.h"
#include "shell/panels/PanelManager.h"

namespace corvana {

FreeChest::FreeChest()
{
    LogicFreeChest::Instance->onNewChest.Add(this, [this] { Refresh(); });
}

void FreeChest::OpenFreeChest()
{
    PanelManager::Instance->Open<ViewFreeChest>()->OnBeforClose.Set(this, [this] { Refresh(); });
}

QString FreeChest::TimerLine()
{
    constexpr auto trTimer = "Shop.OpenChest.ReadyIn";
    constexpr auto trNextReady = "Shop.OpenChest.NextReadyIn";
    constexpr auto trDone = "Shop.OpenChest.Done";

    const int waiting = GameData.freeChestCount;
    // Each waiting chest pushes the next one a period further. With a period of 100 s and the
    // first chest due 20 s ago, one waiting chest gives -20 + 1 * 100 = 80 s.
    const qint64 seconds = LogicFreeChest::timeSinceLastCrate() + waiting * GameData.timeToNextCrate;
    // With two waiting nothing more is on its way, and the Done text takes the place of the time.
    return Language::Format(waiting == 1 ? trNextReady : trTimer,
                            waiting < LogicFreeChest::MaxWaiting ? Timer::FormatTime(seconds) : Language::Load(trDone));
}

ShopCardFace FreeChest::Describe() const
{
    ShopCardFace face{
        .Title = Chest::Of(GameData.freeChestType).Name(),
        .Picture = UIManager::GetChest(GameData.freeChestType),
        .Price = TimerLine(),
        .Count = GameData.freeChestCount,
    };
    if (face.Count > 0) {
        face.Tone = ShopCardFace::BackgroundGreen;
    } else if (LogicFreeChest::IsAdChestOffered()) {
        face.Tone = ShopCardFace::BackgroundOrange;
        face.PriceIcon = UIManager::watchAd;
    }
    return face;
}

} // namespace corvana
