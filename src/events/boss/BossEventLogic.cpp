#include "events/boss/BossEventLogic.h"

#include "base/Log.h"
#include "base/Record.h"
#include "core/state/GameData.h"
#include "platform/Clock.h"
#include "platform/Lifecycle.h"

namespace corvana {

namespace {

struct ClientMessage {
    BossEventLogic::EventType type{};
    QString userID;
    int damage = 0;

    static void Fields(auto& self, auto&& field)
    {
        field("type", self.type);
        field("userID", self.userID);
        field("damage", self.damage);
    }
};

struct ServerMessage {
    BossEventLogic::EventType type{};
    int bossHealth = 0;
    float timeLeft = 0;

    static void Fields(auto& self, auto&& field)
    {
        field("type", self.type);
        field("bossHealth", self.bossHealth);
        field("timeLeft", self.timeLeft);
    }
};

} // namespace

BossEventLogic::BossEventLogic() : webSocketClient_(GameData.EventServerURL)
{
    webSocketClient_.OnMessageReceived.Add(this, [this](const QString& text) { ProcessServerMessage(text); });
    webSocketClient_.Connect();
    Clock::Every(this, UpdateInterval, [this] { SendPendingDamageAsync(); });
    Lifecycle::OnQuit().Add(this, [this] { webSocketClient_.CloseConnection(); });
}

void BossEventLogic::Click()
{
    pendingDamage_ += DamagePerClick;
    Log::Info(QString("Klik! Obrażenia w kolejce: %1").arg(pendingDamage_));
}

void BossEventLogic::SendPendingDamageAsync()
{
    // Damage that cannot be sent now is dropped.
    if (const int damage = std::exchange(pendingDamage_, 0); damage > 0)
        webSocketClient_.SendMessageAsync(ToJsonText(ClientMessage{EventType::Click, GameData.userID, damage}));
}

void BossEventLogic::ProcessServerMessage(const QString& text)
{
    const std::optional<ServerMessage> message = FromJsonText<ServerMessage>(text);
    if (!message)
        return;
    if (message->type == EventType::BossUpdate) {
        const int mostHealth = std::max(message->bossHealth, boss_ ? boss_->mostHealth : 0);
        timeLeft_ = message->timeLeft;
        boss_ = Boss{message->bossHealth, mostHealth, Clock::UtcNow().AddSeconds(timeLeft_)};
        onBossUpdate();
    }
    Log::Info(
        QString("Aktualizacja od serwera: HP Bossa = %1, Czas = %2s").arg(boss_ ? boss_->health : 0).arg(timeLeft_));
}

} // namespace corvana
