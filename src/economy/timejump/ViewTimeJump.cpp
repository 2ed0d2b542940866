/*
 * Previews a time jump, takes its payment and hands out its rewards. Init fills the preview from
 * an estimate; Buy goes through either an ad or a ruby payment, and both paths end in GetReward.
 * There the fight is simulated and the rewards are collected as rows, which are shown once the
 * summary panel closes.
 */
#include "economy/timejump/ViewTimeJump.h"

#include "core/fight/MonsterLogic.h"
#include "core/game/Game.h"
#include "core/numbers/NumberEncoder.h"
#include "core/state/GameData.h"
#include "core/text/Language.h"
#include "core/wallet/CurrencyManager.h"
#include "economy/rewards/ItemGrant.h"
#include "economy/rewards/RewardListManager.h"
#include "economy/shortage/ViewNotEnough.h"
#include "economy/timejump/ViewTimeJumpYouKilled.h"
#include "events/achievements/AchievementManager.h"
#include "inventory/items/BackpackManager.h"
#include "inventory/items/ItemLooks.h"
#include "platform/Clock.h"
#include "shell/look/UIManager.h"
#include "shell/panels/PanelManager.h"
#include "shell/sound/SoundManager.h"

namespace corvana {

// Members are built in the order of their declaration, so current comes before offer_ and has to
// read the parameter; offer_ would not be built yet.
ViewTimeJump::ViewTimeJump(const JumpOffer& offer)
    : current{Language::Load(offer.NameKey), offer.price, offer.jumpTime}, offer_(offer)
{
    hasCloseSound = false;
}

void ViewTimeJump::Init()
{
    const auto add = [this](const char* picture, ItemClass itemClass, const QString& amount, const char* nameKey) {
        preview_.append(QVariant::fromValue(PrizeLook(picture, itemClass, amount, Language::Load(nameKey))));
    };
    const MonsterLogic& fight = *Game::Instance->GetCurrentMonster();
    // This is only a forecast from the present monster. GetReward pays what the simulation yields,
    // so the two amounts can differ.
    const Decimal cash = current.Estimate(fight.GetMonsterHP(), fight.GetMonsterCoins());
    add(UIManager::dollar, ItemClass::Common, "~" + NumberEncoder::FormatNumber(cash), "RewardCard.Type.Dollars");
    add(UIManager::puzzle, FragmentClass(), QString("x%1").arg(current.Hours()), "TimeWrap.Fragments");
    if (offer_.pets > 0)
        add("icons/pet", ItemClass::Rare, QString("x%1").arg(offer_.pets), "TimeWrap.Pets");
    if (!IsForAd())
        add(UIManager::rubby, ItemClass::Common, QString::number(Rubies()), "RewardCard.Type.Rubis");
}

void ViewTimeJump::Buy()
{
    if (IsForAd() && IsUnlocked()) {
        WatchAdFor([this] { AdReward(); }, std::nullopt);
        return;
    }
    SoundManager::Play(SoundManager::Click);
    // Stops an ad offer that is still waiting. Without this return it would go on to TryPay with a
    // price of 0.
    if (IsForAd())
        return;
    // On a shortage TryPay opens its own dialog, which does not resume the purchase, so the player
    // has to start the jump again.
    if (!ViewNotEnough::TryPay(BacpackItemEnum::Ruby, current.cost)) {
        Close();
        return;
    }
    GetReward();
    // Counts minutes, and only for jumps paid in rubies, since the ad path never gets here.
    AchievementManager::Instance->AddAchievement(AchievementEnum::SpeedGame, current.time);
}

void ViewTimeJump::AdReward()
{
    // The wait starts when the ad pays out, not when the button is pressed.
    GameData.timeNextEgg = Clock::UtcNow().AddHours(AdWaitHours);
    GetReward();
}

void ViewTimeJump::GetReward()
{
    const int position = Game::Instance->GetCurrentMonster()->CurrentMonsterID();
    const Jump::Outcome outcome = current.SimulateOfflineProgression(position, offer_.criticalChance);
    CurrencyManager::Instance->AddDollars(outcome.gold);
    RewardRows rewardList{{.RewardType = RewardTypeEnum::Money, .Value = Decimal::FromBig(outcome.gold)}};

    BackpackManager& backpack = *BackpackManager::Instance;
    // Whole hours count, with a minimum of one: 30 minutes gives 1 fragment and 150 minutes gives
    // 2.
    const int hourFragments = std::max(1, current.Hours());
    backpack.AddRandomItemToBackBack(&rewardList, FragmentClass(), hourFragments);
    for (int pet = 0; pet < offer_.pets; ++pet)
        backpack.AddRandomGearToBackBack(&rewardList, ItemType::Pet, ItemClass::Rare);
    // Rubies() is 0 for an ad jump and for one under an hour, and then no ruby row is added.
    if (Rubies() > 0)
        GrantCurrency(rewardList, RewardTypeEnum::Ruby, Rubies());

    // The summary owns the rows, since this panel may close first.
    auto* summary = PanelManager::Instance->Open<ViewTimeJumpYouKilled>(outcome.kills, outcome.bossKills);
    summary->OnClose.Set(summary, [rewardList] {
        RewardListManager::Instance->ShowRewards(rewardList);
        Game::Instance->UpdateUI();
    });
}

bool ViewTimeJump::IsUnlocked() const
{
    return !IsForAd() || !Cooldown{GameData.timeNextEgg}.IsRunning();
}

QString ViewTimeJump::ButtonName() const
{
    if (!IsForAd())
        return NumberEncoder::Format(current.cost);
    return IsUnlocked() ? Language::Load("TimeWrap.WatchAd") : Cooldown{GameData.timeNextEgg}.Left();
}

} // namespace corvana
