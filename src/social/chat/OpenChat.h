#pragma once

#include "kit/widgets/Tabs.h"
#include "shell/panels/PanelOpen.h"
#include "social/chat/GlobalChat.h"
#include "social/chat/LogicChatNew.h"
#include "social/chat/OpenPrivateChat.h"
#include "social/chat/PrivateChatList.h"

namespace corvana {

/// The chat panel: the global chat on one tab; on the other, the list of private conversations or one of them.
/// The lower menu keeps it, and its pages rest while it is hidden.
class OpenChat : public corvana::PanelOpen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by LowerMenu")
    Q_PROPERTY(corvana::Tabs* tabs READ GetTabs CONSTANT)
    Q_PROPERTY(corvana::LogicChatNew* unread READ Unread CONSTANT)
    Q_PROPERTY(corvana::Conversation* publicChat READ PublicChat CONSTANT)
    Q_PROPERTY(corvana::PrivateChatList* privateChatList READ GetPrivateChatList CONSTANT)
    Q_PROPERTY(corvana::OpenPrivateChat* privateChat READ PrivateChat CONSTANT)
    Q_PROPERTY(Page page MEMBER page_ NOTIFY changed)
    Q_PROPERTY(bool disconnected MEMBER disconnected_ NOTIFY changed)

public:
    static constexpr int PanelID = 1000;

    enum TabPage { Chat, Indyvidual };
    enum Page { PublicPage, ListPage, PrivatePage };
    Q_ENUM(Page)

    OpenChat();

    /// Brings up the chat panel, wherever the player is, on the conversation with that partner.
    static void OpenConversation(const UserData& partner);

    void Init() override;
    void TearDown() override;
    void ActivateIndividual();

    Conversation* PublicChat() { return &publicChatPanel; }
    OpenPrivateChat* PrivateChat() { return &privateChat; }

private:
    Task<> Start();
    void Tick();
    void HandleTab(int tab);
    void ShowPage(Page page);
    void IsChatEnableShowMessage();

    Tabs* GetTabs() { return &tabs; }
    static LogicChatNew* Unread() { return LogicChatNew::Self; }
    PrivateChatList* GetPrivateChatList() { return &privateChatListPanel; }

    Tabs tabs{2};
    GlobalChat publicChatPanel;
    PrivateChatList privateChatListPanel;
    OpenPrivateChat privateChat;
    Page page_ = PublicPage;
    bool disconnected_ = false;
    bool opensOnConversation_ = false;
};

} // namespace corvana
