/*
 * Plays a second user against the local test server over HTTPS and a WebSocket. Each HTTP call and
 * each change of chat presence blocks by running the Qt event loop until the reply is finished or
 * the server shows the new state, and gives up with an exception. The constructor picks an id,
 * connects the handler that fills Received and publishes Card; the chat calls then share the one
 * socket kept in Wire.
 */
#include "support/OtherPlayer.h"

#include "base/Record.h"
#include "persistence/requests/AsymmetricEncryption.h"
#include "platform/Network.h"
#include "platform/Pictures.h"
#include "server/LocalServer.h"
#include "server/Players.h"
#include "shell/look/UIManager.h"
#include "social/ranking/RankingSender.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QHttpMultiPart>
#include <QNetworkReply>
#include <QThread>
#include <QWebSocket>

namespace corvana {

namespace {

void WaitForServer(const std::function<bool()>& condition)
{
    // The limit is 60 seconds of real time, since QDeadlineTimer does not follow the manual clock.
    // The condition is tested before any events run, so one that already holds returns at once.
    for (const QDeadlineTimer limit(60'000); !condition(); QCoreApplication::processEvents()) {
        if (limit.hasExpired())
            throw std::runtime_error("The server did not answer the other player.");
        QThread::usleep(200);
    }
}

QByteArray Encode(const OtherPlayer::Form& form)
{
    QByteArrayList pairs;
    // Names and values are encoded one by one, so a separator inside a value cannot split the
    // pair: "a&b" goes out as "a%26b".
    for (const auto& [name, value] : form)
        pairs.append(QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value));
    return pairs.join('&');
}

HttpReply Finish(QNetworkReply* started)
{
    // The network manager leaves finished replies to the caller, so this owner deletes the reply
    // even when the wait throws.
    const std::unique_ptr<QNetworkReply> reply(started);
    WaitForServer([&] { return reply->isFinished(); });
    // Without an HTTP status the attribute is empty and toInt gives 0, which tells a failed
    // connection from an error such as 404, which is still an answer.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    return status == 0 ? HttpReply::NoConnection(reply->errorString()) : HttpReply::Answer(status, reply->readAll());
}

void RequireOk(const HttpReply& reply)
{
    if (!reply.Ok())
        throw std::runtime_error(("The other player was refused: " + reply.Error + " " + reply.Text()).toStdString());
}

QHttpPart FormPart(const QString& disposition, const QByteArray& body)
{
    QHttpPart part;
    part.setHeader(QNetworkRequest::ContentDispositionHeader, "form-data; " + disposition);
    part.setBody(body);
    return part;
}

QString FreeId(server::LocalServer& server)
{
    for (int number = 1;; ++number) {
        // The number is padded with zeros to 11 digits, so the first candidate is
        // OTHER00000000001.
        const QString id = QString("OTHER%1").arg(number, 11, 10, QChar('0'));
        if (!server::Players::Exists(server, id))
            return id;
    }
}

} // namespace

struct OtherPlayer::Wire {
    explicit Wire(server::LocalServer& localServer) : server(localServer) {}

    server::LocalServer& server;
    QNetworkAccessManager http;
    QWebSocket socket;

    QNetworkRequest RequestTo(const QString& scheme, const QString& path) const
    {
        QNetworkRequest request(QUrl(scheme + "://localhost:" + QString::number(server.Port()) + "/" + path));
        request.setSslConfiguration(Network::TlsFor(request.url()));
        return request;
    }
};

OtherPlayer::OtherPlayer(server::LocalServer& server, const QString& name, int image, int flag, int level)
    : Card{.userID = FreeId(server), .userName = name, .flag = flag, .image = image, .level = level},
      wire_(std::make_unique<Wire>(server))
{
    QObject::connect(&wire_->socket, &QWebSocket::textMessageReceived,
                     [this](const QString& text) { Received.push_back(FromJsonText<ChatData>(text).value()); });
    Publish();
}

// Defined here because unique_ptr needs the complete Wire to delete it. As the last member, wire_
// goes first, so Received still exists while the socket closes.
OtherPlayer::~OtherPlayer() = default;

void OtherPlayer::Publish()
{
    RequireOk(Post("v1/Setting/SetUser.php", {{"data", AsymmetricEncryption::Encrypt(ToJsonText(Card))}}));
}

void OtherPlayer::UploadPhoto(const QImage& photo)
{
    // The form can live on the stack because Finish returns only after the reply has finished with
    // it.
    QHttpMultiPart form(QHttpMultiPart::FormDataType);
    form.append(FormPart(R"(name="userID")", Id().toUtf8()));
    form.append(FormPart(R"(name="image"; filename="LordIcon.jpg")", Pictures::EncodeJpeg(photo)));
    RequireOk(Finish(wire_->http.post(wire_->RequestTo("https", "v1/upload_image.php"), &form)));
    // Card changes only after the upload was accepted, so a refused photo leaves the profile as it
    // was.
    Card.image = UIManager::FirstPhotoID;
    Publish();
}

void OtherPlayer::SetRanking(Decimal power, Decimal points, Decimal kills)
{
    const QString data = RankingSender::BuildEncodedData(Id(), {power, points, kills});
    RequireOk(Post("v1/Ranking/SetRanking.php", {{"data", data}}));
}

HttpReply OtherPlayer::Get(const QString& path, const Form& query)
{
    return Finish(wire_->http.get(wire_->RequestTo("https", path + "?" + Encode(query))));
}

HttpReply OtherPlayer::Post(const QString& path, const Form& form)
{
    QNetworkRequest request = wire_->RequestTo("https", path);
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    return Finish(wire_->http.post(request, Encode(form)));
}

Json OtherPlayer::Ask(const QString& path, const Form& form)
{
    // The status is not looked at, so a refusal with a JSON body comes back just as a success
    // does.
    return Json::Parse(Post(path, form).Body).value_or(Json());
}

void OtherPlayer::JoinChat()
{
    QWebSocket& socket = wire_->socket;
    if (socket.state() == QAbstractSocket::ConnectedState)
        return;
    const QNetworkRequest request = wire_->RequestTo("wss", "ws/");
    socket.setSslConfiguration(request.sslConfiguration());
    socket.open(request);
    WaitForServer([&] { return socket.state() == QAbstractSocket::ConnectedState; });
    // An open socket does not yet say who is on it. This message carries the id, and the wait
    // after it holds until the server counts the player as online.
    socket.sendTextMessage(Json::Object({{"type", "register"}, {"userID", Id()}}).Write());
    WaitForServer([&] { return wire_->server.Chat().IsOnline(Id()); });
}

void OtherPlayer::LeaveChat()
{
    wire_->socket.close();
    // Closing takes effect on the server later, so the test goes on only once the player counts as
    // offline there.
    WaitForServer([&] { return !wire_->server.Chat().IsOnline(Id()); });
}

void OtherPlayer::Send(ChatData item)
{
    JoinChat();
    if (!item.user)
        item.user = Card;
    wire_->socket.sendTextMessage(ToJsonText(item));
    // Nothing here waits for events afterwards, so the buffered message is pushed out now.
    wire_->socket.flush();
}

void OtherPlayer::Say(const QString& text, const QString& recipientID)
{
    Send({.message = text,
          .createTime = wire_->server.Now().ToUnixSeconds(),
          .recipientID = recipientID,
          .type = recipientID.isEmpty() ? ServerMessageType::ChatGlobal : ServerMessageType::MessageIndividual});
}

} // namespace corvana
