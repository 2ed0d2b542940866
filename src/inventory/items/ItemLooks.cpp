/*
 * Builds the ItemLook values that item cells draw. An owned entry and a catalogue row take the
 * same path: the overload for a code finds its row and hands it to the overload for an entry,
 * which gathers picture, colours, count and corner mark from the helpers. PrizeLook skips those
 * helpers and takes picture and amount ready-made from its caller.
 */
#include "inventory/items/ItemLooks.h"

#include "core/numbers/NumberEncoder.h"
#include "core/text/Language.h"
#include "inventory/heroes/HeroesManager.h"
#include "inventory/items/BackpackManager.h"
#include "platform/Pictures.h"
#include "shell/look/ColorClass.h"
#include "shell/look/UIManager.h"

namespace corvana {

namespace {

/// An item's own picture shows the size of a pack or a warp stone, which the icon of its family does not.
QString ItemPicture(BacpackItemEnum code)
{
    const QString own = QString("items/%1").arg(static_cast<int>(code));
    return Pictures::Exists(own) ? own : BackpackManager::GetSprite(code);
}

/// Who has the item; fragments, which nobody can wear, show a puzzle piece in that corner instead.
QString CornerPicture(const Backpack& item)
{
    // The order decides which mark wins: an item in the cave shows the dungeon even if it also has
    // a hero's ID.
    if (item.IsInCave())
        return UIManager::dungeon;
    if (item.HerosID > 0)
        return HeroesManager::Instance->GetHeroIcon(item.HerosID);
    // Gear counts as fragments only with no stars and at least one fragment, so built gear gets no
    // puzzle piece.
    const bool gearFragments = item.IsGear() && item.Stars == 0 && item.Fragments > 0;
    return gearFragments || IsEggFragment(item.Image) ? UIManager::puzzle : QString();
}

QString CountText(const Backpack& item)
{
    // A count of zero leaves the text empty instead of showing "0".
    if (item.Fragments == 0)
        return {};
    const bool classFragments =
        item.ItemType == ItemType::Consumable && item.consumableType == ConsumableType::Fragment;
    const bool grouped = classFragments || item.Image == BacpackItemEnum::Ruby;
    return grouped ? NumberEncoder::Format(item.Fragments) : item.Fragments.ToString();
}

} // namespace

ItemLook LookOf(const Backpack& item)
{
    return {
        .picture = ItemPicture(item.Image),
        .color = ColorClass::GetClassColor(item.ItemClass),
        .frameColor = ColorClass::GetClassFColor(item.ItemClass),
        .stars = item.IsGear() ? item.Stars : 0,
        .count = CountText(item),
        .wearer = CornerPicture(item),
        .name = item.Name,
        .isNew = item.isNew && item.OID != 0,
    };
}

ItemLook LookOf(BacpackItemEnum code)
{
    // Without a catalogue row only the picture is set, and the other fields keep their defaults.
    const BackpackPtr row = BackpackManager::Instance->FindRow(code);
    return row ? LookOf(*row) : ItemLook{.picture = ItemPicture(code)};
}

ItemLook PrizeLook(const QString& picture, ItemClass itemClass, const QString& amount, const QString& name)
{
    return {
        .picture = picture,
        .color = ColorClass::GetClassColor(itemClass),
        .frameColor = ColorClass::GetClassFColor(itemClass),
        .count = amount,
        .name = name,
    };
}

QString ClassNameOf(ItemClass itemClass)
{
    static constexpr std::array keys{"Class.Common", "Class.Rare", "Class.Legendary", "Class.Epic", "Class.Mythical"};
    // The keys must stay in enum order, as the value is the index: Legendary is 2 and picks the
    // third. None is 10, beyond the last key, and gives an empty string.
    return itemClass <= ItemClass::Mythical ? Language::Load(keys[static_cast<int>(itemClass)]) : QString();
}

} // namespace corvana
