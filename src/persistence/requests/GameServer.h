#pragma once

#include "base/Record.h"
#include "base/Task.h"
#include "persistence/requests/AnyCase.h"
#include "persistence/requests/Status.h"
#include "platform/Http.h"

namespace corvana {

/// Reads JSON text as a T. When it cannot, it says why in `error`, which stays empty for a blank text or null.
template <class T>
std::optional<T> ReadReply(const QString& text, QString& error)
{
    error.clear();
    const std::optional<Json> json = text.trimmed().isEmpty() ? Json() : Json::Parse(text, &error);
    if (!json || json->IsNull())
        return std::nullopt;
    std::optional<T> value = FromJson<T>(*json);
    if (!value)
        error = "A value has the wrong type.";
    return value;
}

/// ReadReply for the replies whose keys count in any case.
template <class T>
std::optional<T> ReadReplyInAnyCase(const QString& text, QString& error)
{
    const std::optional<Json> json = ReadReply<Json>(text, error);
    return json ? ReadReply<T>(Respelled<T>(*json).Write(), error) : std::nullopt;
}

/// A reply's envelope, and how it came about. Without a readable envelope the status is "error".
template <class T>
struct ServerReply : Status<T> {
    /// `http.Ok()` is false when the transfer failed.
    HttpReply http;
    /// The transfer succeeded and its body was the envelope.
    bool readable = false;
    /// Why a body could not be read; empty when it was blank or null.
    QString parseError;
};

/// Requests to the game server. Paths are relative to GameData.GameURL, and the time-out is 10 s unless changed.
///
///     const auto reply = co_await GameServer::Ask<int>(GameServer::PostAsPlayer("v1/Friend/CheckInvitations.php"));
///     if (reply.IsSuccess())
///         GameData.friendCount = reply.data;
///
/// For a reply without the envelope, use Http::Send and ReadReply.
namespace GameServer {

inline constexpr double TimeoutSeconds = 10;
inline constexpr double NoTimeout = 0;

HttpRequest Get(const QString& path);
HttpRequest Post(const QString& path);
/// A form whose first field is the player's "userID".
HttpRequest PostAsPlayer(const QString& path);

/// Whether the reply is the plain word "success", in any case and with any blanks around it.
bool SaysSuccess(const HttpReply& reply);

template <class T>
Task<ServerReply<T>> Ask(HttpRequest request)
{
    ServerReply<T> reply;
    reply.status = "error";
    reply.http = co_await Http::Send(std::move(request));
    if (!reply.http.Ok())
        co_return reply;
    if (std::optional<Status<T>> envelope = ReadReplyInAnyCase<Status<T>>(reply.http.Text(), reply.parseError)) {
        static_cast<Status<T>&>(reply) = std::move(*envelope);
        reply.readable = true;
    }
    co_return reply;
}

} // namespace GameServer

} // namespace corvana
