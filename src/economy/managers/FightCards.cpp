/*
 * Words the effect of each fight upgrade and carries its level into the game state where a
 * purchase needs more than the new level. ManagerItem calls these overrides while it draws a card,
 * and AfterPurchase once the level has been raised.
 */
#include "economy/managers/FightCards.h"

#include "base/NumberFormat.h"
#include "core/game/Game.h"
#include "core/state/GameData.h"
#include "core/text/Language.h"

namespace corvana {

QString AttackSpeed::Effect(int level) const
{
    return Language::Format("Managers.mSec", level == 0 ? "???" : NumberFormat::Plain(level * 0.01));
}

void AttackSpeed::AfterPurchase()
{
    // This field is a copy derived from the level, so it has to be renewed with each purchase:
    // level 5 gives 0.05.
    GameData.DPSAttackSpeed = static_cast<float>(Level()) * 0.01f;
}

QString AutoClickItem::Effect(int level) const
{
    return level == 0 ? "disable" : "enable";
}

QString AutoClickItem::FaceText() const
{
    return Language::Load("Managers.AutoLevel.Effect");
}

// This card's terms hold no level field, so Level and SetLevel must both be overridden; the base
// versions would go through a null member pointer.
int AutoClickItem::Level() const
{
    return GameData.AutoNextLevel ? 1 : 0;
}

void AutoClickItem::SetLevel(int level)
{
    GameData.AutoNextLevel = level > 0;
}

QString BossTimeItem::Effect(int level) const
{
    return level == 0 ? Language::Load("Managers.uSec") : Language::Format("Managers.aSec", level);
}

QString CriticalHitItem::Effect(int level) const
{
    return level == 0 ? "???%" : "+" + NumberFormat::Plain(level * 0.25) + "%";
}

void CriticalHitItem::AfterPurchase()
{
    Game::Instance->UpdatePower();
}

QString CriticalHitMultiplier::Effect(int level) const
{
    return level <= 0 ? "???%" : "x" + NumberFormat::Plain(GameState::CriticalHitMultiItemArray.at(level));
}

int CriticalHitMultiplier::FirstUnpricedLevel() const
{
    // One past the last index. The comparison in getTextTo then gives the maximum text at the last
    // level and never reads beyond the array.
    return std::ssize(GameState::CriticalHitMultiItemArray);
}

void CriticalHitMultiplier::AfterPurchase()
{
    Game::Instance->UpdatePower();
}

QString EggHatchingSpeed::Effect(int level) const
{
    return level == 0 ? "?%" : QString::number(level) + "%";
}

QString OfflineItem::Effect(int level) const
{
    // Level 1 stands for 3 hours, level 2 for 4.
    return level == 0 ? "???" : Language::Format("Managers.h", level + 2);
}

QString OfflineItem::FaceText() const
{
    // CanBuy also fails for lack of money, so the green bonus shows only while the next level is
    // affordable.
    if (!CanBuy())
        return Effect(Level());
    // The first level brings all three hours at once, since level 0 has none.
    const int addedHours = Level() == 0 ? 3 : 1;
    return Effect(Level()) + "<color=#00ff00> (+" + Language::Format("Managers.h", addedHours) + ")</color>";
}

QString ReduceMonsterHP::Effect(int level) const
{
    return level == 0 ? "???%" : "-" + QString::number(level) + "%";
}

QString ReduceMonsterHP::FaceText() const
{
    return Level() == 0 ? "???" : Effect(Level());
}

} // namespace corvana
