#pragma once

#include <QByteArray>
#include <QUrl>

#include <utility>
#include <vector>

namespace corvana::server {

/// A whole request as a client sent it, once its body has arrived.
struct HttpMessage {
    QByteArray Method;
    QUrl Url;
    std::vector<std::pair<QByteArray, QByteArray>> Headers;
    QByteArray Body;

    /// The first value of the header, whatever the case of its name; empty when there is none.
    QByteArray Header(QByteArrayView name) const
    {
        for (const auto& [key, value] : Headers) {
            if (key.compare(name, Qt::CaseInsensitive) == 0)
                return value;
        }
        return {};
    }
};

} // namespace corvana::server
