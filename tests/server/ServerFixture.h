#pragma once

#include "base/Scrambler.h"
#include "platform/BuildSettings.h"
#include "platform/Clock.h"
#include "platform/Http.h"
#include "platform/Platform.h"
#include "platform/WebSocket.h"
#include "server/LocalServer.h"

#include <QTemporaryDir>
#include <QTest>

#include <gmock/gmock.h>

namespace corvana::server {

/// A real server on a free port, spoken to over the real wire.
class ServerFixture : public testing::Test {
protected:
    static inline const QString Ann = "ANN0000000000001";
    static inline const QString Bob = "BOB0000000000002";

    /// One player's end of a WebSocket.
    struct Client : WebSocket {
        std::vector<Json> received;
    };

    ServerFixture()
    {
        Clock::StartManual(now);
        Restart();
    }

    ~ServerFixture() override { Clock::Stop(); }

    /// Over the same data, with other limits if they are given.
    void Restart(ServerOptions options = {})
    {
        server.reset();
        options.DataFolder = folder.filePath("server");
        options.Now = [this] { return now; };
        server.emplace(std::move(options));
        ASSERT_TRUE(server->Listen()) << server->Error().toStdString();
    }

    template <class T>
    static T Await(Task<T> task)
    {
        if (!QTest::qWaitFor([&] { return task.IsFinished(); }))
            throw std::runtime_error("The server did not answer.");
        return task.Value();
    }

    QString Address(const QString& path) const { return QString("://localhost:%1/").arg(server->Port()) + path; }
    HttpRequest Get(const QString& path) const { return HttpRequest::Get("https" + Address(path)); }
    HttpRequest Post(const QString& path) const { return HttpRequest::Post("https" + Address(path)); }
    static HttpReply Send(const HttpRequest& request) { return Await(Http::Send(request)); }
    static Json Ask(const HttpRequest& request) { return Json::Parse(Send(request).Body).value_or(Json()); }

    static QString Scrambled(const Json& data)
    {
        return Scrambler::ToBase64(Scrambler::Xor(data.Write(), BuildSettings::ScramblerKey));
    }

    /// The value as JSON of each other kind: a list and an object holding it, a flag, and a number for text or the
    /// number's text for a number.
    static std::vector<Json> OtherKinds(const Json& value)
    {
        std::vector<Json> others{Json::Array({value}), Json::Object({{"value", value}})};
        if (!value.IsBool())
            others.emplace_back(true);
        others.push_back(value.IsNumber() ? Json(value.Write()) : Json(1));
        return others;
    }

    void SetProfile(const QString& userId, const QString& name, int level = 1)
    {
        const Json profile = Json::Object({{"userID", userId}, {"userName", name}, {"level", level}});
        EXPECT_TRUE(Send(Post("v1/Setting/SetUser.php").Field("data", Scrambled(profile))).Ok());
    }

    std::unique_ptr<Client> Connect(const QString& path)
    {
        auto client = std::make_unique<Client>();
        client->onMessage.Add(client.get(), [&received = client->received](const QString& text) {
            received.push_back(Json::Parse(text).value());
        });
        EXPECT_EQ(Await(client->Connect("wss" + Address(path))).toStdString(), "");
        return client;
    }

    std::unique_ptr<Client> JoinChat(const QString& userId)
    {
        auto client = Connect("ws/");
        client->Send(Json::Object({{"type", "register"}, {"userID", userId}}).Write());
        EXPECT_TRUE(QTest::qWaitFor([&] { return server->Chat().IsOnline(userId); }));
        return client;
    }

    static bool HasReceived(const Client& client, std::size_t count)
    {
        return QTest::qWaitFor([&] { return client.received.size() >= count; }) && client.received.size() == count;
    }

    QTemporaryDir folder;
    Platform platform{folder.filePath("client")};
    DateTime now = DateTime::Utc(2030, 3, 6, 9);
    std::optional<LocalServer> server;
};

} // namespace corvana::server
