#pragma once

#include "persistence/chat/UserData.h"

#include <cstdint>

namespace corvana {

/// What a chat item is.
enum class ChatMessageType {
    Message = 0,
    Emoticon = 1,
    Level100 = 100,
    Level200,
    Level500,
    Level1000,
    Level1500,
    Level2000,
    Level2500,
    Level5000,
    Level10000,
    SupremeGear = 200,
    SupremePets,
    Marketplace = 300,
    PremiumMessage = 500,
    GetGift,
    FriendInvitation,
    ServerMaintenanceWork = 10000,
};

/// Whom a chat item goes to. MessageGlobal is an announcement to all.
enum class ServerMessageType { ChatGlobal, MessageGroupe, MessageIndividual, MessageGlobal };

/// One item on the chat socket or in a chat's history.
struct ChatData {
    int id = 0; ///< Given by the server.
    std::optional<UserData> user;
    QString message;             ///< The text, an emoticon's id, or the id of a sold offer.
    std::int64_t createTime = 0; ///< Unix seconds.
    QString recipientID;         ///< In a sold notice, the buyer.
    ChatMessageType msgType = ChatMessageType::Message;
    ServerMessageType type = ServerMessageType::ChatGlobal;

    static void Fields(auto& self, auto&& field)
    {
        field("id", self.id);
        field("user", self.user);
        field("message", self.message);
        field("createTime", self.createTime);
        field("recipientID", self.recipientID);
        field("msgType", self.msgType);
        field("type", self.type);
    }
};

} // namespace corvana
