#pragma once

#include "base/Callback.h"
#include "base/Service.h"
#include "base/Task.h"

#include <QObject>

#include <functional>

namespace corvana {

enum class LoginStatus { Error, Logged, NotLogged, Exist };

struct LoginResult {
    LoginStatus Status = LoginStatus::Error;
    /// With Exist, the player to whom the platform account belongs.
    QString UserID;
};

/// Links the player to a platform account, unlinks them, and switches to the player who owns one. It is a service
/// because the server acts on these requests whether or not the linking panel is still there.
class SignInManager : public QObject, public Service<SignInManager> {
public:
    static constexpr char GoogleIdSetting[] = "GoogleID";

    SignInManager();

    /// Gets the server's verdict; nothing comes when the sign-in itself fails or is cancelled.
    Callback<LoginResult> OnReceiver;
    /// IsLinked or IsBusy may have changed.
    Callback<> OnChanged;

    static bool IsLinked();
    bool IsBusy() const { return steps_ > 0; }

    Task<> GoogleSignInClick();
    Task<> GoogleSingOut();
    /// Replaces the running game with the save of the player who owns the account just signed in to. No save starts
    /// meanwhile, and after a failure all is as before. `onLoad` runs once the new game is ready.
    Task<bool> SwitchAccount(QString userID, std::function<void()> onLoad);

private:
    class BusyScope;

    /// The platform account's id; empty when the player did not get that far.
    Task<QString> Authenticate();
    Task<LoginResult> FetchUserDataAsync(QString googleID, bool logout);

    QString user;
    int steps_ = 0;
};

} // namespace corvana
