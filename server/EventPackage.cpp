#include "server/EventPackage.h"

#include <QCryptographicHash>
#include <QFile>

namespace corvana::server {

Reply EventPackage::Current()
{
    QFile file(file_);
    Require(file.open(QIODevice::ReadOnly), "There is no event.", 404);
    Reply reply = Reply::Bytes(file.readAll(), "application/zip");
    // A game downloads the package again only when its name has changed.
    const QByteArray digest = QCryptographicHash::hash(reply.Body, QCryptographicHash::Sha256).toHex().first(16);
    reply.Headers.emplace_back("Content-Disposition", "attachment; filename=\"event-" + digest + ".zip\"");
    return reply;
}

} // namespace corvana::server
