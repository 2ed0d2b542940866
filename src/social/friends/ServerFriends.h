#pragma once

#include "base/Task.h"
#include "persistence/chat/UserData.h"

#include <functional>
#include <memory>
#include <vector>

namespace corvana {

struct HttpReply;

/// Asks the game server for friends, invitations and players' cards, and answers invitations.
class ServerFriends {
public:
    using Cards = std::vector<UserData>;
    using TakeCards = std::function<void(const Cards&)>;

    struct Response {
        Cards friends;
        Cards requests; ///< Those who wait for the player's answer.

        static void Fields(auto& self, auto&& field)
        {
            field("friends", self.friends);
            field("requests", self.requests);
        }
    };

    /// Owns one download, which ends with it.
    struct Download : QObject {
        bool ended = false;
    };

    /// Each of the two downloads replaces the one of its kind that is under way, and only logs a failure.
    void GetDataAsync(TakeCards friendsList, TakeCards requireList);
    void GetUserList(const std::vector<QString>& blockUser, TakeCards userData);
    /// Abandons both downloads.
    void Close();

    /// Answers that player's invitation with "accept" or "decline", whatever becomes of the caller. Gives whether the
    /// server confirmed.
    static Task<bool> SetAcceptDeclineAsync(QString receiverID, QString action);
    /// Refreshes the number of waiting invitations, and the badges that show it.
    static Task<> CheckInvitations();

    static void LogSendError(const HttpReply& reply);

private:
    std::unique_ptr<Download> activeRequestGetData;
    std::unique_ptr<Download> activeRequestGetUserList;
};

} // namespace corvana
