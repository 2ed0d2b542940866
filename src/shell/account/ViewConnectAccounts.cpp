/*
 * Shows whether the account is linked, and turns one button into either linking or unlinking. The
 * work runs in SignInManager, whose OnChanged refreshes the panel's properties. Its verdict comes
 * back through OnReceiver, and an account owned by another player leads on to loading that
 * player's save.
 */
#include "shell/account/ViewConnectAccounts.h"

#include "base/Log.h"
#include "core/state/GameData.h"
#include "shell/look/UIManager.h"
#include "shell/panels/MessageBox.h"
#include "shell/sound/SoundManager.h"

namespace corvana {

void ViewConnectAccounts::Init()
{
    SignInManager& signIn = *SignInManager::Instance;
    signIn.OnChanged.Add(this, [this] { emit changed(); });
    // Only Exist needs an action here; the other verdicts show through OnChanged.
    signIn.OnReceiver.Set(this, [this](const LoginResult& result) {
        if (result.Status == LoginStatus::Exist)
            Reload(result.UserID);
    });
}

void ViewConnectAccounts::HandleGoogle()
{
    // Ignores clicks during a running step, so linking and unlinking cannot overlap.
    if (IsWaiting())
        return;
    SoundManager::Play(SoundManager::Click);
    LinkOrUnlink();
}

Task<> ViewConnectAccounts::LinkOrUnlink()
{
    SignInManager& signIn = *SignInManager::Instance;
    try {
        // The direction is chosen once, before any wait. The call stands inside the try, so errors
        // from its start and from the wait are both caught.
        const Task<> step = IsLinked() ? signIn.GoogleSingOut() : signIn.GoogleSignInClick();
        co_await step;
    } catch (const std::exception& error) {
        Log::Error(QString("Error during Google auth: %1").arg(error.what()));
        MessageBox::ShowError("Error", "Google Login - Connection failed");
    }
}

Task<> ViewConnectAccounts::Reload(QString userID)
{
    // Without an owner, or with the present player as owner, there is no other save to load.
    if (userID.trimmed().isEmpty() || userID == GameData.userID)
        co_return;
    // The switch goes on when this panel is closed, and the opener must still hear of it.
    const std::function<void()> onLoad = [onReload = OnReload]() mutable {
        Log::Info("Game Reload.");
        onReload();
    };
    const bool switched = co_await SignInManager::Instance->SwitchAccount(userID, onLoad);
    if (!switched)
        MessageBox::ShowErrorPhrase("InternetConnection.Message");
}

QString ViewConnectAccounts::LordName()
{
    return GameData.userName;
}

QString ViewConnectAccounts::LordPicture()
{
    return UIManager::Instance->GetLords(GameData.LordIconID);
}

} // namespace corvana
