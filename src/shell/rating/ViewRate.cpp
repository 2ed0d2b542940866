/*
 * Carries out the two answers to the rating prompt. Yes adds the rubies and sets GameData.RateUs,
 * which keeps IsDue false from then on; no only moves the next prompt back.
 */
#include "shell/rating/ViewRate.h"

#include "core/state/GameData.h"
#include "core/wallet/CurrencyManager.h"
#include "shell/rating/RateUsManager.h"
#include "shell/sound/SoundManager.h"

namespace corvana {

void ViewRate::HandleYes()
{
    SoundManager::Play(SoundManager::Click);
    CurrencyManager::Instance->AddRubies(RewardRubies);
    OpenRatePage();
}

void ViewRate::HandleNo()
{
    SoundManager::Play(SoundManager::Click);
    RateUsManager::Postpone();
    Close();
}

void ViewRate::OpenRatePage()
{
    SoundManager::Play(SoundManager::Click);
    GameData.RateUs = true;
    RateUsManager::OpenStorePage();
    Close();
}

} // namespace corvana
