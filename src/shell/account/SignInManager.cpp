/*
 * Links the player to a platform account, undoes the link, and switches the game to another
 * player's save. Linking signs in on the device first and then asks the server, whose verdict goes
 * out through OnReceiver. If the account belongs to another player, the listener may call
 * SwitchAccount, which relies on the account id that the sign-in left in the member user. Each of
 * these steps holds a BusyScope, so that IsBusy stays true across all waits.
 */
#include "shell/account/SignInManager.h"

#include "base/Log.h"
#include "core/game/Game.h"
#include "core/state/GameData.h"
#include "persistence/avatars/DownloadImage.h"
#include "persistence/chat/ServerClient.h"
#include "persistence/requests/AskingAccount.h"
#include "persistence/requests/GameServer.h"
#include "persistence/save/GameSaveManager.h"
#include "platform/BuildSettings.h"
#include "platform/Settings.h"
#include "platform/Storage.h"
#include "platform/devices/Authentication.h"
#include "shell/look/UIManager.h"
#include "shell/panels/MessageBox.h"
#include "shell/panels/PanelManager.h"
#include "social/chat/LogicChatNew.h"
#include "social/profile/LordPanel.h"

namespace corvana {

namespace {

struct ResponseData {
    bool success = false;
    QString errors;
    QString userID;

    static void Fields(auto& self, auto&& field)
    {
        field("success", self.success);
        field("errors", self.errors);
        field("userID", self.userID);
    }
};

// Logs the reason and returns the default result, which has the status Error and no user.
LoginResult LoginFailure(const QString& reason)
{
    Log::Error("Error: " + reason);
    return {};
}

LoginResult ReadLoginReply(const HttpReply& reply)
{
    if (!reply.Ok())
        return LoginFailure("Network error: " + reply.Error);
    QString error;
    const std::optional<ResponseData> response = ReadReply<ResponseData>(reply.Text(), error);
    if (!response)
        return LoginFailure("Exception: " + error);
    // A success without a user id means the account is now linked to the asking player. A success
    // with the id "42" means it already belongs to player 42.
    if (response->success)
        return {response->userID.isEmpty() ? LoginStatus::Logged : LoginStatus::Exist, response->userID};
    if (response->errors.isEmpty())
        return LoginFailure("Unknown error.");
    Log::Warning("Google account request was rejected by server.");
    return LoginFailure(response->errors);
}

// The link is kept twice: in the game data, and in the settings, which are what IsLinked looks at.
void StoreLink(const QString& googleID)
{
    GameData.googleID = googleID;
    Settings::SetString(SignInManager::GoogleIdSetting, googleID);
}

/// They hold the previous player's things: a backpack left open would pay its packs to the new one.
void ClosePanelsUnderProfile()
{
    // Goes over a copy, because closing a panel may change the list. It stops at the profile
    // panel, which stays open with whatever follows it in the list.
    for (PanelOpen* panel : std::vector(PanelManager::Instance->opened)) {
        if (panel->ID == LordPanel::PanelID)
            return;
        panel->Close();
    }
}

/// What the device holds of a player outside the save.
void ForgetPreviousPlayer()
{
    Storage::Remove(Storage::DataPath(DownloadImage::IMAGE_FILENAME));
    UIManager::Instance->lordImage.clear();
    ServerClient::ItemIndividualQueue.clear();
    LogicChatNew::Self->counterIndividual = 0;
    // Called after the counter is reset, so that it works with zero.
    LogicChatNew::Self->UpdatStatus();
    GameData.friendCount = 0;
    GameData.marketCount = 0;
    PanelManager::Instance->CloseICannotDestroy();
    ClosePanelsUnderProfile();
}

} // namespace

/// Keeps the service busy for as long as it lives.
class SignInManager::BusyScope {
public:
    explicit BusyScope(SignInManager* manager) : manager_(manager) { Count(1); }
    ~BusyScope() { Count(-1); }
    Q_DISABLE_COPY_MOVE(BusyScope)

private:
    void Count(int change)
    {
        if (!manager_)
            return;
        // A count and not a flag, because steps overlap: a switch started from OnReceiver raises
        // it from 1 to 2 while the sign-in is still ending, and the service is free only when both
        // are done.
        manager_->steps_ += change;
        manager_->OnChanged();
    }

    // Becomes null if the service is destroyed while a step waits; the scope then leaves the count
    // alone.
    QPointer<SignInManager> manager_;
};

SignInManager::SignInManager()
{
    // SignIn refuses requests as long as its client id is empty, so this has to come before the
    // first one.
    SignIn::Configure(BuildSettings::WebClientId);
}

bool SignInManager::IsLinked()
{
    return Settings::HasKey(GoogleIdSetting);
}

Task<> SignInManager::GoogleSignInClick()
{
    const BusyScope busy(this);
    const AskingAccount account;
    // Kept in a member because SwitchAccount needs it after this coroutine has ended.
    user = co_await Authenticate();
    if (user.isEmpty())
        co_return;

    const LoginResult result = co_await FetchUserDataAsync(user, false);
    // A reply for a player who is no longer there is dropped: no link is stored and OnReceiver
    // stays silent.
    if (account.IsGone())
        co_return;
    if (result.Status != LoginStatus::Error)
        Log::Info("You have logged in!");
    // Also stores the link when the account turns out to belong to this same player. With another
    // owner it is stored only when the switch takes place.
    if (result.Status == LoginStatus::Logged || result.UserID == GameData.userID)
        StoreLink(user);
    OnReceiver(result);
}

// Works in two stages: the device sign-in yields a token, and Authentication turns that token into
// the user id. Callers need only test for an empty result, since the reasons are logged here.
Task<QString> SignInManager::Authenticate()
{
    using Ending = SignInResult::Ending;
    const SignInResult signIn = co_await SignIn::Request();
    if (signIn.End == Ending::Failed) {
        Log::Error("Error: " + signIn.Error);
        MessageBox::ShowError("Error", "Google sign-in failed");
        co_return QString();
    }
    if (signIn.End == Ending::Cancelled) {
        Log::Info("Google sign-in cancelled");
        co_return QString();
    }

    const AuthenticationResult auth = co_await Authentication::SignInWithCredential(signIn.IdToken);
    if (auth.End == Ending::Cancelled)
        Log::Info("Task canceled.");
    else if (auth.End == Ending::Failed)
        Log::Error("The credential sign-in failed: " + auth.Error);
    else if (auth.UserId.isEmpty())
        Log::Error("user.UserId is null or empty.");
    co_return auth.UserId;
}

Task<> SignInManager::GoogleSingOut()
{
    const BusyScope busy(this);
    // After a crash the save can be older than the link, which could then never be undone.
    const QString googleID = GameData.googleID.isEmpty() ? Settings::GetString(GoogleIdSetting) : GameData.googleID;
    LoginResult result = co_await FetchUserDataAsync(googleID, true);
    if (result.Status != LoginStatus::Error) {
        Authentication::SignOut();
        SignIn::SignOut();
        Log::Info("You have logged out.");
        GameData.googleID = "";
        Settings::DeleteKey(GoogleIdSetting);
        // A successful reply can read as Logged or Exist. Passing Exist on would make the listener
        // start a switch, so the result is replaced.
        result = {LoginStatus::NotLogged, {}};
    }
    OnReceiver(result);
}

// Serves both directions, with `logout` telling the server which one is meant. The id is taken by
// value because the coroutine outlives the call.
Task<LoginResult> SignInManager::FetchUserDataAsync(QString googleID, bool logout)
{
    Log::Info("FetchUserDataAsync Start.");
    HttpRequest request = GameServer::PostAsPlayer("v1/Login/GoogleUserCheck.php");
    request.Field("googleID", googleID).Field("logout", logout).Timeout(GameServer::NoTimeout);
    if (!Authentication::CurrentUser().isEmpty()) {
        // The token is an addition: without it the request is still sent, and the server decides.
        const std::optional<QString> idToken = co_await Authentication::IdToken();
        if (idToken)
            request.Field("idToken", *idToken);
        else
            Log::Warning("The id token was not obtained.");
    }
    const HttpReply reply = co_await Http::Send(request);
    co_return ReadLoginReply(reply);
}

Task<bool> SignInManager::SwitchAccount(QString userID, std::function<void()> onLoad)
{
    const BusyScope busy(this);
    // Handed to the loader and not run here, so that a failed load leaves the link and the old
    // player's things alone. The old state is cleared before the new game is set up, and the
    // caller hears of it last.
    const std::function<void()> adopt = [this, onLoad] {
        StoreLink(user);
        ForgetPreviousPlayer();
        Game::Instance->InitAfterAccountSwitch();
        onLoad();
    };
    co_return co_await GameSaveManager::Instance->LoadOtherAccountAsync(userID, adopt);
}

} // namespace corvana
