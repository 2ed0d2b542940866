/*
 * Asks the server to delete the player's account and, once it reports success, erases the
 * account's traces from this device and lets the game quit. Saving is held from before the request
 * is sent until the end, so the save file cannot change in between. On a failure nothing on the
 * device is touched.
 */
#include "shell/account/AccountDeletion.h"

#include "base/Log.h"
#include "core/state/GameData.h"
#include "persistence/avatars/DownloadImage.h"
#include "persistence/requests/GameServer.h"
#include "persistence/save/GameSaveManager.h"
#include "platform/Lifecycle.h"
#include "platform/SaveFile.h"
#include "platform/Settings.h"
#include "platform/Storage.h"
#include "platform/devices/Authentication.h"
#include "shell/panels/MessageBox.h"

namespace corvana {

namespace {

void EraseAccountFromDevice()
{
    Settings::DeleteAll();
    Storage::Remove(SaveFile::FilePath());
    Storage::Remove(Storage::DataPath(DownloadImage::IMAGE_FILENAME));
    Authentication::SignOut();
    SignIn::SignOut();
}

} // namespace

Task<> AccountDeletion::Delete()
{
    // Only the account for which the player pressed the button may go, even if a switch ends during the wait.
    const HttpRequest request = GameServer::PostAsPlayer("v1/Setting/DeleteAccount.php");
    GameSaveManager& saves = *GameSaveManager::Instance;
    // A save that overlapped the request would bring the account back.
    const Semaphore::Slot slot = co_await saves.HoldSaves();
    // The wait for the slot may have been long: an earlier deletion may have stopped the saves, or
    // another player may have been loaded, whose id no longer matches the one in the request.
    if (saves.HasStopped() || request.Value("userID") != GameData.userID)
        co_return;

    const auto reply = co_await GameServer::Ask<QString>(request);
    if (!reply.http.Ok()) {
        Log::Error(QString("Błąd podczas wysyłania danych: %1 Kod odpowiedzi: %2")
                       .arg(reply.http.Error, QString::number(reply.http.Status)));
    } else if (!reply.readable) {
        Log::Error("The reply to the account deletion cannot be read. " + reply.parseError);
    } else if (!reply.IsSuccess()) {
        MessageBox::ShowErrorPhrase("Lord.ErrorDelete");
    } else {
        // Saving stops before the erasing, because the slot is given back when this coroutine ends
        // and a later save would write the file again.
        saves.Stop();
        EraseAccountFromDevice();
        // Set before the box is shown, so that a click on it finds the quit in place.
        MessageBox::onClick.Set(this, &Lifecycle::RequestQuit);
        MessageBox::ShowInfoPhrase("Lord.SuccessDelete");
    }
}

} // namespace corvana
