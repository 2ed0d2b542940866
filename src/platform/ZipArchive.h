#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <stdexcept>

struct zip;

namespace corvana {

class ZipError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads a zip file. It writes nothing, and trusts nothing: an entry's path and size are whatever the archive says.
/// Every failure is a ZipError.
class ZipArchive {
public:
    struct Entry {
        QString Path;
        quint64 DeclaredSize = 0;

        bool IsFolder() const { return Path.endsWith('/'); }
    };

    explicit ZipArchive(const QString& path);

    qint64 Count() const;
    Entry At(qint64 index) const;
    /// Unpacks the entry piece by piece; `take` stops that by throwing.
    void Read(qint64 index, const std::function<void(const QByteArray&)>& take) const;

private:
    std::unique_ptr<zip, void (*)(zip*)> archive_;
};

} // namespace corvana
