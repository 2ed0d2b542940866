#pragma once

#include <QString>

namespace corvana {

/// Remembers who is playing when a request leaves. The player may sign in to another account or delete this one before
/// the reply comes, and the reply is then dropped, as it would be by a quit.
class AskingAccount {
public:
    AskingAccount();

    bool IsGone() const;

private:
    QString userID_;
};

} // namespace corvana
