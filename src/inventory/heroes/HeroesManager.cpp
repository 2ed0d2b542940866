/*
 * Builds the roster from a fixed table and derives each hero's stats from level and worn gear. The
 * stats are stored in the hero, and CalculateAttackPower() only adds up those stored values, so
 * they must be recomputed after a change of level or gear before the totals are taken.
 */
#include "inventory/heroes/HeroesManager.h"

#include "core/state/GameData.h"
#include "inventory/items/BackpackManager.h"

#include <algorithm>

namespace corvana {

namespace {

// The fixed part of a hero; level and worn gear live in Hero.
struct RosterRow {
    int Damage;
    int DPS;
    float Critical;
    int Price;
    int MinLevel;
    bool Rubies = false;
    int StartingLevel = 0;
};

// A row's position decides its hero's ID, and with it the language keys and the portrait.
// Inserting or reordering rows would therefore hand a saved level and gear to a different hero.
constexpr RosterRow Roster[] = {
    {5, 0, 0, 100, 0},
    {50, 1, 0, 5'000, 10},
    {100, 5, 0, 50'000, 30},
    {200, 10, 0, 250'000, 60},
    {400, 20, 0, 500'000, 90},
    {800, 100, 0, 1'000'000, 120},
    {1'000, 400, 0, 5'000'000, 150},
    {2'000, 600, 0, 5'000'000, 150},
    {5'000, 600, 0, 5'000'000, 150},
    {8'000, 800, 0, 10'000'000, 150},
    {.Damage = 8'000, .DPS = 1'000, .Critical = 0.05f, .Price = 5'000, .MinLevel = 0, .Rubies = true},
    {.Damage = 8'000, .DPS = 1'600, .Critical = 0.05f, .Price = 2'500, .MinLevel = 0, .StartingLevel = 1},
};

} // namespace

void HeroesManager::Init()
{
    // A second run would append the roster again, and the growing vector could invalidate pointers
    // into it.
    if (std::exchange(isInitialized, true))
        return;
    for (const RosterRow& row : Roster) {
        Hero& hero = heroList.emplace_back();
        // Taken after the append, so the first hero gets ID 1.
        hero.ID = static_cast<int>(heroList.size());
        hero.Name = "Hero/Name" + QString::number(hero.ID);
        hero.Description = "Hero/desc" + QString::number(hero.ID);
        hero.BaseDamage = row.Damage;
        hero.BaseDPS = row.DPS;
        hero.BaseCritical = row.Critical;
        hero.BasePrice = row.Price;
        hero.MinLevel = row.MinLevel;
        hero.Rubies = row.Rubies;
        hero.Count = row.StartingLevel;
    }
}

Hero* HeroesManager::Find(int id)
{
    const auto found = std::ranges::find(heroList, id, &Hero::ID);
    return found == heroList.end() ? nullptr : &*found;
}

void HeroesManager::HeroesUpdateAttributes()
{
    // UpdateHeroAttributes() looks up worn entries in the backpack, so there is nothing to do
    // until that exists.
    if (!BackpackManager::Instance)
        return;
    for (Hero& hero : heroList) {
        if (hero.Count > 0)
            UpdateHeroAttributes(hero);
    }
}

void HeroesManager::UpdateHeroAttributes(Hero& hero)
{
    // Starts over from the base values, so repeated calls don't pile up. A base damage of 50 at
    // level 3 gives 150, and a weapon with 40 makes it 190. Critical does not grow with the level.
    hero.Damage = hero.BaseDamage * hero.Count;
    hero.DPS = hero.BaseDPS * hero.Count;
    hero.Defence = hero.BaseDefence * hero.Count;
    hero.Critical = hero.BaseCritical;
    for (const int oid : {hero.WeaponID, hero.ShieldID, hero.PetID}) {
        const BackpackPtr worn = oid == 0 ? nullptr : BackpackManager::Instance->FindByOID(oid);
        // An OID without an entry adds nothing, and the slot keeps its number; ViewHero is what
        // clears it.
        if (!worn)
            continue;
        hero.Damage += worn->Damage;
        hero.DPS += worn->DPS;
        hero.Critical += worn->Critical;
        hero.Defence += worn->Defence;
    }
}

void HeroesManager::CalculateAttackPower() const
{
    for (const Hero& hero : heroList) {
        // Gear on an unowned hero doesn't count either, since it is part of that hero's stats.
        if (hero.Count <= 0)
            continue;
        GameData.Damage += hero.Damage;
        GameData.DPS += hero.DPS;
        GameData.Critical += hero.Critical;
        GameData.Defense += hero.Defence;
    }
}

QString HeroesManager::GetHeroIcon(int id) const
{
    return GetSprite(id - 1);
}

QString HeroesManager::GetSprite(int index) const
{
    // Index 0 gives "heroes/1"; an index outside the roster gives an empty string.
    return index >= 0 && index < std::ssize(heroList) ? QString("heroes/%1").arg(index + 1) : QString();
}

} // namespace corvana
