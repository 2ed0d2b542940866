/*
 * The panel builds its cards from the week's goods, and rebuilds them when the week restarts. A
 * timer keeps the balance and countdown fresh, while the cards are redrawn when a buy dialog
 * closes.
 */
#include "dungeons/shop/OpenDungeonShop.h"

#include "core/state/GameData.h"
#include "core/text/Language.h"
#include "core/text/StringExtensions.h"
#include "core/text/Timer.h"
#include "core/time/GameTimeManager.h"

namespace corvana {

OpenDungeonShop::OpenDungeonShop()
{
    HelpKey = "Help.DungeonShop";
    GameTimeManager::Instance->onRestardWeek.Add(this, [this] { RestartWeek(); });
    Clock::Every(this, 0.25, [this] { emit changed(); });
}

void OpenDungeonShop::Init()
{
    DungeonShop::ReadBalance();
    const std::vector<DungeonShopItemData> goods = DungeonShop::Goods();
    curentShopItemList->Fill(static_cast<int>(goods.size()), [this, goods](int index) {
        auto* card = new DungeonShopItem(goods[index]);
        // The handler captures the panel and not the card, because a new week refills the row
        // while a dialog may still be open.
        card->onOpened.Set(this,
                           [this](PanelOpen* dialog) { dialog->OnBeforClose.Add(this, [this] { RedrawCards(); }); });
        return card;
    });
    emit changed();
}

void OpenDungeonShop::RestartWeek()
{
    // Clears the whole record, the caves' results included. Its empty stock makes Init fill the
    // shop again.
    GameData.Dungeon = Dungeon();
    Init();
}

void OpenDungeonShop::RedrawCards()
{
    for (DungeonShopItem* card : curentShopItemList->Rows<DungeonShopItem>())
        emit card->changed();
    emit changed();
}

QString OpenDungeonShop::CoinCountText()
{
    return "x" + StringExtensions::NumberFormat(DungeonShop::Balance());
}

QString OpenDungeonShop::ResetInText()
{
    return Language::Format("Shop.Fragment.ReadyIn", Timer::FormatTime(GameTimeManager::GetSecondToResetWeek));
}

} // namespace corvana
