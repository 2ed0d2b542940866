/*
 * Checks prices against the wallet and, when a currency falls short, offers to fill the gap from
 * packs in the backpack. EnsureEnough and TryPay are the entry points, and Show opens the dialog
 * with the missing amount in Count. Logic proposes packs and ViewSelectResource lets the player
 * change them; both results go through Selected into elementNeeded. HandleUse spends that
 * selection, credits the wallet and proposes again for what is still missing, while GetMore leads
 * to the shop instead.
 */
#include "economy/shortage/ViewNotEnough.h"
#include "economy/shop/OpenShop.h"

#include "core/game/Game.h"
#include "core/numbers/NumberEncoder.h"
#include "core/wallet/CurrencyManager.h"
#include "economy/shortage/Resource.h"
#include "economy/shortage/ViewSelectResource.h"
#include "shell/panels/PanelManager.h"
#include "shell/sound/SoundManager.h"

#include <algorithm>

namespace corvana {

namespace {

using ShortCurrency = ViewNotEnough::Type;

const Resource& ResourceOf(ShortCurrency type)
{
    if (type == ShortCurrency::Rubies)
        return Resource::Rubies;
    return type == ShortCurrency::Money ? Resource::Money : Resource::Meat;
}

// The first code of a resource's range is the currency itself; the codes after it stand for its
// packs.
BacpackItemEnum CodeOf(ShortCurrency type)
{
    return ResourceOf(type).bacpackItemMin;
}

ShortCurrency ShortCurrencyOf(BacpackItemEnum currency)
{
    if (currency == BacpackItemEnum::Ruby)
        return ShortCurrency::Rubies;
    return currency == BacpackItemEnum::Money ? ShortCurrency::Money : ShortCurrency::Meat;
}

GoToShop ShopSectionOf(ViewNotEnough::Type type)
{
    if (type == ViewNotEnough::Type::Rubies)
        return GoToShop::BuyRubies;
    return type == ViewNotEnough::Type::Money ? GoToShop::BuyDollar : GoToShop::BuyMeat;
}

} // namespace

// A false answer for a currency also opens the dialog: a price of 500 against a balance of 320
// shows 180 missing. For any other item the answer comes without a dialog, since no packs could
// fill that gap.
bool ViewNotEnough::EnsureEnough(BacpackItemEnum code, const BigInt& price)
{
    const CurrencyManager& wallet = *CurrencyManager::Instance;
    if (!CurrencyManager::IsCurrency(code))
        return wallet.HasEnoughCurrency(code, price);
    const BigInt missing = price - wallet.Balance(code);
    if (missing > 0)
        Show(ShortCurrencyOf(code), Decimal::FromBig(missing));
    return missing <= 0;
}

// Takes the whole price or nothing. After a false the caller must not hand over the goods, even if
// the player then fills the gap, because the payment is not tried again here.
bool ViewNotEnough::TryPay(BacpackItemEnum currency, const BigInt& price)
{
    if (!EnsureEnough(currency, price))
        return false;
    CurrencyManager::Instance->Spend(currency, price);
    return true;
}

ViewNotEnough* ViewNotEnough::Show(Type type, const Decimal& missing)
{
    return PanelManager::Instance->Open<ViewNotEnough>(type, missing);
}

ViewNotEnough::ViewNotEnough(Type type, const Decimal& missing) : notEnouthType(type), Count(missing)
{
    HelpKey = "Help.NotEnought";
    CloseSound = SoundManager::Close;
}

void ViewNotEnough::Init()
{
    SoundManager::Play(SoundManager::Open);
    Logic();
}

// Fills the gap greedily, largest packs first, then rounds up with one more unit. For 250 missing,
// with two packs of 100 and five of 20, it takes both hundreds and two twenties. The 10 still open
// costs a third twenty, and the result is -10. A positive result means that all the packs together
// are not enough.
Decimal ViewNotEnough::Logic()
{
    std::vector<BackpackPtr> chosen;
    Decimal gap = Count;
    BackpackPtr smallestSpare;
    for (const BackpackPtr& stack : ResourceOf(notEnouthType).OwnedStacks()) {
        const Decimal worth = stack->BaseDamage;
        // The clone carries the chosen number in Fragments, so the owned stack stays untouched
        // until HandleUse.
        const BackpackPtr& pack = chosen.emplace_back(stack->Clone());
        // The test of worth also keeps the division away from zero.
        pack->Fragments = gap > 0 && worth > 0 ? std::min((gap / worth).Floor(), stack->Fragments) : 0;
        gap -= pack->Fragments * worth;
        // Remembers the cheapest stack with units left over. The pointer is copied because chosen
        // may move its elements as it grows.
        if (pack->Fragments < stack->Fragments && (!smallestSpare || worth < smallestSpare->BaseDamage))
            smallestSpare = pack;
    }
    // What is left is less than one unit of that stack, so a single unit covers it.
    if (gap > 0 && smallestSpare) {
        ++smallestSpare->Fragments;
        gap -= smallestSpare->BaseDamage;
    }
    // Must follow the rounding up, which may raise a pack from 0 to 1: for 30 missing and only
    // packs of 100, that pack is the whole proposal.
    std::erase_if(chosen, [](const BackpackPtr& pack) { return pack->Fragments <= 0; });
    Selected(chosen);
    return gap;
}

void ViewNotEnough::Selected(const std::vector<BackpackPtr>& packs)
{
    elementNeeded = packs;
    emit changed();
}

void ViewNotEnough::HandleUse()
{
    SoundManager::Play(SoundManager::BonusPoints);
    Decimal total;
    for (const BackpackPtr& pack : elementNeeded)
        total += Resource::Consume(pack->ID, pack->Fragments);
    // Uses what Consume really took, not what was selected. A surplus makes Count negative but is
    // credited in full, and Logic then proposes nothing more.
    Count -= total;
    CurrencyManager::Instance->Add(CodeOf(notEnouthType), total.ToBig());
    Game::Instance->UpdateUI();
    // Has to run after the packs are consumed, as it reads the backpack afresh.
    Logic();
}

void ViewNotEnough::HandleSelect()
{
    SoundManager::Play(SoundManager::Click);
    auto* picker = PanelManager::Instance->Open<ViewSelectResource>(elementNeeded, ResourceOf(notEnouthType));
    // The player's choice replaces the proposal and may be worth more or less than Count.
    picker->onSelected.Set(this, [this](const std::vector<BackpackPtr>& packs) { Selected(packs); });
}

void ViewNotEnough::GetMore()
{
    SoundManager::Play(SoundManager::Click);
    // The dialogs on level 2 go first, so that they do not stay open over the shop section shown
    // next.
    PanelManager::Instance->CloseOpened(2);
    OpenShop::ShowSection(ShopSectionOf(notEnouthType));
    Close();
}

QString ViewNotEnough::Title() const
{
    return ResourceOf(notEnouthType).Named("NotEnough.Title");
}

QString ViewNotEnough::Desc() const
{
    return ResourceOf(notEnouthType).Named("NotEnough.Desc");
}

QString ViewNotEnough::Icon() const
{
    return ResourceOf(notEnouthType).Picture;
}

QString ViewNotEnough::Value() const
{
    return NumberEncoder::Format(Count);
}

QString ViewNotEnough::UseBtnText() const
{
    return Resource::UseCaption(SelectedWorth());
}

bool ViewNotEnough::HasPacks() const
{
    // Asks about owned packs, not selected ones, so it can be true while Cells is empty.
    return !ResourceOf(notEnouthType).OwnedStacks().empty();
}

QVariantList ViewNotEnough::Cells() const
{
    QVariantList cells;
    for (const BackpackPtr& pack : elementNeeded)
        cells.append(QVariant::fromValue(Resource::LookOf(*pack)));
    return cells;
}

// Worth of the selection, which Consume may still cut down if a stack has shrunk since.
Decimal ViewNotEnough::SelectedWorth() const
{
    Decimal worth;
    for (const BackpackPtr& pack : elementNeeded)
        worth += pack->BaseDamage * pack->Fragments;
    return worth;
}

} // namespace corvana
