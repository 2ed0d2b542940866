/*
 * Builds the lines that a chest dialog shows from the chest's table row, and grants nothing.
 * ShowChest has to run before SetReward1 or SetReward2, because these address lines of preview_ by
 * position, and preview_ is empty until then.
 */
#include "economy/chests/ChestDialog.h"

#include "core/numbers/NumberEncoder.h"
#include "core/text/Language.h"
#include "economy/chests/Chest.h"
#include "inventory/items/ItemLooks.h"
#include "shell/look/UIManager.h"

namespace corvana {

void ChestDialog::ShowChest(UIManagerChest kind, bool bought)
{
    const Chest& chest = Chest::Of(kind);
    ChestName = chest.Name();
    picture_ = UIManager::GetChest(kind);

    const auto fragments = [](ItemClass itemClass, const QString& amount) {
        return PrizeLook(UIManager::puzzle, itemClass, amount, ClassNameOf(itemClass));
    };
    preview_ = {fragments(ItemClass::Common, QString("x%1").arg(Chest::CommonFragments))};
    for (std::size_t i = 0; i < Chest::RareClasses.size(); ++i) {
        if (chest.Fragments[i] > 0)
            preview_.push_back(fragments(Chest::RareClasses[i], QString("x%1").arg(chest.Fragments[i])));
    }
    if (bought && chest.MythicalChance > 0)
        preview_.push_back(fragments(ItemClass::Mythical, QString::number(chest.MythicalChance) + "%"));
    // The money has to stay the second line from the end, where SetReward2 looks for it. A bought
    // gold chest has seven lines, Common, Rare, Epic, Legendary, the Mythical chance, money and
    // points, so 7 - 2 = 5 is the index of the money.
    preview_.push_back(PrizeLook(UIManager::cash, chest.PackClass, NumberEncoder::Format(chest.Money),
                                 Language::Load("RewardCard.Type.Dollars")));
    preview_.push_back(PrizeLook(UIManager::points, ItemClass::Common, QString::number(chest.Points),
                                 Language::Load("RewardCard.Type.Points")));
    emit chestChanged();
}

QVariantList ChestDialog::Preview() const
{
    return LooksOf(preview_);
}

void ChestDialog::SetAmount(ItemLook& line, const Decimal& amount)
{
    line.count = NumberEncoder::FormatNumber(amount);
    emit chestChanged();
}

} // namespace corvana
