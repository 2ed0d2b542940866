/*
 * Rows of dynamite mirror the backpack's stacks, and using one passes its percentage to the game
 * as damage. Every row is re-counted when a save is loaded, and a row re-counts itself after each
 * use.
 */
#include "dungeons/fight/ItemHolder.h"

#include "base/NumberFormat.h"
#include "core/game/Game.h"
#include "dungeons/fight/DungeonManager.h"
#include "inventory/items/BackpackManager.h"
#include "persistence/save/GameSaveManager.h"

namespace corvana {

void DynamiteItem::Refresh()
{
    const BackpackPtr stack = BackpackManager::Instance->FindOwned(TypeMapper::Map(type));
    shown_ = stack != nullptr;
    counter = NumberFormat::Fixed(stack ? stack->Fragments : Decimal(), 0);
    emit changed();
}

void DynamiteItem::Show()
{
    shown_ = true;
    emit changed();
}

void DynamiteItem::CreateDynamite()
{
    const BackpackPtr stack = BackpackManager::Instance->FindOwned(TypeMapper::Map(type));
    // All checks come before the damage, so a refused click costs no stick.
    if (!stack || stack->Fragments < 1 || !DungeonManager::instance->TakesHits())
        return;
    Game::Instance->AddDamage(Percent());
    BackpackManager::Instance->RemoveFragments(stack, 1);
    Refresh();
}

BacpackItemEnum TypeMapper::Map(DynamiteItem::Type type)
{
    // Relies on the item codes following each other in the order of the types: Dynamite50 is type
    // 1, so it maps to the code one after Dynamite25.
    return static_cast<BacpackItemEnum>(static_cast<int>(BacpackItemEnum::Dynamite25) + static_cast<int>(type));
}

int DynamiteItem::Percent() const
{
    static constexpr std::array percents{25, 50, 100};
    return percents[static_cast<int>(type)];
}

ItemHolder::ItemHolder(QObject* parent) : RowModel(parent)
{
    using enum DynamiteItem::Type;
    for (const DynamiteItem::Type type : {Dynamite25, Dynamite50, Dynamite100})
        Append(new DynamiteItem(type));
    GameSaveManager::Instance->onLoadGame.Add(this, [this] { Init(); });
}

void ItemHolder::Init()
{
    for (DynamiteItem* item : Rows<DynamiteItem>())
        item->Refresh();
}

void ItemHolder::Show(DynamiteItem::Type type)
{
    // The type serves as row index, which holds because the constructor appends the rows in enum
    // order.
    At<DynamiteItem>(static_cast<int>(type))->Show();
}

} // namespace corvana
