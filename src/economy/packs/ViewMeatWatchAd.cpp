/*
 * Runs the ad offer: HandleWatchAd starts an ad if the wait is over and passes on RewardAd, which
 * restarts the wait, lets the card grant its pack and credits the extra meat.
 * GameData.timeShopMeat holds the end of the wait and decides both readiness and button text.
 */
#include "economy/packs/ViewMeatWatchAd.h"

#include "core/game/Game.h"
#include "core/state/GameData.h"
#include "core/text/Language.h"
#include "core/wallet/CurrencyManager.h"
#include "economy/rewards/RewardListManager.h"
#include "economy/shop/Cooldown.h"
#include "platform/Clock.h"
#include "shell/sound/SoundManager.h"

namespace corvana {

void ViewMeatWatchAd::Init()
{
    SoundManager::Play(SoundManager::Open);
}

void ViewMeatWatchAd::HandleWatchAd()
{
    if (IsReady())
        WatchAdFor([this] { RewardAd(); }, AdEventType::Meat);
    else
        SoundManager::Play(SoundManager::UIError);
}

void ViewMeatWatchAd::RewardAd()
{
    // Set before the callback, because that refreshes the card, whose face reads this time. An ad
    // at 10:00 UTC blocks the next until 14:00.
    GameData.timeShopMeat = Clock::UtcNow().AddHours(WaitHours);
    OnWatchConfirmation();
    CurrencyManager::Instance->AddMeat(ForWatchAd);
    Game::Instance->UpdateUI();
    RewardListManager::Instance->ShowRewards({{.RewardType = RewardTypeEnum::Meat, .Value = ForWatchAd}});
    SoundManager::Play(SoundManager::Yes);
    Close();
}

bool ViewMeatWatchAd::IsReady()
{
    return !Cooldown{GameData.timeShopMeat}.IsRunning();
}

QString ViewMeatWatchAd::ButtonText()
{
    return IsReady() ? Language::Load("BuyMeat.WatchAd") : Cooldown{GameData.timeShopMeat}.Left();
}

} // namespace corvana
