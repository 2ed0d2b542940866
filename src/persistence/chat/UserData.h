#pragma once

#include "social/profile/Gender.h"

#include <QString>

#include <optional>

namespace corvana {

/// A player's public card, as it travels in chat items and friend lists.
struct UserData {
    QString userID;
    QString googlePlay;
    QString userName;
    Gender gender = Gender::Male;
    int flag = 0;
    int image = 0; ///< The lord icon; from 1000 on, the player's own photo.
    int level = 0;
    std::optional<int> lastOnline; ///< Seconds ago. Only the server sets it.

    static void Fields(auto& self, auto&& field)
    {
        field("userID", self.userID);
        field("googlePlay", self.googlePlay);
        field("userName", self.userName);
        field("gender", self.gender);
        field("flag", self.flag);
        field("image", self.image);
        field("level", self.level);
        field("lastOnline", self.lastOnline);
    }
};

} // namespace corvana
