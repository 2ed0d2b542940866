#pragma once

#include "server/Request.h"

#include <limits>

/// How every long list is cut into pages.
namespace corvana::server::Paging {

/// The game moves its offset by this much after each page, however many rows it got.
inline constexpr int Size = 20;

inline int Offset(const Request& request)
{
    return request.Int("offset", 0);
}

/// A page of a chat holds the ids below this one. The game asks for the newest page with -1.
inline qint64 Cursor(const Request& request, const QString& name)
{
    const qint64 cursor = request.Long(name, -1);
    return cursor == -1 ? std::numeric_limits<qint64>::max() : cursor;
}

} // namespace corvana::server::Paging
