/*
 * Sells the offered egg. HandleBuy splits by payment: money and rubies are paid on the spot, then
 * come AddEgg, OnBuy and Close, while an ad leads through WatchAdFor to AdReward, which starts the
 * cooldown and adds the egg. AddEgg is the shared end, where the egg and the points are given,
 * shown and tracked.
 */
#include "economy/eggs/ViewEggBuy.h"

#include "base/Log.h"
#include "core/numbers/NumberEncoder.h"
#include "core/state/GameData.h"
#include "core/text/Language.h"
#include "core/text/StringExtensions.h"
#include "core/wallet/CurrencyManager.h"
#include "economy/rewards/RewardListManager.h"
#include "economy/shortage/ViewNotEnough.h"
#include "events/checklist/CheckListGenerateDailyTask.h"
#include "inventory/items/BackpackManager.h"
#include "inventory/items/ItemLooks.h"
#include "platform/Clock.h"
#include "shell/sound/SoundManager.h"

#include <array>

namespace corvana {

int ViewEggBuy::GetPoints(ItemClass rarity)
{
    // The index is the numeric value of ItemClass, so the list has to follow the order of that
    // enum. A value outside the five entries pays 0; a negative one turns into a huge index and
    // ends there too.
    static constexpr std::array points{50, 100, 500, 200, 1000};
    const auto index = static_cast<std::size_t>(rarity);
    return index < points.size() ? points[index] : 0;
}

void ViewEggBuy::Init()
{
    SoundManager::Play(SoundManager::Open);
}

void ViewEggBuy::HandleBuy()
{
    if (IsForAd()) {
        Log::Info("HandleBuy Ads");
        if (IsAdDue())
            WatchAdFor([this] { AdReward(); }, AdEventType::BuyEgg);
        // Without this return an ad offer would go on to TryPay and be charged as a money offer.
        return;
    }
    const bool rubies = offer_.eggBuyEnum == EggBuyEnum::Rubies;
    if (!ViewNotEnough::TryPay(rubies ? BacpackItemEnum::Ruby : BacpackItemEnum::Money, offer_.value))
        return;
    AddEgg();
    OnBuy();
    Close();
}

void ViewEggBuy::AdReward()
{
    GameData.timeNextEgg = Clock::UtcNow().AddHours(adCooldownHours);
    AddEgg();
}

void ViewEggBuy::AddEgg()
{
    const BackpackPtr egg = BackpackManager::Instance->AddEggToBackBack(1, offer_.eggClass);
    CheckListGenerateDailyTask::UpdateTask(CheckListEnum::CollectEggs, 1);
    // One value feeds both the credit and the reward row, and PointsText uses the same function,
    // so the dialog promises what is paid.
    const int points = GetPoints(offer_.eggClass);
    CurrencyManager::Instance->AddPoints(points);
    RewardListManager::Instance->ShowRewards({
        {RewardTypeEnum::Egg, offer_.eggClass, egg->ID, 1},
        {.RewardType = RewardTypeEnum::Point, .Value = points},
    });
    TrackPurchase(offer_.ID);
    SoundManager::Play(SoundManager::CashRegisterPurchase);
    buy = true;
}

bool ViewEggBuy::IsAdDue()
{
    return !Cooldown{GameData.timeNextEgg}.IsRunning();
}

QString ViewEggBuy::TimeText()
{
    if (IsAdDue())
        return Language::Load("ViewEggBuy.Ready");
    return Language::Format("ViewEggBuy.ReadyIn", Cooldown{GameData.timeNextEgg}.Left());
}

QString ViewEggBuy::RarityText() const
{
    return ClassNameOf(offer_.eggClass);
}

QString ViewEggBuy::PointsText() const
{
    return "+" + NumberEncoder::Format(GetPoints(offer_.eggClass));
}

QString ViewEggBuy::PriceText() const
{
    return StringExtensions::NumberFormat(offer_.value);
}

} // namespace corvana
