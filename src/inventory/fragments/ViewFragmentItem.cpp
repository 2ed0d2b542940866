/*
 * Builds an item from fragments and records the build in the daily tasks and, for an Epic item, in
 * the achievements. Both ways of upgrading pay first and then meet in UpgradeB, which adds the new
 * item and closes the dialog. What class fragments must cover is computed from the live stack, so
 * they have to be taken before the item's own fragments.
 */
#include "inventory/fragments/ViewFragmentItem.h"

#include "events/achievements/AchievementManager.h"
#include "events/checklist/CheckListGenerateDailyTask.h"
#include "inventory/fragments/ViewExchange.h"
#include "inventory/items/BackpackManager.h"
#include "inventory/items/ClassFragments.h"
#include "shell/panels/PanelManager.h"
#include "shell/sound/SoundManager.h"

namespace corvana {

namespace {

CheckListEnum BuildingTaskOf(ItemType type)
{
    switch (type) {
    case ItemType::Sword:
        return CheckListEnum::CreateSword;
    case ItemType::Hammer:
        return CheckListEnum::CreateHammer;
    case ItemType::Shield:
        return CheckListEnum::CreateShield;
    case ItemType::Pet:
        return CheckListEnum::CreatePet;
    // A kind without a case of its own counts towards the knife task.
    default:
        return CheckListEnum::CreateKnife;
    }
}

QString OutOf(const Decimal& owned, const Decimal& needed)
{
    return owned.ToString() + "/" + needed.ToString();
}

} // namespace

void ViewFragmentItem::Init()
{
    MarkSeen();
    SoundManager::Play(SoundManager::Open);
}

void ViewFragmentItem::Upgrade()
{
    // With 7 own fragments 3 are missing, so 3 class fragments are enough; a full stack needs
    // none.
    if (!CanCombine()) {
        SoundManager::Play(SoundManager::UIError);
        return;
    }
    SoundManager::Play(SoundManager::Click);
    AdjustFragmentCounts();
    UpgradeB();
}

void ViewFragmentItem::Upgrade2()
{
    if (IsComplete()) {
        SoundManager::Play(SoundManager::Click);
        AdjustFragmentOnly();
        UpgradeB();
    } else if (OffersCombined()) {
        SoundManager::Play(SoundManager::Click);
        // The exchange adds to this same entry, so the counts shown here are refreshed as it
        // closes. Nothing is built until the player upgrades again.
        PanelManager::Instance->Open<ViewExchange>(item)->OnBeforClose.Set(this, [this] { emit changed(); });
    }
}

Decimal ViewFragmentItem::uniFragmentCount() const
{
    return ClassFragments::CountOf(item->ItemClass);
}

QString ViewFragmentItem::OwnShareText() const
{
    return OutOf(item->Fragments, item->Fragments);
}

QString ViewFragmentItem::ClassShareText() const
{
    // With 7 own fragments and 5 class fragments this reads 5/3.
    return OutOf(uniFragmentCount(), Missing());
}

QString ViewFragmentItem::ProgressText() const
{
    return IsComplete() || OffersCombined() ? OutOf(item->Fragments, FragmentsPerItem) : QString();
}

void ViewFragmentItem::UpgradeB()
{
    AddNewItemToBackpack();
    Close();
}

void ViewFragmentItem::AdjustFragmentCounts()
{
    // A full stack can get here with no class fragment stack in existence, so TakeUnits must be
    // skipped.
    if (!IsComplete())
        TakeUnits(ClassFragments::StackOf(item->ItemClass), Missing());
    AdjustFragmentOnly();
}

void ViewFragmentItem::AdjustFragmentOnly()
{
    // The full ten are requested even when class fragments covered a part. A result of 0 tells the
    // listener that the stack is used up.
    if (BackpackManager::Instance->RemoveFragments(item, FragmentsPerItem) == 0)
        OnActionDestroy();
}

void ViewFragmentItem::AddNewItemToBackpack()
{
    AddEntry(Backpack::New(item, 1, 0));
    CheckListGenerateDailyTask::UpdateTask(BuildingTaskOf(item->ItemType), 1);
    if (item->ItemClass == ItemClass::Epic)
        AchievementManager::Instance->AddAchievement(AchievementEnum::EpicGear, 1);
}

} // namespace corvana
