#include "server/EventPackage.h"
#include "server/LocalServer.h"
#include "server/routes/Routes.h"

#include <QDir>
#include <QTimer>

#include <chrono>
#include <memory>

namespace corvana::server {

namespace {

constexpr int BossUpdateFrame = 1;
constexpr int BossClickFrame = 2;
/// Far more than ten fingers can do between two reports.
constexpr int MaxReportedDamage = 1000;
/// A game reports its hits at most this often, and keeps only the last health that it was sent.
constexpr std::chrono::milliseconds BossTick{100};

/// Puts a new boss in the place of one whose time is up. A beaten boss stays down until then.
void RenewBoss(LocalServer& server)
{
    const qint64 now = server.Now().ToUnixSeconds();
    const int health = std::max(1, server.Setting("BossHealth", 100'000).toInt());
    const qint64 minutes = std::max(1, server.Setting("BossMinutes", 24 * 60).toInt());
    server.GetStore().Execute("DELETE FROM eventBoss WHERE endsAt <= ?", now);
    server.GetStore().Execute("INSERT OR IGNORE INTO eventBoss (id, health, endsAt) VALUES (1, ?, ?)", health,
                              now + minutes * 60);
}

Json BossUpdate(LocalServer& server)
{
    const Row boss = server.GetStore().First("SELECT health, endsAt FROM eventBoss").value();
    return Json::Object({
        {"type", BossUpdateFrame},
        {"bossHealth", boss.Int("health")},
        {"timeLeft", boss.Long("endsAt") - server.Now().ToUnixSeconds()},
    });
}

void AddBossSocket(LocalServer& server)
{
    server.GetStore().Execute(R"(CREATE TABLE IF NOT EXISTS eventBoss (
        id INTEGER PRIMARY KEY, health INTEGER NOT NULL, endsAt INTEGER NOT NULL))");

    SocketChannel& fighters = server.Socket("ev/");
    // A game keeps only the last health that it was sent, so each fighter is sent it at most once a tick, with the
    // latest: after every hit, 500 fighters who report ten times a second would each be sent 5,000 frames a second.
    // The tick runs only while hits come, and its frame is sent outside any transaction, so it leaves at once.
    auto* tick = new QTimer(&fighters);
    tick->setSingleShot(true);
    tick->setTimerType(Qt::PreciseTimer);
    tick->setInterval(BossTick);
    const auto latest = std::make_shared<Json>();
    tick->callOnTimeout([&fighters, latest] { fighters.SendToAll(*latest); });

    fighters.onOpen = [&server, &fighters](SocketChannel::Connection& fighter) {
        RenewBoss(server);
        fighters.Send(fighter, BossUpdate(server));
    };
    fighters.onFrame = [&server, tick, latest](SocketChannel::Connection& fighter, const Request& frame) {
        Require(frame.Int("type") == BossClickFrame, "Only hits are taken.");
        fighter.UserId = frame.UserId();
        RenewBoss(server);
        server.GetStore().Execute("UPDATE eventBoss SET health = MAX(0, health - ?)",
                                  frame.Int("damage", 1, MaxReportedDamage));
        // A hit that is undone is never sent.
        server.GetStore().AfterCommit([tick, latest, update = BossUpdate(server)] {
            *latest = update;
            if (!tick->isActive())
                tick->start();
        });
    };
}

} // namespace

void AddServerEventRoutes(LocalServer& server)
{
    const auto package = std::make_shared<EventPackage>(QDir(server.DataFolder()).filePath("event.zip"));
    server.Get("v1/Event/Get.php", [package](const Request&) { return package->Current(); });
    AddBossSocket(server);
}

} // namespace corvana::server
