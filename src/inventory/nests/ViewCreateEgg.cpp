/*
 * Turns egg fragments and money into one egg of the same class. HandleCreateBtn checks both costs
 * before it changes anything, then adds the egg, takes the payment and closes the dialog.
 */
#include "inventory/nests/ViewCreateEgg.h"

#include "core/numbers/MathEx.h"
#include "core/numbers/NumberEncoder.h"
#include "core/wallet/CurrencyManager.h"
#include "economy/shortage/ViewNotEnough.h"
#include "events/checklist/CheckListGenerateDailyTask.h"
#include "inventory/items/BackpackManager.h"

namespace corvana {

ViewCreateEgg::ViewCreateEgg(BackpackPtr entry) : EggDialog(std::move(entry))
{
    OpenedLevel = 2;
}

void ViewCreateEgg::Init()
{
    EggDialog::Init();
    isNew = false;
}

void ViewCreateEgg::HandleCreateBtn()
{
    // Fragments are checked first, so EnsureEnough is asked about the money only when they
    // suffice.
    if (!HasEnoughFragments() || !ViewNotEnough::EnsureEnough(BacpackItemEnum::Money, Price()))
        return;
    BackpackManager::Instance->AddEggToBackBack(1, item->ItemClass);
    CurrencyManager::Instance->SpendMoney(Price());
    // OnActionDestroy runs only when the result is 0, OnActionCreate after every creation.
    if (BackpackManager::Instance->RemoveFragments(item, minFragments) == 0)
        OnActionDestroy();
    OnActionCreate();
    CheckListGenerateDailyTask::UpdateTask(CheckListEnum::CollectEggs, 1);
    Close();
}

BigInt ViewCreateEgg::Price()
{
    // The label, the checks and the payment all call this, so they apply the same discount.
    return MathEx::CalculatePriceAfterDiscount(costMoney);
}

QString ViewCreateEgg::CostMoney()
{
    return NumberEncoder::FormatNumber(Price());
}

bool ViewCreateEgg::HasEnoughMoney()
{
    return CurrencyManager::Instance->Money() >= Price();
}

} // namespace corvana
