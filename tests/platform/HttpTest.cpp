/*
 * Pins down how requests are encoded, how each kind of failure is reported and when a request is
 * repeated. Some tests talk to real servers on the local machine, which run in the test's own
 * thread and answer while Await waits. Others catch the request with Http::Intercept, so no
 * network is involved and retries and time-outs follow the hand-driven clock.
 */
#include "platform/Http.h"

#include "platform/Network.h"
#include "platform/PlatformTest.h"

#include <QHttpServer>
#include <QSslKey>
#include <QTcpServer>
#include <QTcpSocket>

namespace corvana {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class HttpTest : public PlatformTest {
protected:
    /// Serves "/echo", which answers with what it was sent, and "/status/N".
    QString Serve(const QString& origin)
    {
        // TLS has to be set up before listen is called below. The key file does not tell its
        // algorithm to QSslKey, so it is taken from the certificate's public key.
        if (origin.startsWith("https")) {
            const QString tls = QCoreApplication::applicationDirPath() + "/../tls/";
            QFile key(tls + "key.pem");
            key.open(QIODevice::ReadOnly);
            const QSslCertificate certificate = QSslCertificate::fromPath(tls + "cert.pem").at(0);
            server.sslSetup(certificate, QSslKey(&key, certificate.publicKey().algorithm()));
        }
        server.route("/echo", [](const QHttpServerRequest& request) {
            // The query is returned still encoded, and the body follows it unchanged, so a test
            // sees exactly what went over the wire.
            return QHttpServerResponse("text/plain", request.url().query(QUrl::FullyEncoded).toUtf8() + request.body());
        });
        server.route("/status/<arg>", [](int status) {
            return QHttpServerResponse("text/plain", "why", static_cast<QHttpServerResponse::StatusCode>(status));
        });
        return QString("%1:%2/").arg(origin).arg(server.listen(QHostAddress::LocalHost));
    }

    /// The clock's second at each attempt of a request that always gets `reply`.
    static std::vector<double> AttemptTimes(const RetryRule& rule, const HttpReply& reply)
    {
        std::vector<double> times;
        const double start = Clock::Time();
        Http::Intercept([&](HttpExchange& exchange) {
            times.push_back(Clock::Time() - start);
            exchange.Answer(reply);
        });
        const auto request = Http::Send(HttpRequest::Get("https://localhost/").Retry(rule));
        // Before each step the pending attempt must be answered, so that its wait starts at the
        // right second. Twenty steps are well beyond the longest schedule tested, whose last
        // attempt is at 6.
        for (int second = 0; second < 20; ++second) {
            WaitUntil([] { return Http::Pending() == 0; });
            Clock::Advance(1);
        }
        // A request still running here could call the interceptor later, which writes to the local
        // list.
        EXPECT_TRUE(request.IsFinished());
        return times;
    }

    QHttpServer server;
};

TEST_F(HttpTest, FormsQueriesAndFilesArriveIntactOverTls)
{
    const QString echo = Serve("https://localhost") + "echo";

    // A plus sign must travel as %2B, since form decoding reads a bare one as a space; the letter
    // ż becomes its two UTF-8 bytes C5 BC.
    EXPECT_EQ(Await(Http::Send(HttpRequest::Get(echo).Query("a", "1+1 &ż").Query("page", 2))).Text(),
              "a=1%2B1%20%26%C5%BC&page=2");
    EXPECT_EQ(Await(Http::Send(HttpRequest::Post(echo).Field("data", "ab+/=").Field("backup", true))).Text(),
              "data=ab%2B%2F%3D&backup=true");

    // The length is given because the data starts with a zero byte, which would otherwise end it
    // at once. The line break and the 0xff would show any treatment as text.
    const QByteArray bytes("\0\r\n\xff", 4);
    const HttpReply upload =
        Await(Http::Send(HttpRequest::Post(echo).Field("userID", "7").File("save", bytes, "save.bin", "a/b")));
    EXPECT_THAT(upload.Body.toStdString(), HasSubstr("name=\"userID\"\r\n\r\n7\r\n"));
    EXPECT_THAT(upload.Body.toStdString(), HasSubstr("name=\"save\"; filename=\"save.bin\""));
    EXPECT_TRUE(upload.Body.contains("\r\n\r\n" + bytes + "\r\n"));
    // Header names are found whatever their case.
    EXPECT_EQ(upload.Header("CONTENT-TYPE"), "text/plain");
}

TEST_F(HttpTest, TheBuildsCertificateIsTrustedForLocalhostOnly)
{
    // The server and certificate are the same as for localhost; only the host name in the address
    // differs, and that is enough to refuse the connection.
    EXPECT_EQ(Await(Http::Send(HttpRequest::Get(Serve("https://127.0.0.1") + "echo"))).Result,
              HttpResult::ConnectionError);
}

TEST_F(HttpTest, EveryFailureHasItsOwnOutcome)
{
    const QString url = Serve("http://localhost");

    // An error status is still an answer, so the reply keeps both the status and the body that
    // explains it.
    for (const int status : {400, 401, 404, 503}) {
        const HttpReply refused = Await(Http::Send(HttpRequest::Post(url + "status/" + QString::number(status))));
        EXPECT_EQ(refused.Result, HttpResult::ProtocolError) << status;
        EXPECT_EQ(refused.Status, status);
        EXPECT_EQ(refused.Text(), "why") << status;
    }

    // The echo is as long as what was sent, so 100 bytes just fit the limit and 101 exceed it.
    const auto echoOf = [&](int size) {
        return Await(Http::Send(HttpRequest::Post(url + "echo").Body(QByteArray(size, 'x'), "a/b").MaxReplyBytes(100)));
    };
    EXPECT_TRUE(echoOf(100).Ok());
    EXPECT_EQ(echoOf(101).Result, HttpResult::DataProcessingError);

    // Connections to this server open, but nothing ever answers them, so only the time-out can end
    // the request.
    QTcpServer mute;
    mute.listen(QHostAddress::LocalHost);
    const QString muteUrl = QString("http://127.0.0.1:%1/").arg(mute.serverPort());
    EXPECT_EQ(Await(Http::Send(HttpRequest::Get(muteUrl).Timeout(0.05))).Error, "Request timeout");

    // The server still listens, so the failure comes from the reachability switch alone.
    Network::SetReachable(false);
    EXPECT_EQ(Await(Http::Send(HttpRequest::Get(url + "echo"))).Result, HttpResult::ConnectionError);
    EXPECT_EQ(Http::Pending(), 0);
}

TEST_F(HttpTest, ABodyThatBreaksOffIsNoSuccess)
{
    QTcpServer flaky;
    flaky.listen(QHostAddress::LocalHost);
    QObject::connect(&flaky, &QTcpServer::newConnection, [&] {
        QTcpSocket* socket = flaky.nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::readyRead, [socket] {
            // The header promises 100 bytes and 4 arrive before the connection closes; the status
            // 200 already received must not make this a success.
            socket->write("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nhalf");
            socket->disconnectFromHost();
        });
    });
    EXPECT_EQ(Await(Http::Send(HttpRequest::Get(QString("http://127.0.0.1:%1/").arg(flaky.serverPort())))).Result,
              HttpResult::ConnectionError);
}

TEST_F(HttpTest, EachRetryRuleRepeatsItsOwnFailuresAfterItsOwnWaits)
{
    const HttpReply unreachable = HttpReply::NoConnection();
    // A default rule makes one attempt and no more.
    EXPECT_THAT(AttemptTimes({}, unreachable), ElementsAre(0));
    // The waits are 2 and then 4 seconds, which puts the attempts at 0, 2 and 6. RemoteSettings
    // waits 2 seconds both times, and Scores waits 1 and then 2.
    EXPECT_THAT(AttemptTimes(RetryRule::SaveTransfer(), unreachable), ElementsAre(0, 2, 6));
    EXPECT_THAT(AttemptTimes(RetryRule::SaveTransfer(), HttpReply::Answer(429)), ElementsAre(0, 2, 6));
    // A missing page is final for a save transfer but worth repeating for remote settings; in the
    // same way 429 is repeated for saves and not for scores.
    EXPECT_THAT(AttemptTimes(RetryRule::SaveTransfer(), HttpReply::Answer(404)), ElementsAre(0));
    EXPECT_THAT(AttemptTimes(RetryRule::RemoteSettings(), HttpReply::Answer(404)), ElementsAre(0, 2, 4));
    EXPECT_THAT(AttemptTimes(RetryRule::RemoteSettings(), HttpReply::Answer(200)), ElementsAre(0));
    EXPECT_THAT(AttemptTimes(RetryRule::Scores(), HttpReply::Answer(503)), ElementsAre(0, 1, 3));
    EXPECT_THAT(AttemptTimes(RetryRule::Scores(), HttpReply::Answer(429)), ElementsAre(0));
    EXPECT_THAT(AttemptTimes(RetryRule::Profile(), unreachable), ElementsAre(0, 1, 3));
}

TEST_F(HttpTest, AHeldRequestWaitsForItsAnswerOrItsTimeOut)
{
    std::vector<std::function<void(HttpReply)>> answers;
    // Hold gives back a function that delivers the answer later. The interceptor has run for both
    // requests by the time Send returns, so the answers are in sending order.
    Http::Intercept([&](HttpExchange& exchange) { answers.push_back(exchange.Hold()); });
    const auto answered = Http::Send(HttpRequest::Get("https://localhost/").Timeout(10));
    const auto forgotten = Http::Send(HttpRequest::Get("https://localhost/").Timeout(10));
    // A held request does not count as pending, so waiting for zero does not hang on it.
    EXPECT_EQ(Http::Pending(), 0);

    answers[0](HttpReply::Answer(200, "late"));
    EXPECT_EQ(Await(answered).Text(), "late");
    EXPECT_TRUE(forgotten.IsRunning());
    // The time-out runs on the game's clock, so one step of 10 seconds ends the second request
    // without a real wait.
    Clock::Advance(10);
    EXPECT_EQ(Await(forgotten).Result, HttpResult::ConnectionError);
}

} // namespace
} // namespace corvana
