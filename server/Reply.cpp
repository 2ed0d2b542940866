/*
 * Turns JSON, text or bytes into a finished Reply: Success() and Status() build an envelope and
 * hand it to Bare(), which writes it as UTF-8. None of them sets a header.
 */
#include "server/Reply.h"

namespace corvana::server {

Reply Reply::Success(const Json& data)
{
    Json envelope = Json::Object({{"status", "success"}, {"message", ""}});
    if (!data.IsNull())
        envelope.Set("data", data);
    return Bare(envelope);
}

Reply Reply::Status(const QString& status, const QString& message, int code)
{
    // A message left out is a null QString; it goes out as "", as in Success().
    return Bare(Json::Object({{"status", status}, {"message", message.isNull() ? "" : message}}), code);
}

Reply Reply::Bare(const Json& json, int code)
{
    return {code, "application/json", json.WriteUtf8(), {}};
}

Reply Reply::Text(const QString& text, int code)
{
    return {code, "text/plain; charset=utf-8", text.toUtf8(), {}};
}

Reply Reply::Bytes(const QByteArray& bytes, const QByteArray& contentType)
{
    return {200, contentType, bytes, {}};
}

} // namespace corvana::server
