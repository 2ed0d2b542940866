/*
 * Releases flies over the main screen, pays for catches and spaces the flights out. Update runs
 * every frame and starts a fly once the level, the daily limits and nextFlyReleaseTime allow it. A
 * click ends the flight, leads to the reward panel or an instant reward, and sets the next time
 * through CountCatch, while a fly that gets away is rescheduled by OnFlyMovementComplete. The
 * counts left today are kept here, and the used ones in GameData, from which the constructor
 * restores the rest.
 */
#include "events/fly/FlyManager.h"

#include "base/Log.h"
#include "core/fight/DefeatedHolder.h"
#include "core/game/Game.h"
#include "core/numbers/NumberEncoder.h"
#include "core/state/GameData.h"
#include "core/time/GameTimeManager.h"
#include "core/wallet/CurrencyManager.h"
#include "events/checklist/CheckListGenerateDailyTask.h"
#include "events/fly/ViewFlyReward.h"
#include "platform/Random.h"
#include "shell/effects/FloatingTextSpawner.h"
#include "shell/panels/PanelManager.h"
#include "shell/sound/SoundManager.h"

namespace corvana {

namespace {

constexpr double PanelCatchChance = 0.8;
constexpr double MoneyCatchChance = 0.6;
/// Minutes by which the gap after a catch is widened.
constexpr double additionTime = 0;

} // namespace

FlyManager::FlyManager()
    : fliesWithAdsCount(GameData.fliesWithAdsLimit - GameData.fliesWithAdsUsed),
      fliesWithoutAdsCount(GameData.fliesWithoutAdsLimit - GameData.fliesWithoutAdsUsed)
{
    // The stored time is set only when a long break begins and is cleared on a new day. If it is
    // unset, the first fly comes in one to two minutes; otherwise the wait continues from the
    // start of that break.
    if (GameData.lastFlyReleaseTime.IsUnset())
        ScheduleIn(1, 2);
    else
        nextFlyReleaseTime = GameData.lastFlyReleaseTime.AddMinutes(GameData.flyCooldownMinutes);

    GameTimeManager::Instance->onRestardDay.Add(this, [this] { ResetFlies(); });
    flyMovement.OnFlyMovementComplete.Add(this, [this] { OnFlyMovementComplete(); });
    Clock::EveryFrame(this, [this](float) { Update(); });
}

Decimal FlyManager::BaseAmount()
{
    const int lastBand = static_cast<int>(GameData.MoneyPer10Levels.size()) - 1;
    // Levels 1 to 10 use entry 0, level 11 uses entry 1, and levels past the table keep its last
    // entry. The table must not be empty, or the clamp bounds would cross.
    return GameData.MoneyPer10Levels[std::clamp((GameData.Level - 1) / 10, 0, lastBand)];
}

void FlyManager::OnFlyButtonClicked()
{
    if (!flyIsActive)
        return;
    // Cleared before the fly is sent back, so that OnFlyMovementComplete does not take the catch
    // for an escape and overwrite the time set by CountCatch. It also makes a second click do
    // nothing.
    flyIsActive = false;
    flyMovement.CreateEffect();
    flyMovement.ReturnToStart();
    // While panel catches remain, about one catch in five still pays at once. When they run out,
    // every catch does.
    if (fliesWithAdsCount > 0 && Random::Fraction() <= PanelCatchChance) {
        OpenRewardPanel();
    } else {
        --fliesWithoutAdsCount;
        ++GameData.fliesWithoutAdsUsed;
        GenerateReward();
    }
    CountCatch();
}

void FlyManager::Update()
{
    if (GameData.Level < GameData.UnlockElementFly || GameData.IsPanelOpened || flyIsActive)
        return;
    if (fliesWithAdsCount <= 0 && fliesWithoutAdsCount <= 0) {
        // The exchange logs this once instead of every frame, until ResetFlies clears the flag.
        if (!std::exchange(limitLogged_, true))
            Log::Info("Osiągnięto dzienny limit much.");
        return;
    }
    if (Clock::UtcNow() < nextFlyReleaseTime)
        return;
    flyIsActive = true;
    flyMovement.StartFlying();
}

void FlyManager::ResetFlies()
{
    fliesWithAdsCount = GameData.fliesWithAdsLimit;
    fliesWithoutAdsCount = GameData.fliesWithoutAdsLimit;
    fliesReleasedInCycle = 0;
    limitLogged_ = false;
    // With the time cleared, a restart takes the short first wait and not the rest of yesterday's
    // break.
    GameData.lastFlyReleaseTime = {};
    ScheduleIn(1, 2);
    Log::Info("Dzień zresetowany. Liczniki much zresetowane.");
}

void FlyManager::OnFlyMovementComplete()
{
    // After a catch, the time that the catch has set stands.
    if (std::exchange(flyIsActive, false))
        ScheduleIn(2, 3);
}

void FlyManager::OpenRewardPanel()
{
    // The daily count is charged only when OnWatched runs, so merely opening the panel does not
    // use up a catch.
    PanelManager::Instance->Open<ViewFlyReward>()->OnWatched.Set(this, [this] {
        --fliesWithAdsCount;
        ++GameData.fliesWithAdsUsed;
    });
}

void FlyManager::GenerateReward()
{
    const bool money = Random::Fraction() <= MoneyCatchChance;
    // A base of 1000 pays 100 money or 50 meat.
    const Decimal amount = BaseAmount() / (money ? 10 : 20);
    if (money)
        CurrencyManager::Instance->AddMoney(amount);
    else
        CurrencyManager::Instance->AddMeat(amount);
    Game::Instance->textSpawner->SpawnFloatingText("+" + NumberEncoder::FormatNumber(amount),
                                                   FloatingTextSpawner::Yellow);
    DefeatedHolder::Instance->Coin(money ? DefeatedHolder::Money : DefeatedHolder::Meat, 3);
    CheckListGenerateDailyTask::UpdateTask(CheckListEnum::FlyReward, 1);
    SoundManager::Play(SoundManager::Collect);
}

void FlyManager::CountCatch()
{
    // The bound is drawn again at each catch, so the break starts at the fifth catch at the
    // earliest and the seventh at the latest. At five catches, a draw of 6 lets the cycle go on.
    if (++fliesReleasedInCycle < Random::Int(5, 7)) {
        ScheduleIn(additionTime / 2 + 2, additionTime + 3);
        return;
    }
    fliesReleasedInCycle = 0;
    // Stored so that the constructor can resume the wait after a restart. The short gaps between
    // catches are not stored.
    GameData.lastFlyReleaseTime = Clock::UtcNow();
    ScheduleIn(30, 45);
    Log::Info("Rozpoczynam przerwę na 30-45 minut.");
}

void FlyManager::ScheduleIn(double minMinutes, double maxMinutes)
{
    nextFlyReleaseTime = Clock::UtcNow().AddMinutes(Random::Between(minMinutes, maxMinutes));
}

} // namespace corvana
