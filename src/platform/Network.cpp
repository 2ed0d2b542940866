/*
 * Answers whether a connection is worth trying and which certificates it should trust. One flag in
 * the platform's state overrides the other tests; without it, a server on this machine or a
 * running link with an address is enough. Nothing is sent to find out, so a positive answer does
 * not promise that the server replies.
 */
#include "platform/Network.h"

#include "platform/BuildSettings.h"
#include "platform/Platform.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QNetworkInterface>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QUrl>

#include <algorithm>

namespace corvana {
namespace {

struct NetworkState {
    bool SwitchedOff = false;
};

bool HasOutsideLink()
{
    return std::ranges::any_of(QNetworkInterface::allInterfaces(), [](const QNetworkInterface& link) {
        return link.flags().testFlag(QNetworkInterface::IsRunning) &&
               !link.flags().testFlag(QNetworkInterface::IsLoopBack) && !link.addressEntries().isEmpty();
    });
}

} // namespace

bool Network::IsReachable()
{
    if (IsSwitchedOff())
        return false;
    return IsLoopback(QUrl(QString("https://") + BuildSettings::ServerHost)) || HasOutsideLink();
}

void Network::SetReachable(bool reachable)
{
    Platform::State<NetworkState>().SwitchedOff = !reachable;
}

bool Network::IsSwitchedOff()
{
    return Platform::State<NetworkState>().SwitchedOff;
}

bool Network::IsLoopback(const QUrl& url)
{
    return url.host() == "localhost" || QHostAddress(url.host()).isLoopback();
}

QSslConfiguration Network::TlsFor(const QUrl& url)
{
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    if (url.host() == "localhost") {
        // Read from disk on first use and kept for the life of the process, across Platform
        // objects.
        static const auto own = QSslCertificate::fromPath(QCoreApplication::applicationDirPath() + "/../tls/cert.pem");
        tls.setCaCertificates(own);
    }
    return tls;
}

} // namespace corvana
