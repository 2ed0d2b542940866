/*
 * Drives one nest by clicks: unlock it, choose an egg, offer a speed-up, collect the pet. The
 * state is not stored but worked out by nestEnum from the record's lock, egg ID and end time. Code
 * that writes to the record therefore emits changed, which makes the interface read every property
 * again.
 */
#include "inventory/nests/EggNest.h"

#include "core/state/GameData.h"
#include "core/wallet/CurrencyManager.h"
#include "economy/rewards/ItemGrant.h"
#include "economy/rewards/RewardListManager.h"
#include "economy/shortage/ViewConfirmSpendRubies.h"
#include "economy/shortage/ViewNotEnough.h"
#include "events/checklist/CheckListGenerateDailyTask.h"
#include "inventory/backpack/SelectBackpackItem.h"
#include "inventory/items/BackpackManager.h"
#include "inventory/items/ItemLooks.h"
#include "inventory/nests/Hatching.h"
#include "inventory/nests/ViewNestSpeedUp.h"
#include "platform/Clock.h"
#include "shell/panels/PanelManager.h"
#include "shell/sound/SoundManager.h"

namespace corvana {

EggNest::EggNest(Nest& record, int cost) : nest(record), cost(cost)
{
    // An egg hatches by time passing alone, with no write to the record, so the properties need a
    // regular signal.
    Clock::Every(this, 1, [this] { UpdateHatchTime(); });
}

void EggNest::OnNestClicked()
{
    // The lock is tested first because nestEnum reports a locked nest as noneEggs too, which would
    // open the egg picker.
    if (IsLocked())
        OfferUnlock();
    else if (nestEnum() == NestEnum::noneEggs)
        ChooseEgg();
    else if (nestEnum() == NestEnum::hatchesEgg)
        OfferSpeedUp();
    else
        Collect();
}

void EggNest::OfferUnlock()
{
    if (!ViewNotEnough::EnsureEnough(BacpackItemEnum::Ruby, cost))
        return;
    // The rubies go and the nest opens only in the confirm handler; until then the record stays
    // untouched.
    PanelManager::Instance->Open<ViewConfirmSpendRubies>(cost)->onConfirm.Set(this, [this] {
        CurrencyManager::Instance->SpendRubies(cost);
        nest.enabled = true;
        emit changed();
    });
}

void EggNest::ChooseEgg()
{
    SoundManager::Play(SoundManager::PanelOpen);
    auto* picker = PanelManager::Instance->Open<SelectBackpackItem>();
    picker->Init(ItemType::Egg);
    picker->onSelected.Set(this, [this](const BackpackPtr& egg) { OnEggSelected(egg); });
}

void EggNest::OnEggSelected(const BackpackPtr& egg)
{
    if (!egg)
        return;
    // The catalogue ID is kept, not the OID, so EggIn can still find the row once the egg has left
    // the backpack.
    nest.ID = egg->ID;
    // The record holds the moment of hatching, not a duration. A Common egg without a speed bonus
    // ends 240 * 0.25 = 60 minutes from now.
    nest.hatchingTime = Clock::UtcNow().AddMinutes(Hatching::CalculateHatchDuration(egg->ItemClass));
    BackpackManager::Instance->RemoveFragments(egg, 1);
    emit changed();
}

void EggNest::OfferSpeedUp()
{
    PanelManager::Instance->Open<ViewNestSpeedUp>(nest)->OnBeforClose.Add(this, [this] { UpdateHatchTime(); });
}

void EggNest::Collect()
{
    SoundManager::Play(SoundManager::EggCrunch);
    // Must be read before the ID is cleared below. The row exists here, as a click gets this far
    // only when nestEnum has found an egg.
    const ItemClass eggClass = Hatching::EggIn(nest)->ItemClass;
    const int points = Hatching::GetRewardPoints(eggClass);
    RewardRows rows;
    BackpackManager::Instance->AddRandomGearToBackBack(&rows, ItemType::Pet, eggClass);
    GrantCurrency(rows, RewardTypeEnum::Point, points);
    RewardListManager::Instance->ShowRewards(rows);

    // Only the egg and its time are reset; enabled stays set, so the nest need not be bought
    // again.
    nest.ID = 0;
    nest.hatchingTime = DateTime::MinValue();
    // Lowers the badge count at once instead of waiting for LogicEgg to recount, and never below
    // 0.
    GameData.incubatorEnds = std::max(0, GameData.incubatorEnds - 1);
    emit changed();

    CheckListGenerateDailyTask::UpdateTask(CheckListEnum::HatchEggs, 1);
    CheckListGenerateDailyTask::UpdateTask(CheckListEnum::CreatePet, 1);
}

EggNest::NestEnum EggNest::nestEnum() const
{
    // An ID that leads to no egg row counts as an empty nest.
    if (IsLocked() || !Hatching::EggIn(nest))
        return NestEnum::noneEggs;
    return Hatching::HasHatched(nest) ? NestEnum::EndHatching : NestEnum::hatchesEgg;
}

ItemLook EggNest::Look() const
{
    const BackpackPtr egg = Hatching::EggIn(nest);
    return egg ? LookOf(*egg) : ItemLook{};
}

QString EggNest::TimeText() const
{
    // A locked nest shows its ruby price in place of the time.
    if (IsLocked())
        return QString::number(cost);
    return nestEnum() == NestEnum::noneEggs ? QString() : Hatching::TimeText(nest);
}

bool EggNest::CouldTakeAnEgg() const
{
    return !IsLocked() && nestEnum() == NestEnum::noneEggs &&
           std::ranges::any_of(BackpackManager::Instance->itemsInBackpack, IsEgg, &Backpack::Image);
}

} // namespace corvana
