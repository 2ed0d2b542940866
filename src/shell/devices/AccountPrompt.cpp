/*
 * Shows the sign-in service's chooser to the template and passes the picked or typed name back.
 */
#include "shell/devices/AccountPrompt.h"

#include "platform/devices/SignIn.h"
#include "shell/sound/SoundManager.h"

namespace corvana {

AccountPrompt::AccountPrompt(QObject* parent) : QObject(parent)
{
    SignIn::OnChooserChanged().Add(this, [this] {
        // Refilled only while the chooser is shown; closing it keeps the last values.
        if (IsShown()) {
            accounts_ = SignIn::KnownAccounts();
            name_ = SignIn::CurrentAccount();
            emit accountsChanged();
        }
        emit changed();
    });
}

bool AccountPrompt::IsShown() const
{
    return SignIn::IsChooserShown();
}

void AccountPrompt::Pick(const QString& account)
{
    SoundManager::Play(SoundManager::Click);
    SignIn::Choose(account);
}

void AccountPrompt::Confirm()
{
    // A name of nothing but spaces is ignored.
    if (HasName())
        Pick(name_);
}

} // namespace corvana
