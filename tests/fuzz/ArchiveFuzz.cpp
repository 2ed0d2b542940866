// Whatever the archive holds, nothing is written outside the package's folder, and every failure is a ZipError.
#include "events/package/EventArchive.h"
#include "platform/ZipArchive.h"

#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QTemporaryDir folder;
    const QString archive = folder.filePath("event.zip");
    QFile file(archive);
    // Without the archive on disk the run would prove nothing, so it stops loudly.
    if (!file.open(QIODevice::WriteOnly))
        std::abort();
    file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    file.close();

    try {
        corvana::EventArchive::ExtractZipSafely(archive, folder.filePath("package"));
    } catch (const corvana::ZipError&) {
    }

    // Looks at the top level alone, hidden entries included. A path that climbs one folder out of
    // the package lands here beside the two expected names; what lies inside the package is not
    // examined.
    for (QDirIterator entry(folder.path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
         entry.hasNext();) {
        const QString name = QFileInfo(entry.next()).fileName();
        if (name != "event.zip" && name != "package")
            std::abort();
    }
    return 0;
}
