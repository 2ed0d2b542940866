#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace corvana::server {

/// Large bodies as they arrive, kept in one file on disk rather than in memory, so that many that wait for their last
/// bytes cost the server disk that the request budget bounds, and almost none of its memory. Each body has a place of
/// its own in the file, as large as the largest body; the file has no name, so it goes with the server however the
/// server goes, and what a body has written is given back to the disk as soon as the body is done.
class BodySpool {
public:
    /// In `folder`, places of `placeBytes`. Throws std::runtime_error with a sentence for the person who started the
    /// server.
    BodySpool(const QString& folder, qint64 placeBytes);
    ~BodySpool();
    BodySpool(const BodySpool&) = delete;
    BodySpool& operator=(const BodySpool&) = delete;

    /// One body in its place, which it gives back when it goes.
    class Body {
    public:
        Body(Body&& other) noexcept;
        Body& operator=(Body&&) = delete;
        ~Body();

        /// False when the disk did not take them, or when they would not fit in the place.
        bool Append(const char* bytes, qsizetype size);
        /// All that has been appended; nothing when the disk fails to give it back.
        std::optional<QByteArray> Read() const;

    private:
        friend class BodySpool;
        Body(BodySpool& spool, qint64 place) : spool_(&spool), place_(place) {}

        BodySpool* spool_;
        qint64 place_;
        qint64 size_ = 0;
    };

    Body Open();

private:
    void GiveBack(qint64 place, qint64 written);

    int descriptor_ = -1;
    qint64 placeBytes_;
    std::vector<qint64> free_;
    qint64 places_ = 0;
};

} // namespace corvana::server
