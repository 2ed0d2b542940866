#include "base/Log.h"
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
    // The hits of a tick are taken together too, as one change to the store rather than thousands, each of which the
    // store would write through to the disk. The tick runs only while hits come.
    auto* tick = new QTimer(&fighters);
    tick->setSingleShot(true);
    tick->setTimerType(Qt::PreciseTimer);
    tick->setInterval(BossTick);
    const auto damage = std::make_shared<qint64>(0);
    tick->callOnTimeout([&server, &fighters, damage] {
        try {
            server.GetStore().Transaction([&] {
                RenewBoss(server);
                server.GetStore().Execute("UPDATE eventBoss SET health = MAX(0, health - ?)", *damage);
                fighters.SendToAll(BossUpdate(server));
            });
        } catch (const std::exception& error) {
            Log::Warning(QString("The boss's hits were lost: %1").arg(error.what()));
        }
        *damage = 0;
    });

    fighters.onOpen = [&server, &fighters](SocketChannel::Connection& fighter) {
        RenewBoss(server);
        fighters.Send(fighter, BossUpdate(server));
    };
    fighters.onFrame = [&server, tick, damage](SocketChannel::Connection& fighter, const Request& frame) {
        Require(frame.Int("type") == BossClickFrame, "Only hits are taken.");
        fighter.UserId = frame.UserId();
        // A hit that is refused is never counted.
        server.GetStore().AfterCommit([tick, damage, hit = frame.Int("damage", 1, MaxReportedDamage)] {
            *damage += hit;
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
