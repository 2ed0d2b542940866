/*
 * Switches the marketplace between the list of offers and the player's sell slots. A tab change
 * arrives in OnPage, which records the page and then lets ShowBuy reload the list or ShowSell
 * clear it and prepare the slots. The filter drawer only flips a flag; its choices take effect
 * when HandleConfirm loads the list from the start.
 */
#include "marketplace/list/OpenOnlineShop.h"

#include "core/game/Game.h"
#include "core/state/GameData.h"
#include "inventory/items/BackpackManager.h"
#include "marketplace/trade/TradeDesk.h"
#include "shell/sound/SoundManager.h"

namespace corvana {

OpenOnlineShop::OpenOnlineShop()
{
    HelpKey = "Help.Marketplace";
    CloseSound = SoundManager::PanelClose;
    // Connected here so that the handler is in place before Init activates the first tab.
    tabs.OnPage.Set(this, [this](int index) { OnPage(index); });
    TradeDesk::Instance->onOwnOffersChanged.Add(this, [this] { UpdateNews(); });
}

void OpenOnlineShop::Init()
{
    tabs.ActivateTab(static_cast<int>(OnlineShopType::Buy));
    UpdateNews();
}

void OpenOnlineShop::HandleGear(bool open)
{
    SoundManager::Play(SoundManager::Click);
    gear = open;
    emit changed();
}

void OpenOnlineShop::HandleConfirm()
{
    HandleGear(false);
    onlineShopDownload.FirstLoad();
}

void OpenOnlineShop::OnPage(int index)
{
    SoundManager::Play(SoundManager::Click);
    page_ = static_cast<OnlineShopType>(index);
    if (IsSelling())
        ShowSell();
    else
        ShowBuy();
    emit changed();
}

void OpenOnlineShop::ShowBuy()
{
    SoundManager::Play(SoundManager::Click);
    onlineShopDownload.FirstLoad();
}

void OpenOnlineShop::ShowSell()
{
    SoundManager::Play(SoundManager::Click);
    onlineShopDownload.ClearHolder();
    onlineShopDownload.ShowMessageBox(false);
    // Builds the slots on the first visit only, so they outlast a change of tab, whereas the offer
    // list is fetched anew.
    sellList_.Init();
    // The badges count the sales since the player last looked.
    GameData.marketCount = 0;
    Game::Instance->SetShopCounterBox();
}

void OpenOnlineShop::UpdateNews()
{
    // Compares the Sale field of each record. The tab shows a mark, not a number: one sale or
    // three look the same, and the mark goes only when no sold record is left.
    const auto sales = std::ranges::count(BackpackManager::Instance->itemsToSell, SellStatus::Sold, &SBackpack::Sale);
    tabs.SetNews(static_cast<int>(OnlineShopType::Sell), sales > 0);
}

} // namespace corvana
