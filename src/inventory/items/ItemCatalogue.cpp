#include "inventory/items/ItemCatalogue.h"

#include <span>

namespace corvana {

namespace catalogue {
namespace {

using enum ItemClass;

struct GearRow {
    int ID;
    int Code;
    ItemClass Class;
    int Damage;
    int DPS;
    int Defence;
    float Critical;
};

enum Trade { ForSale, NoSale };

struct GoodsRow {
    int ID;
    int Code;
    ItemClass Class;
    ConsumableType Kind;
    int Yield;
    Trade Market;
};

// clang-format off
constexpr GearRow Knives[] = {
    {1, 0, Common, 10, 0, 0, 0}, // Rusty knife
    {2, 1, Common, 11, 1, 0, 0.001f}, // Hunting Knife
    {3, 2, Common, 12, 1, 0, 0.001f}, // Military Knife
    {4, 3, Common, 12, 1, 0, 0.001f}, // Iron Knife
    {5, 4, Common, 12, 1, 0, 0.001f}, // Sharp Cutter
    {6, 5, Common, 13, 1, 0, 0.001f}, // Simple Blade
    {7, 6, Common, 14, 2, 0, 0.0015f}, // Precision Knife
    {8, 7, Rare, 30, 10, 0, 0.003f}, // Hunting Blade
    {9, 8, Rare, 31, 15, 0, 0.0025f}, // Combat Knife
    {10, 9, Rare, 33, 20, 0, 0.002f}, // Balanced Dagger
    {11, 10, Rare, 35, 15, 0, 0.0025f}, // Venomstrike
    {12, 11, Legendary, 50, 25, 0, 0.004f}, // Dragonfang Knife
    {13, 12, Legendary, 50, 25, 0, 0.0035f}, // Inferno Dagger
    {14, 13, Legendary, 50, 25, 0, 0.0045f}, // Stormcaller Blade
    {15, 14, Legendary, 45, 30, 0, 0.0025f}, // Reaper’s Edge
    {16, 15, Epic, 70, 40, 0, 0.005f}, // Phantom Razor
    {17, 16, Epic, 75, 35, 0, 0.0055f}, // Voidstalker
    {18, 17, Epic, 65, 45, 0, 0.004f}, // Obsidian Shard
    {19, 18, Epic, 70, 45, 0, 0.0045f}, // Nightfall Dagger
};

// Two swords share ID 106. Saves and the marketplace carry the ID, so it cannot be renumbered.
constexpr GearRow Swords[] = {
    {101, 100, Common, 10, 10, 0, 0.005f}, // Steel Sword
    {102, 101, Common, 11, 10, 0, 0.005f}, // Broad Sword
    {103, 102, Common, 12, 15, 0, 0.005f}, // Iron Blade
    {104, 103, Common, 15, 15, 0, 0.005f}, // Battle Sword
    {105, 104, Rare, 25, 16, 0, 0.007f}, // Knight's Sword
    {106, 105, Rare, 20, 17, 0, 0.007f}, // Longsword
    {107, 106, Rare, 25, 18, 0, 0.008f}, // Warrior's Blade
    {106, 107, Rare, 25, 19, 0, 0.007f}, // Short Sword
    {109, 108, Legendary, 45, 26, 0, 0.009f}, // Combat Saber
    {110, 109, Legendary, 45, 26, 0, 0.009f}, // Sharp Edge
    {111, 110, Epic, 65, 36, 0, 0.01f}, // Sturdy Blade
    {112, 111, Mythical, 265, 306, 0, 0.02f}, // Inferno Fang
    {113, 112, Mythical, 255, 316, 0, 0.022f}, // Frostbane
};

constexpr GearRow Shields[] = {
    {1000, 1000, Common, 0, 0, 5, 0}, // Basic Shield
    {1001, 1001, Common, 0, 0, 6, 0}, // Wooden Buckler
    {1002, 1002, Common, 0, 1, 7, 0}, // Ironclad Rampart
    {1003, 1003, Common, 0, 1, 8, 0.001f}, // Valiant Protector
    {1004, 1004, Common, 0, 1, 9, 0.001f}, // Sentinel's Bulwark
    {1005, 1005, Common, 0, 1, 10, 0.0015f}, // Aegis of Dawn
    {1006, 1006, Rare, 0, 20, 20, 0.003f}, // Shield of the Forgotten Hero
    {1007, 1007, Rare, 0, 20, 21, 0.003f}, // Guardian’s Bulwark
    {1008, 1008, Rare, 0, 25, 22, 0.0035f}, // Aegis of the Twilight
    {1009, 1009, Rare, 0, 30, 25, 0.0025f}, // Defender’s Crest
    {1010, 1010, Legendary, 0, 40, 40, 0.005f}, // Shield of Eternal Valor
    {1011, 1011, Legendary, 0, 40, 41, 0.005f}, // Dragonfire Aegis
    {1012, 1012, Legendary, 0, 45, 42, 0.0055f}, // Vortex Guard
    {1013, 1013, Legendary, 0, 50, 45, 0.0065f}, // Sentinel's Oath
    {1014, 1014, Epic, 0, 70, 60, 0.008f}, // Celestial Barrier
    {1015, 1015, Epic, 0, 70, 61, 0.008f}, // Titan’s Embrace
    {1016, 1016, Epic, 0, 75, 70, 0.0085f}, // Obsidian Shield
    {1017, 1017, Mythical, 250, 345, 340, 0.03f}, // Ember Aegis
    {1018, 1018, Mythical, 250, 335, 350, 0.031f}, // Crystal Ward
};

constexpr GearRow Hammers[] = {
    {2000, 2000, Common, 10, 0, 0, 0}, // Oak Hammer
    {2001, 2001, Common, 15, 1, 0, 0}, // Wooden Maul
    {2002, 2002, Common, 15, 1, 0, 0.001f}, // Timber Smash
    {2003, 2003, Common, 14, 2, 0, 0.002f}, // Boulder Basher
    {2004, 2004, Rare, 21, 2, 0, 0.0025f}, // Flint Smasher
    {2005, 2005, Rare, 22, 3, 0, 0.003f}, // Quarry Maul
    {2006, 2006, Rare, 25, 33, 0, 0.005f}, // Forest Cleaver
    {2007, 2007, Rare, 24, 34, 0, 0.007f}, // Ironbreaker
    {2008, 2008, Legendary, 42, 35, 0, 0.006f}, // Thunderstrike
    {2009, 2009, Legendary, 42, 36, 0, 0.008f}, // Elderwood Maul
    {2010, 2010, Legendary, 42, 53, 0, 0.01f}, // Mountain’s Wrath
    {2011, 2011, Legendary, 42, 54, 0, 0.011f}, // Stonecrusher
    {2012, 2012, Epic, 62, 55, 0, 0.012f}, // Volcanic Maul
    {2013, 2013, Epic, 62, 56, 0, 0.014f}, // Earthshaker
    {2014, 2014, Epic, 62, 56, 0, 0.014f}, // God's Bastion
    {2015, 2015, Mythical, 342, 356, 0, 0.03f}, // Ember Aegis
    {2016, 2016, Mythical, 352, 346, 0, 0.039f}, // Glacier Maul
};

constexpr GearRow Pets[] = {
    {3000, 3000, Common, 10, 0, 5, 0}, // Nibbles
    {3003, 3003, Common, 15, 2, 10, 0.002f}, // Whiskers
    {3007, 3007, Common, 10, 3, 10, 0.003f}, // Buddy
    {3011, 3011, Common, 10, 3, 11, 0.003f}, // Fang
    {3001, 3001, Rare, 15, 5, 15, 0.002f}, // Squeaky
    {3004, 3004, Rare, 21, 6, 10, 0.0025f}, // Luna
    {3008, 3008, Rare, 22, 7, 20, 0.003f}, // Daisy
    {3012, 3012, Rare, 22, 4, 20, 0.003f}, // Hunter
    {3002, 3002, Legendary, 25, 10, 35, 0.005f}, // Peanut
    {3005, 3005, Legendary, 32, 11, 30, 0.005f}, // Tiger
    {3009, 3009, Legendary, 32, 10, 30, 0.005f}, // Rex
    {3013, 3013, Legendary, 32, 11, 30, 0.005f}, // Spirit
    {3006, 3006, Epic, 50, 50, 60, 0.01f}, // Shadow
    {3014, 3014, Epic, 50, 50, 60, 0.01f}, // Whisk
    {3010, 3010, Epic, 50, 50, 60, 0.01f}, // Bella
    {3015, 3015, Epic, 50, 50, 60, 0.01f}, // Frost
    {3016, 3016, Mythical, 500, 500, 500, 0.03f}, // Hopper
    {3017, 3017, Mythical, 500, 500, 500, 0.03f}, // Scales
    {3018, 3018, Mythical, 500, 500, 500, 0.03f}, // Snapper
    {3019, 3019, Mythical, 500, 500, 500, 0.03f}, // Stripes
};

// The eggs' IDs follow the order of the classes, their codes put Epic first; the fragments follow the codes.
constexpr GoodsRow Eggs[] = {
    {3100, 3100, Common, ConsumableType::Egg, 0, ForSale},
    {3101, 3101, Rare, ConsumableType::Egg, 0, ForSale},
    {3102, 3103, Legendary, ConsumableType::Egg, 0, ForSale},
    {3103, 3102, Epic, ConsumableType::Egg, 0, ForSale},
    {3104, 3104, Mythical, ConsumableType::Egg, 0, ForSale},
    {3110, 3110, Common, ConsumableType::Fragment, 0, ForSale},
    {3111, 3111, Rare, ConsumableType::Fragment, 0, ForSale},
    {3112, 3112, Epic, ConsumableType::Fragment, 0, ForSale},
    {3113, 3113, Legendary, ConsumableType::Fragment, 0, ForSale},
    {3114, 3114, Mythical, ConsumableType::Fragment, 0, ForSale},
};

// The last three rows give the currencies a name and a picture.
constexpr GoodsRow Consumables[] = {
    {4000, 4000, Common, ConsumableType::Money, 200, ForSale},
    {4001, 4001, Common, ConsumableType::Money, 500, ForSale},
    {4002, 4002, Rare, ConsumableType::Money, 1000, ForSale},
    {4003, 4003, Rare, ConsumableType::Money, 2000, ForSale},
    {4004, 4004, Rare, ConsumableType::Money, 5000, ForSale},
    {4005, 4005, Legendary, ConsumableType::Money, 10000, ForSale},
    {4006, 4006, Legendary, ConsumableType::Money, 15000, ForSale},
    {4007, 4007, Legendary, ConsumableType::Money, 20000, ForSale},
    {4008, 4008, Epic, ConsumableType::Money, 25000, ForSale},
    {4009, 4009, Epic, ConsumableType::Money, 50000, ForSale},
    {4101, 4101, Common, ConsumableType::Ruby, 5, NoSale},
    {4102, 4102, Common, ConsumableType::Ruby, 10, NoSale},
    {4103, 4103, Rare, ConsumableType::Ruby, 20, NoSale},
    {4104, 4104, Legendary, ConsumableType::Ruby, 25, NoSale},
    {4105, 4105, Legendary, ConsumableType::Ruby, 50, NoSale},
    {4106, 4106, Epic, ConsumableType::Ruby, 75, NoSale},
    {5000, 5000, Common, ConsumableType::Fragment, 0, ForSale},
    {5001, 5001, Rare, ConsumableType::Fragment, 0, ForSale},
    {5002, 5002, Legendary, ConsumableType::Fragment, 0, ForSale},
    {5003, 5003, Epic, ConsumableType::Fragment, 0, ForSale},
    {5004, 5004, Mythical, ConsumableType::Fragment, 0, ForSale},
    {6000, 6000, Common, ConsumableType::TimeStone, 5, NoSale},
    {6001, 6001, Common, ConsumableType::TimeStone, 10, NoSale},
    {6002, 6002, Rare, ConsumableType::TimeStone, 15, NoSale},
    {6003, 6003, Rare, ConsumableType::TimeStone, 30, NoSale},
    {7000, 7000, Common, ConsumableType::Meat, 500, ForSale},
    {7001, 7001, Common, ConsumableType::Meat, 1000, ForSale},
    {7002, 7002, Rare, ConsumableType::Meat, 5000, ForSale},
    {7003, 7003, Rare, ConsumableType::Meat, 10000, ForSale},
    {7004, 7004, Legendary, ConsumableType::Meat, 15000, ForSale},
    {7005, 7005, Legendary, ConsumableType::Meat, 20000, ForSale},
    {7006, 7006, Legendary, ConsumableType::Meat, 25000, ForSale},
    {7007, 7007, Epic, ConsumableType::Meat, 50000, ForSale},
    {7008, 7008, Epic, ConsumableType::Meat, 100000, ForSale},
    {7009, 7009, Common, ConsumableType::Meat, 200, ForSale},
    {8000, 8000, Epic, ConsumableType::Binoculars, 1, NoSale},
    {8001, 8001, Rare, ConsumableType::NotConsume, 1, NoSale},
    {8002, 8002, Legendary, ConsumableType::Dynamite, 25, NoSale},
    {8003, 8003, Epic, ConsumableType::Dynamite, 50, NoSale},
    {8004, 8004, Mythical, ConsumableType::Dynamite, 100, NoSale},
    {8010, 8010, Rare, ConsumableType::NotConsume, 1, NoSale},
    {9000, 3999, Common, ConsumableType::Money, 1, ForSale},
    {9001, 6999, Common, ConsumableType::Meat, 1, ForSale},
    {9002, 4100, Common, ConsumableType::Ruby, 1, ForSale},
};
// clang-format on

Backpack& AppendRow(std::vector<BackpackPtr>& items, ItemType type, const auto& row)
{
    Backpack& item = *items.emplace_back(std::make_shared<Backpack>());
    item.ID = row.ID;
    item.Image = static_cast<BacpackItemEnum>(row.Code);
    item.ItemClass = row.Class;
    item.ItemType = type;
    return item;
}

void AppendRows(std::vector<BackpackPtr>& items, ItemType type, std::span<const GearRow> rows)
{
    for (const GearRow& row : rows) {
        Backpack& item = AppendRow(items, type, row);
        item.consumableType = type == ItemType::Pet ? ConsumableType::Egg : ConsumableType::Fragment;
        item.BaseDamage = row.Damage;
        item.BaseDPS = row.DPS;
        item.BaseDefence = row.Defence;
        item.BaseCritical = row.Critical;
    }
}

void AppendRows(std::vector<BackpackPtr>& items, ItemType type, std::span<const GoodsRow> rows)
{
    for (const GoodsRow& row : rows) {
        Backpack& item = AppendRow(items, type, row);
        item.consumableType = row.Kind;
        item.BaseDamage = row.Yield;
        item.NotForSale = row.Market == NoSale;
    }
}

} // namespace
} // namespace catalogue

std::vector<BackpackPtr> BuildItemCatalogue()
{
    using namespace catalogue;
    std::vector<BackpackPtr> items;
    AppendRows(items, ItemType::Knife, Knives);
    AppendRows(items, ItemType::Sword, Swords);
    AppendRows(items, ItemType::Shield, Shields);
    AppendRows(items, ItemType::Hammer, Hammers);
    AppendRows(items, ItemType::Pet, Pets);
    AppendRows(items, ItemType::Egg, Eggs);
    AppendRows(items, ItemType::Consumable, Consumables);
    return items;
}

} // namespace corvana
