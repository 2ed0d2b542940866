#pragma once

#include "base/Json.h"

namespace corvana::server {

/// One frame of the chat socket as the server sends it.
struct ChatItem {
    enum Channel { Global = 0, Private = 2, Announcement = 3 };
    enum Kind {
        Text = 0,
        Emoticon = 1,
        FirstMilestone = 100,
        LastMilestone = 108,
        SoldNotice = 300,
        FriendInvitation = 502,
        Maintenance = 10000
    };

    qint64 id = 0;
    Json user;
    QString message;
    qint64 createTime = 0;
    QString recipientID;
    int msgType = Text;
    int type = Global;

    /// For ToJson() of base/Record.h.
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

} // namespace corvana::server
