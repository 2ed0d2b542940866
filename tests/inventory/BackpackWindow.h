/*
 * Gives window tests shortcuts for filling the backpack, dressing a hero and clicking the cell of
 * a given entry. Items go straight into the manager through Give, and the tests then work on them
 * through the panels. Entries are tracked by pointer or OID, since several may share one row ID.
 */
#pragma once

#include "core/game/Game.h"
#include "core/wallet/CurrencyManager.h"
#include "inventory/backpack/BackpackVirtual.h"
#include "inventory/heroes/HeroesManager.h"
#include "inventory/items/BackpackManager.h"
#include "support/Belongings.h"
#include "support/GameTest.h"

namespace corvana {

/// The game's window, with ways to hand the player items and to find their cells.
class BackpackWindow : public GameTest {
protected:
    static bool Owns(const BackpackPtr& entry) { return Bag().FindByOID(entry->OID) != nullptr; }

    static BackpackPtr Give(int id, int stars, int count = 0)
    {
        Bag().Add(nullptr, id, count, stars);
        // Right only when Add appends an entry. Fragments that join an existing stack would leave
        // some other item at the back.
        return Bag().itemsInBackpack.back();
    }

    static BackpackPtr GiveFirst(ItemType type, ItemClass rarity, int stars)
    {
        const auto matches = [&](const BackpackPtr& row) { return row->ItemType == type && row->ItemClass == rarity; };
        // The search result is used unchecked, so the table must hold a row of this type and
        // class.
        return Give((*std::ranges::find_if(Bag().items, matches))->ID, stars);
    }

    static void Wear(const BackpackPtr& entry, int Hero::*slot)
    {
        // The link has two ends, the hero's slot and the entry's HerosID, and both must be set
        // before the totals are worked out again.
        Hero& hero = HeroesManager::Instance->heroList.back();
        hero.*slot = entry->OID;
        entry->HerosID = hero.ID;
        HeroesManager::Instance->HeroesUpdateAttributes();
        Game::Instance->UpdatePower();
    }

    void OpenTab(int tab)
    {
        Click("menuBackpack");
        Click(QString("tab%1").arg(tab));
    }

    void ClickCell(const BackpackPtr& entry, const QString& panel = "OpenBackpackPanel")
    {
        for (int index = 0; index < CountOf(panel + "/cell"); ++index) {
            const QString path = QString("%1/cell[%2]").arg(panel).arg(index);
            if (Find(path).property("row").value<BackpackVirtual*>()->item == entry)
                return Click(path);
        }
        // FAIL returns from this method alone; the calling test runs on.
        FAIL() << "no cell for item " << entry->ID;
    }

    static int Badge() { return Game::Instance->backpackCounterBox->property("count").toInt(); }

    void FillMergeSlots()
    {
        for (int slot = 0; slot < 3; ++slot) {
            // Checked before each pick, so merging must stay disabled with 0, 1 and 2 slots
            // filled.
            EXPECT_FALSE(IsEnabled("ViewMerge/merge"));
            Click(QString("slot[%1]").arg(slot));
            Click("SelectBackpackItem/cell[0]");
        }
    }
};

} // namespace corvana
