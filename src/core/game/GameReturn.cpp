/*
 * Pays for the time since the stored leave time and then chooses what to show: a rating prompt,
 * the event promotion or the offline panel. A short absence is credited silently, a longer one
 * through the panel.
 */
#include "core/game/Game.h"

#include "core/offline/ViewOffline.h"
#include "core/state/GameData.h"
#include "core/wallet/CurrencyManager.h"
#include "economy/bonustime/GUITimer.h"
#include "events/weaponry/ShowWAPanelFirst.h"
#include "platform/Clock.h"
#include "shell/panels/PanelManager.h"
#include "shell/rating/RateUsManager.h"

namespace corvana {

namespace {

constexpr int RatePromptAboveLevel = 20;
constexpr int PromotionAboveLevel = 4;

} // namespace

void Game::InitOfflineIncome()
{
    // Set on every path, even when nothing is paid, since OnApplicationPause may store a new leave
    // time from then on.
    GameData.offlineTaken = true;
    if (GameData.OfflineItem <= 0) {
        if (GameData.Level > RatePromptAboveLevel)
            RateUsManager::Self->ShowRateUs();
        else
            ShowWAFirst();
        return;
    }

    const qint64 away = (Clock::UtcNow() - GameData.lastSaveGameTime).WholeSeconds();
    const qint64 paid = std::min(away, OfflineIncome::CapSeconds());
    // A clock set back makes the absence negative; that ends here as well.
    if (paid <= 0)
        return;

    if (away < OfflineIncome::PanelFromSeconds) {
        CurrencyManager::Instance->AddDollars(OfflineIncome::ForShortAbsence(paid));
        ShowWAFirst();
        return;
    }
    // After a late load no frame has set the bonus factor yet.
    GUITimer::Instance->Update();
    auto* panel = PanelManager::Instance->Open<ViewOffline>();
    panel->Init(paid, away);
    panel->OnClose.Add(this, [] {
        if (GameData.Level > RatePromptAboveLevel)
            RateUsManager::Self->ShowRateUs();
    });
    panel->OnClaimReward.Set(this, [this] { ShowWAFirst(); });
}

void Game::ShowWAFirst()
{
    if (!GameData.wAData || !GameData.wAData->Promo || GameData.Level <= PromotionAboveLevel)
        return;
    // A record that no window has been bound to has no dates, and nothing to promote.
    if (Clock::UtcNow() >= GameData.wAData->EventEnd)
        return;
    // Cleared only after all checks have passed, so a refused call leaves the promotion for later.
    GameData.wAData->Promo = false;
    PanelManager::Instance->OpenPanel(showWAPF);
}

} // namespace corvana
