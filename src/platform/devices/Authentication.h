#pragma once

#include "platform/devices/SignIn.h"

#include <optional>

namespace corvana {

struct AuthenticationResult {
    SignInResult::Ending End = SignInResult::Ending::Failed;
    QString UserId; ///< The same for one identity on every installation.
    QString Error;
};

/// Stands in for an authentication service, which turns a sign-in into a lasting user. It proves no identity.
/// Every answer comes on a later frame.
class Authentication {
public:
    enum class Outcome { Success, Cancelled, Fails, EmptyUser, TokenFails };

    static Task<AuthenticationResult> SignInWithCredential(const QString& idToken);
    /// The user's id, kept between runs; empty when nobody is signed in.
    static QString CurrentUser();
    /// The current user's token, or none when it cannot be had. Never log it.
    static Task<std::optional<QString>> IdToken();
    static void SignOut();

    static void SetOutcome(Outcome outcome);
};

} // namespace corvana
