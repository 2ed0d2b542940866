#pragma once

#include "base/Service.h"
#include "base/Task.h"
#include "events/package/EventData.h"

#include <QObject>

namespace corvana {

/// Keeps a copy of the package that describes the server's event, and reads it into GameData once the game has loaded.
class LoadEvent : public QObject, public Service<LoadEvent> {
public:
    static constexpr char LocalFilePath[] = "EventData/data.json";

    LoadEvent();

    /// Without an answer from the server, the package that is already on disk is read.
    Task<> CheckAndLoadEvent();

    static QString GetLocalizedText(const EventData::Translations& texts, const QString& language);

private:
    Task<> CheckServerForNewEvent();
    /// Empty when the server has no event.
    Task<QString> GetServerEventFilename();
    Task<> DownloadAndExtractEvent(QString filename);
    static void Apply(const EventData& event);
};

} // namespace corvana
