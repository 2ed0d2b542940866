#pragma once

#include "persistence/requests/GameServer.h"

namespace corvana {

/// Why a reply is of no use; empty when it arrived and was blank or JSON of the right shape.
template <class T>
QString FailureOf(const ServerReply<T>& reply)
{
    if (reply.http.Ok())
        return reply.parseError;
    return reply.http.Body.isEmpty() ? reply.http.Error : reply.http.Error + '\n' + reply.http.Text();
}

/// The log line for a reply that is no success.
template <class T>
QString ComplaintAbout(const ServerReply<T>& reply)
{
    if (const QString failure = FailureOf(reply); !failure.isEmpty())
        return "Critical error: " + failure;
    return reply.readable ? "Błąd: " + reply.message : "Nieprawidłowa odpowiedź serwera";
}

} // namespace corvana
