#include "server/BodySpool.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace corvana::server {

namespace {

/// A file in `folder` that has no name, or none for long; -1 when there can be none.
int OpenNameless(const QString& folder)
{
    const QByteArray path = QFile::encodeName(folder);
#ifdef O_TMPFILE
    const int descriptor = open(path.constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (descriptor >= 0 || (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL))
        return descriptor;
#endif
    // A file system that cannot make a file without a name: one that loses its name at once.
    QByteArray name = path + "/.incoming-XXXXXX";
    const int named = mkostemp(name.data(), O_CLOEXEC);
    if (named >= 0)
        unlink(name.constData());
    return named;
}

} // namespace

BodySpool::BodySpool(const QString& folder, qint64 placeBytes)
    : descriptor_(OpenNameless(folder)), placeBytes_(placeBytes)
{
    if (descriptor_ < 0) {
        throw std::runtime_error("Cannot keep large requests in " + folder.toStdString() + ": " + std::strerror(errno) +
                                 ".");
    }
}

BodySpool::~BodySpool()
{
    close(descriptor_);
}

BodySpool::Body BodySpool::Open()
{
    if (free_.empty())
        return Body(*this, places_++);
    const qint64 place = free_.back();
    free_.pop_back();
    return Body(*this, place);
}

void BodySpool::GiveBack(qint64 place, qint64 written)
{
#ifdef FALLOC_FL_PUNCH_HOLE
    if (written > 0)
        fallocate(descriptor_, FALLOC_FL_PUNCH_HOLE | FALLOC_FL_KEEP_SIZE, place * placeBytes_, written);
#else
    (void)written;
#endif
    free_.push_back(place);
}

BodySpool::Body::Body(Body&& other) noexcept
    : spool_(std::exchange(other.spool_, nullptr)), place_(other.place_), size_(other.size_)
{
}

BodySpool::Body::~Body()
{
    if (spool_)
        spool_->GiveBack(place_, size_);
}

bool BodySpool::Body::Append(const char* bytes, qsizetype size)
{
    if (size_ + size > spool_->placeBytes_)
        return false;
    const qint64 start = place_ * spool_->placeBytes_;
    while (size > 0) {
        const ssize_t written = pwrite(spool_->descriptor_, bytes, static_cast<size_t>(size), start + size_);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes += written;
        size -= written;
        size_ += written;
    }
    return true;
}

std::optional<QByteArray> BodySpool::Body::Read() const
{
    QByteArray bytes(size_, Qt::Uninitialized);
    const qint64 start = place_ * spool_->placeBytes_;
    for (qint64 done = 0; done < size_;) {
        const ssize_t read =
            pread(spool_->descriptor_, bytes.data() + done, static_cast<size_t>(size_ - done), start + done);
        if (read < 0 && errno == EINTR)
            continue;
        if (read <= 0)
            return std::nullopt;
        done += read;
    }
    return bytes;
}

} // namespace corvana::server
