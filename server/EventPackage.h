#pragma once

#include "server/Reply.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace corvana::server {

/// The package of the server event that games download: the file event.zip of the data folder, if there is one.
/// Every game asks for its name as it starts, so the file is read and named once, and again only when it has changed.
class EventPackage {
public:
    explicit EventPackage(QString file) : file_(std::move(file)) {}

    /// The package, named after its bytes; answers for the same file share them. Throws a Refusal with 404 when there
    /// is no file.
    Reply Current();

private:
    /// What moves when the file is written to or another is put in its place, seen without reading it. Its change
    /// time, unlike its modification time, cannot be set back.
    struct FileState {
        qint64 Device = 0;
        qint64 Inode = 0;
        qint64 Size = 0;
        qint64 ModifiedNs = 0;
        qint64 ChangedNs = 0;

        bool operator==(const FileState&) const = default;
    };

    static std::optional<FileState> StateOf(const QString& file);

    QString file_;
    /// Empty while nothing has been read, or while what was read may be out of date.
    std::optional<FileState> read_;
    QByteArray bytes_;
    QByteArray disposition_;
};

} // namespace corvana::server
