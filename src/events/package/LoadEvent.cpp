/*
 * Brings the event package on disk up to date and publishes its contents in GameData. The first
 * game load triggers CheckAndLoadEvent, which asks the server for the package's file name,
 * downloads the package if that name differs from the stored one, and then reads data.json from
 * disk. Apply fills the event fields and shows the ViewEvent button while the event has not ended.
 */
#include "events/package/LoadEvent.h"

#include "base/Log.h"
#include "core/state/GameData.h"
#include "events/package/EventArchive.h"
#include "events/package/ViewEvent.h"
#include "persistence/requests/GameServer.h"
#include "persistence/save/GameSaveManager.h"
#include "platform/Clock.h"
#include "platform/Pictures.h"
#include "platform/Settings.h"
#include "platform/Storage.h"
#include "platform/ZipArchive.h"

#include <QDir>
#include <QRegularExpression>

namespace corvana {

namespace {

constexpr char ServerUrl[] = "v1/Event/Get.php";
constexpr char FilenameSetting[] = "LastEventFilename";

/// The name of the picture; empty when the package has none.
QString LoadSpriteFromDevice(const QString& file)
{
    const std::optional<QByteArray> bytes = Storage::Read(Storage::DataPath(file));
    return bytes ? Pictures::Add(Pictures::Decode(*bytes)) : QString();
}

// Throws ZipError when storing or unpacking fails. The archive is written before the old folder
// goes, so a failed write leaves the old package in place.
void ReplacePackage(const QByteArray& zip)
{
    const QString archive = Storage::DataPath("event.zip");
    const QString folder = Storage::DataPath("EventData");
    if (!Storage::Write(archive, zip))
        throw ZipError("The archive cannot be stored.");
    // Without this, files that the new package lacks would stay behind from the old one.
    QDir(folder).removeRecursively();
    EventArchive::ExtractZipSafely(archive, folder);
    Storage::Remove(archive);
}

} // namespace

LoadEvent::LoadEvent()
{
    GameSaveManager::Instance->onLoadGame.Add(this, [this] {
        // Unsubscribes first, so that only the first load starts a check.
        GameSaveManager::Instance->onLoadGame.Remove(this);
        CheckAndLoadEvent();
    });
}

Task<> LoadEvent::CheckAndLoadEvent()
{
    // Awaited before the read, so that a new package is already unpacked when its description is
    // needed.
    co_await CheckServerForNewEvent();
    const std::optional<QByteArray> description = Storage::Read(Storage::DataPath(LocalFilePath));
    if (!description)
        co_return;

    QString error;
    const std::optional<EventData> event = ReadReply<EventData>(QString::fromUtf8(*description), error);
    if (!event)
        Log::Error("Błąd podczas ładowania wydarzenia: " + error);
    else if (event->Version <= 0)
        Log::Error("Niewłaściwa wersja gry, ściągnij nowszą wersję");
    else
        Apply(*event);
}

// Fills GameData even for an event that is over; only the button depends on the time. The end must
// be set before Show, because ViewEvent formats its countdown from it.
void LoadEvent::Apply(const EventData& event)
{
    GameData.eventStart = DateTime::FromUnixSeconds(event.StartEvent);
    // A Duration of 48 puts the end 172,800 seconds after the start.
    GameData.eventEnd = GameData.eventStart.AddHours(event.Duration);
    GameData.eventLogo = LoadSpriteFromDevice("EventData/eventLogo.jpg");
    GameData.eventMonster = LoadSpriteFromDevice("EventData/eventMonster.png");
    GameData.eventTitle = GetLocalizedText(event.Title, GameData.Language);
    GameData.eventDesc = GetLocalizedText(event.Description, GameData.Language);

    const bool over = Clock::UtcNow() > GameData.eventEnd;
    Log::Info(over ? "Wydarzenie zakończone." : "Wydarzenie aktywne.");
    if (!over)
        ViewEvent::Instance->Show(LoadSpriteFromDevice("EventData/eventIcon.png"));
}

Task<> LoadEvent::CheckServerForNewEvent()
{
    const QString filename = co_await GetServerEventFilename();
    if (filename.isEmpty())
        co_return;
    // Names are only tested for equality, so any other name counts as a new event.
    if (filename == Settings::GetString(FilenameSetting)) {
        Log::Info("Brak nowszych wydarzeń na serwerze.");
        co_return;
    }
    Log::Info("Wykryto nowe wydarzenie: " + filename);
    co_await DownloadAndExtractEvent(filename);
}

// Sends a HEAD request, which fetches the name without the package. A failed request and a header
// without a file name both give an empty string.
Task<QString> LoadEvent::GetServerEventFilename()
{
    // From attachment; filename="event7.zip" this captures event7.zip, with or without the quotes.
    static const QRegularExpression named(R"re(filename="*(.*?)"*\z)re");
    const HttpRequest request = HttpRequest::Head(GameData.GameURL + ServerUrl);
    const HttpReply reply = co_await Http::Send(request);
    co_return reply.Ok() ? named.match(reply.Header("Content-Disposition")).captured(1) : QString();
}

Task<> LoadEvent::DownloadAndExtractEvent(QString filename)
{
    // The cap on the reply is twice the limit for unpacked data, so 64 MiB.
    const HttpRequest request =
        GameServer::Get(ServerUrl).Timeout(GameServer::NoTimeout).MaxReplyBytes(2 * EventArchive::MaxBytes);
    const HttpReply reply = co_await Http::Send(request);
    if (!reply.Ok()) {
        Log::Error("Błąd pobierania: " + reply.Error);
        co_return;
    }
    try {
        ReplacePackage(reply.Body);
        // Stored only after the package has been unpacked, so a failed update is tried again at
        // the next check.
        Settings::SetString(FilenameSetting, filename);
        Log::Info("Pomyślnie zaktualizowano wydarzenie");
    } catch (const ZipError& error) {
        Log::Error(QString("Błąd podczas przetwarzania wydarzenia: ") + error.what());
    }
}

// Searches the maps in order, and the first that has the language wins. With one map for en and a
// second for pl, pl is found in the second.
QString LoadEvent::GetLocalizedText(const EventData::Translations& texts, const QString& language)
{
    for (const std::map<QString, QString>& translations : texts) {
        if (const auto found = translations.find(language); found != translations.end())
            return found->second;
    }
    return "Translation not found";
}

} // namespace corvana
