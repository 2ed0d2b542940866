/*
 * Imitates an authentication service whose only lasting state is a file with the user's id.
 * Signing in derives the id from the credential and writes the file, CurrentUser() reads it anew
 * on each call, and SignOut() removes it. The chosen outcome lives in the shared
 * AuthenticationState and bends the answers of the two coroutines.
 */
#include "platform/devices/Authentication.h"

#include "base/IdToken.h"
#include "platform/Clock.h"
#include "platform/Crypto.h"
#include "platform/Platform.h"
#include "platform/Storage.h"

namespace corvana {
namespace {

QString AuthenticatedUserFile()
{
    return Storage::DataPath("authenticated-user");
}

struct AuthenticationState : QObject {
    Authentication::Outcome Outcome = Authentication::Outcome::Success;

    // Takes its text by value, because the coroutine still needs it after the wait, when a
    // caller's string may be gone.
    Task<AuthenticationResult> SignInWithCredential(QString idToken)
    {
        constexpr int UserIdLength = 28;
        co_await Clock::Delay(0);
        AuthenticationResult result;
        // End keeps its default, Failed. An empty token fails whatever the outcome, even with
        // Cancelled.
        if (Outcome == Authentication::Outcome::Fails || idToken.isEmpty()) {
            result.Error = "The credential was not accepted.";
        } else if (Outcome == Authentication::Outcome::Cancelled) {
            result.End = SignInResult::Ending::Cancelled;
        } else {
            result.End = SignInResult::Ending::Success;
            // The same token gives the same id: the first 28 of the 64 hex digits of its SHA-256.
            // With EmptyUser the sign-in succeeds but stores an empty id, which replaces an
            // earlier user and reads as nobody signed in.
            if (Outcome != Authentication::Outcome::EmptyUser)
                result.UserId = Crypto::Sha256(idToken.toUtf8()).toHex().left(UserIdLength);
            Storage::Write(AuthenticatedUserFile(), result.UserId.toUtf8());
        }
        co_return result;
    }

    Task<std::optional<QString>> IdToken()
    {
        co_await Clock::Delay(0);
        // Read after the wait, so a sign-out during it yields no token.
        const QString user = Authentication::CurrentUser();
        if (Outcome == Authentication::Outcome::TokenFails || user.isEmpty())
            co_return std::nullopt;
        co_return StandInIdToken(user);
    }
};

AuthenticationState& AuthenticationService()
{
    return Platform::State<AuthenticationState>();
}

} // namespace

Task<AuthenticationResult> Authentication::SignInWithCredential(const QString& idToken)
{
    return AuthenticationService().SignInWithCredential(idToken);
}

QString Authentication::CurrentUser()
{
    // A file that cannot be read counts as nobody signed in.
    return QString::fromUtf8(Storage::Read(AuthenticatedUserFile()).value_or(QByteArray()));
}

Task<std::optional<QString>> Authentication::IdToken()
{
    return AuthenticationService().IdToken();
}

void Authentication::SignOut()
{
    Storage::Remove(AuthenticatedUserFile());
}

void Authentication::SetOutcome(Outcome outcome)
{
    AuthenticationService().Outcome = outcome;
}

} // namespace corvana
