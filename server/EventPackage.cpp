#include "server/EventPackage.h"

#include <QCryptographicHash>
#include <QFile>

#include <sys/stat.h>

namespace corvana::server {

namespace {

qint64 Nanoseconds(const timespec& time)
{
    return qint64(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

} // namespace

Reply EventPackage::Current()
{
    const std::optional<FileState> state = StateOf(file_);
    if (!state || state != read_) {
        read_.reset();
        bytes_.clear();
        disposition_.clear();
        QFile file(file_);
        Require(state && file.open(QIODevice::ReadOnly), "There is no event.", 404);
        bytes_ = file.readAll();
        // A game downloads the package again only when its name has changed.
        const QByteArray digest = QCryptographicHash::hash(bytes_, QCryptographicHash::Sha256).toHex().first(16);
        disposition_ = "attachment; filename=\"event-" + digest + ".zip\"";
        // A file that changed while it was read is read again for the next request.
        if (StateOf(file_) == state)
            read_ = state;
    }
    Reply reply = Reply::Bytes(bytes_, "application/zip");
    reply.Headers.emplace_back("Content-Disposition", disposition_);
    return reply;
}

std::optional<EventPackage::FileState> EventPackage::StateOf(const QString& file)
{
    struct stat status {};
    if (stat(QFile::encodeName(file).constData(), &status) != 0)
        return std::nullopt;
    return FileState{.Device = qint64(status.st_dev),
                     .Inode = qint64(status.st_ino),
                     .Size = qint64(status.st_size),
                     .ModifiedNs = Nanoseconds(status.st_mtim),
                     .ChangedNs = Nanoseconds(status.st_ctim)};
}

} // namespace corvana::server
