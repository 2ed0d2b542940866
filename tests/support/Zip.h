#pragma once

#include <QByteArray>

#include <optional>
#include <vector>

namespace corvana {

struct ZipEntry {
    QByteArray path;
    QByteArray content = {};
    std::optional<quint32> declaredSize = {};
};

/// Written by hand, since no library makes an archive that lies.
QByteArray Zip(const std::vector<ZipEntry>& entries);

} // namespace corvana
