#pragma once

#include <QString>

namespace corvana {

/// One private letter.
struct PMMessageData {
    int id = 0;
    QString userID; ///< The sender of a letter in the inbox; the recipient of one being sent.
    QString userName;
    QString title;
    QString message;
    int createTime = 0; ///< Unix seconds.
    int imageID = 0;

    static void Fields(auto& self, auto&& field)
    {
        field("id", self.id);
        field("userID", self.userID);
        field("userName", self.userName);
        field("title", self.title);
        field("message", self.message);
        field("createTime", self.createTime);
        field("imageID", self.imageID);
    }
};

} // namespace corvana
