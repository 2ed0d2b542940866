#pragma once

#include "base/Json.h"

#include <QByteArray>
#include <QString>

#include <stdexcept>
#include <utility>
#include <vector>

namespace corvana::server {

/// What a route answers.
struct Reply {
    int Code = 200;
    QByteArray ContentType;
    QByteArray Body;
    std::vector<std::pair<QByteArray, QByteArray>> Headers;

    /// The envelope {"status":"success","message":"","data":...}; null data is left out.
    static Reply Success(const Json& data = {});
    /// The envelope with another status word, such as "exists". The request's changes are kept.
    static Reply Status(const QString& status, const QString& message = {}, int code = 200);
    /// JSON without the envelope.
    static Reply Bare(const Json& json, int code = 200);
    static Reply Text(const QString& text, int code = 200);
    static Reply Bytes(const QByteArray& bytes, const QByteArray& contentType = "application/octet-stream");
};

/// Thrown to turn a request down: its changes are undone and it is answered with a 4xx. A socket frame is dropped.
class Refusal : public std::runtime_error {
public:
    explicit Refusal(const QString& reason, int code = 400) : std::runtime_error(reason.toStdString()), Code(code) {}

    int Code;
};

inline void Require(bool condition, const QString& reason, int code = 400)
{
    if (!condition)
        throw Refusal(reason, code);
}

} // namespace corvana::server
