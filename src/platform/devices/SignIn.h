#pragma once

#include "base/Callback.h"
#include "base/Task.h"

#include <QStringList>

namespace corvana {

struct SignInResult {
    enum class Ending { Success, Cancelled, Failed };

    Ending End = Ending::Failed;
    QString IdToken; ///< Never log it.
    QString Error;
};

/// Stands in for the sign-in to a phone's platform account. An account is only a name, which gives the same identity
/// on every installation whatever its case; there is no password. Every answer comes on a later frame.
class SignIn {
public:
    /// What happens to the next request. Only with Chooser does the player see anything.
    enum class Outcome { Chooser, Chosen, Cancelled, Fails };

    static void Configure(const QString& webClientId);
    /// Lets the player choose an account.
    static Task<SignInResult> Request();
    static void SignOut();

    /// For the chooser. The names are those used on this installation, the latest first; a blank one cancels.
    static bool IsChooserShown();
    static QStringList KnownAccounts();
    static QString CurrentAccount();
    static void Choose(const QString& name);
    static Callback<>& OnChooserChanged();

    /// `name` is the account that Chosen picks.
    static void SetOutcome(Outcome outcome, const QString& name = {});
};

} // namespace corvana
