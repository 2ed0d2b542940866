/*
 * Plays a sign-in service in which a name alone makes an identity. Request gets the name from the
 * chooser or from a preset, remembers it on this installation, and derives the token from it. The
 * chooser is a pending answer in the shared state: Ask opens it and Choose finishes it. Configure
 * must have given a non-empty client id first, or each request fails.
 */
#include "platform/devices/SignIn.h"

#include "platform/Clock.h"
#include "platform/Crypto.h"
#include "platform/Platform.h"
#include "platform/Storage.h"

#include <optional>

namespace corvana {
namespace {

QString AccountNamesFile()
{
    return Storage::DataPath("sign-in-accounts");
}

// Puts the name in front and drops an older spelling of it. From Anna, Ben, Cleo, the name "ben"
// gives ben, Anna, Cleo, and "Dan" gives Dan, Anna, Ben.
void RememberAccountName(const QString& name)
{
    constexpr int MostRemembered = 3;
    QStringList names = SignIn::KnownAccounts();
    names.removeIf([&](const QString& known) { return known.toCaseFolded() == name.toCaseFolded(); });
    names.prepend(name);
    Storage::Write(AccountNamesFile(), names.mid(0, MostRemembered).join('\n').toUtf8());
}

struct SignInState : QObject {
    SignIn::Outcome Outcome = SignIn::Outcome::Chooser;
    QString PresetName;
    QString WebClientId;
    QString Account;
    std::optional<TaskSource<QString>> Chooser;
    Callback<> OnChooserChanged;

    Task<SignInResult> Request()
    {
        co_await Clock::Delay(0);
        SignInResult result;
        // End is left at its default, Failed. A request made while the chooser is open fails too,
        // and the first one goes on waiting.
        if (Outcome == SignIn::Outcome::Fails || WebClientId.isEmpty() || Chooser) {
            result.Error = "The sign-in service is not available.";
            co_return result;
        }

        // With Cancelled the name stays empty and takes the same way out as a blank choice.
        QString name = Outcome == SignIn::Outcome::Chosen ? PresetName : QString();
        if (Outcome == SignIn::Outcome::Chooser)
            name = co_await Ask();
        if (name.isEmpty()) {
            result.End = SignInResult::Ending::Cancelled;
            co_return result;
        }

        Account = name;
        RememberAccountName(name);
        result.End = SignInResult::Ending::Success;
        // Case is folded before hashing, so "Anna" and "anna" give one token, while Account keeps
        // the spelling that was entered.
        result.IdToken = Crypto::Sha256(name.toCaseFolded().toUtf8()).toHex();
        co_return result;
    }

    Task<QString> Ask()
    {
        const Task<QString> answer = Chooser.emplace().Result();
        OnChooserChanged();
        return answer;
    }
};

SignInState& SignInService()
{
    return Platform::State<SignInState>();
}

} // namespace

void SignIn::Configure(const QString& webClientId)
{
    SignInService().WebClientId = webClientId;
}

Task<SignInResult> SignIn::Request()
{
    return SignInService().Request();
}

void SignIn::SignOut()
{
    SignInService().Account.clear();
}

bool SignIn::IsChooserShown()
{
    return SignInService().Chooser.has_value();
}

QStringList SignIn::KnownAccounts()
{
    // A file that cannot be read counts as an empty list.
    return QString::fromUtf8(Storage::Read(AccountNamesFile()).value_or(QByteArray())).split('\n', Qt::SkipEmptyParts);
}

QString SignIn::CurrentAccount()
{
    return SignInService().Account;
}

void SignIn::Choose(const QString& name)
{
    if (const auto chooser = std::exchange(SignInService().Chooser, std::nullopt)) {
        // Line breaks become spaces here, so a chosen name stays one line in the accounts file. A
        // name of blanks becomes empty, which cancels.
        const QString chosen = name.simplified();
        SignInService().OnChooserChanged();
        chooser->Finish(chosen);
    }
}

Callback<>& SignIn::OnChooserChanged()
{
    return SignInService().OnChooserChanged;
}

void SignIn::SetOutcome(Outcome outcome, const QString& name)
{
    SignInService().Outcome = outcome;
    SignInService().PresetName = name;
}

} // namespace corvana
