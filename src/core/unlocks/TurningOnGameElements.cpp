/*
 * Compares the player's level with the thresholds in GameData, both for the main screen's buttons
 * and for the announcements. Check runs after each load: it sets the flags, signals QML once, then
 * passes the reached features to NewUnlockManager. That manager drops those it has already marked,
 * so Check can be repeated without showing a feature twice.
 */
#include "core/unlocks/TurningOnGameElements.h"

#include "core/state/GameData.h"
#include "core/unlocks/NewUnlockManager.h"
#include "persistence/save/GameSaveManager.h"

namespace corvana {

namespace {

bool Reached(int level)
{
    // The threshold itself counts: a feature of level 10 is open at 10 and closed at 9.
    return GameData.Level >= level;
}

void AnnounceReachedFeatures()
{
    using enum NewUnlock::UnlockElementEnum;
    // They are announced in this order, whatever their levels.
    const std::pair<NewUnlock::UnlockElementEnum, int> features[] = {
        {Backpack, GameData.UnlockElementBackpack},
        {Heros, GameData.UnlockElementHeros},
        {Chat, GameData.UnlockElementChat},
        {Shop, GameData.UnlockElementShop},
        {Updates, GameData.UnlockElementUpgrade},
        {Marketplace, GameData.UnlockElementMarketplace},
        {Incubator, GameData.UnlockElementIncubator},
        {Friends, GameData.UnlockElementFriends},
        {Fly, GameData.UnlockElementFly},
        {Calendar, GameData.UnlockElementCalendar},
        {CheckList, GameData.UnlockElementCheckList},
        {Wheel, GameData.UnlockElementLuckyWheel},
        {LuckyTrain, GameData.UnlockElementLuckyTrain},
        {MergeItems, GameData.UnlockElementMergeItems},
        {Dungeon, GameData.UnlockElementDungeon},
    };
    for (const auto& [kind, level] : features) {
        if (Reached(level))
            NewUnlockManager::Instance->Add(kind);
    }
    // Called after the whole list is queued; it opens the first, and the others follow as each is
    // closed.
    NewUnlockManager::Instance->Show();
}

} // namespace

TurningOnGameElements::TurningOnGameElements()
{
    GameSaveManager::Instance->onLoadGame.Add(this, [this] { Check(); });
}

void TurningOnGameElements::Check()
{
    Backpack = Reached(GameData.UnlockElementBackpack);
    Heroes = Reached(GameData.UnlockElementHeros);
    Chat = Reached(GameData.UnlockElementChat);
    Calendar = Reached(GameData.UnlockElementCalendar);
    BuyGift = Reached(GameData.UnlockElementBuyGift);
    DailyTask = Reached(GameData.UnlockElementCheckList);
    SpinOfWheel = Reached(GameData.UnlockElementLuckyWheel);
    Adventure = Reached(GameData.UnlockElementAdventure);
    Upgrade = Reached(GameData.UnlockElementUpgrade);
    // Assigning the flags directly notifies nobody, so one signal follows once they all agree with
    // the level.
    emit changed();

    AnnounceReachedFeatures();
}

} // namespace corvana
