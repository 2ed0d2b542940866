#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

namespace corvana::server {

/// The fields of a query string or of a posted form, by name.
using Form = QHash<QString, QByteArray>;

Form ParseUrlEncoded(const QByteArray& text);

/// Refuses a body that is cut short or malformed. File names are dropped: no route may trust one.
Form ParseMultipart(const QByteArray& contentType, const QByteArray& body);

} // namespace corvana::server
