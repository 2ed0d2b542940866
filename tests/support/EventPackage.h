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

/// The files of a server event that starts now and lasts 72 hours.
std::vector<ZipEntry> EventPackage(int version = 1);

} // namespace corvana
