/*
 * Ties the global page, the list of partners and the private page into one panel. Callbacks carry
 * control between them: a partner chosen in the list fills the private page, and leaving that page
 * brings back the list. A tick in each frame lets the pages draw what has arrived while the panel
 * is shown. GameData.IndividualOpen follows the selected tab, and is cleared when the panel closes
 * or is torn down.
 */
#include "social/chat/OpenChat.h"

#include "base/Log.h"
#include "core/state/GameData.h"
#include "persistence/chat/ServerClient.h"
#include "platform/Clock.h"
#include "shell/menu/LowerMenu.h"
#include "social/profile/SendLordData.h"

namespace corvana {

OpenChat::OpenChat()
{
    ID = PanelID;
    HelpKey = "Help.ChatGlobal";

    tabs.OnPage.Set(this, [this](int tab) { HandleTab(tab); });
    privateChatListPanel.onOpen.Set(this, [this](const UserData& partner) {
        privateChat.Init(partner);
        ShowPage(PrivatePage);
    });
    privateChat.onLeave.Set(this, [this] {
        // A deletion may finish after the player has gone to the global tab; without this check
        // the list would replace the page they are reading.
        if (page_ == PrivatePage)
            ShowPage(ListPage);
    });
    privateChat.onDeleted.Set(this, [this](const QString& userID) { privateChatListPanel.Delete(userID); });
    OnOpen.Add(this, [this] {
        if (std::exchange(opensOnConversation_, false))
            ActivateIndividual();
    });
    OnClose.Add(this, [] { GameData.IndividualOpen = false; });
    Clock::EveryFrame(this, [this](float) { Tick(); });

    privateChatListPanel.Load();
    Start();
}

Task<> OpenChat::Start()
{
    // At the starting level the profile is not sent, but history is still loaded. Otherwise the
    // history waits until SendData has finished.
    if (GameData.Level != GameData.LevelStart) {
        if (SendLordData::Instance)
            co_await SendLordData::Instance->SendData();
        else
            Log::Warning("OpenChat: SendLordData instance is missing; profile sync skipped.");
    }
    publicChatPanel.LoadHistory();
}

void OpenChat::OpenConversation(const UserData& partner)
{
    if (!PanelManager::Instance->FindByID(PanelID)) {
        Log::Info("Open Chat");
        LowerMenu::Self->OpenChatPanel();
    }
    OpenChat* chat = LowerMenu::Self->openChatRef;
    if (!chat)
        return;

    chat->privateChat.Init(partner);
    // A panel that is closing still counts as opened, so it takes the longer way below and is
    // opened again.
    if (chat->IsOpened && !chat->IsClosing()) {
        chat->ActivateIndividual();
        return;
    }
    PanelManager::Instance->CloseOpenedAll();
    // Must be set before Open, because the OnOpen handler reads it, resets it and then switches to
    // the conversation.
    chat->opensOnConversation_ = true;
    chat->Open();
}

void OpenChat::Init()
{
    // The panel comes back on the tab it was left on, and the strip runs nothing for the tab that it already shows.
    GameData.IndividualOpen = tabs.CurrentPageIndex() == Indyvidual;
    IsChatEnableShowMessage();
    emit publicChatPanel.scrollToBottom();
    emit privateChat.scrollToBottom();
}

void OpenChat::TearDown()
{
    PanelOpen::TearDown();
    GameData.IndividualOpen = false;
}

// The order matters: selecting the tab can run HandleTab, which shows the list, so the private
// page has to be set afterwards.
void OpenChat::ActivateIndividual()
{
    tabs.ActivateTab(Indyvidual);
    ShowPage(PrivatePage);
}

void OpenChat::Tick()
{
    // While the panel is hidden nothing is taken from the queues, so live items wait there until
    // it is shown again.
    if (!IsShown())
        return;
    IsChatEnableShowMessage();
    // The global page drops its live items unless it is the one shown; the two private pages are
    // drained whichever page is up.
    publicChatPanel.Drain(page_ == PublicPage);
    privateChatListPanel.Drain();
    privateChat.Drain();
}

void OpenChat::HandleTab(int tab)
{
    GameData.IndividualOpen = tab == Indyvidual;
    if (tab == Chat) {
        ShowPage(PublicPage);
        emit publicChatPanel.scrollToBottom();
        LogicChatNew::Self->counterGlobal = 0;
    } else {
        ShowPage(ListPage);
        LogicChatNew::Self->counterIndividual = 0;
    }
    LogicChatNew::Self->UpdatStatus();
}

void OpenChat::ShowPage(Page page)
{
    page_ = page;
    emit changed();
}

/// Keeps the connection notice in step with the socket.
void OpenChat::IsChatEnableShowMessage()
{
    // The exchange stores the new state and compares it with the old one, so the signal goes out
    // on a change and not in every frame.
    if (const bool disconnected = !ServerClient::Self->IsRunning();
        std::exchange(disconnected_, disconnected) != disconnected)
        emit changed();
}

} // namespace corvana
