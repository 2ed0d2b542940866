#pragma once

#include "base/Service.h"
#include "inventory/heroes/Hero.h"

#include <QObject>

#include <vector>

namespace corvana {

/// The roster of heroes and what they add to the player's power.
class HeroesManager : public QObject, public Service<HeroesManager> {
public:
    std::vector<Hero> heroList; ///< Never resized after Init, so pointers into it stay valid.

    /// Builds the roster, once.
    void Init();
    Hero* Find(int id);

    void HeroesUpdateAttributes();
    /// Recomputes a hero's stats from its level and the entries it wears.
    static void UpdateHeroAttributes(Hero& hero);
    /// Adds every owned hero's stats to the totals in GameData, which the caller has reset.
    void CalculateAttackPower() const;

    /// The portrait of the hero with this ID; empty when there is none.
    QString GetHeroIcon(int id) const;
    QString GetSprite(int index) const;

private:
    bool isInitialized = false;
};

} // namespace corvana
