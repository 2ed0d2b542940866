/*
 * Gathers taps into a damage sum, sends that sum to the server as JSON on a timer, and turns the
 * server's answers into the current Boss. Taps never lower the health here: boss_ changes only in
 * ProcessServerMessage, which then calls onBossUpdate.
 */
#include "events/boss/BossEventLogic.h"

#include "base/Log.h"
#include "base/Record.h"
#include "core/state/GameData.h"
#include "platform/Clock.h"
#include "platform/Lifecycle.h"

namespace corvana {

namespace {

// Filled by position in SendPendingDamageAsync, so the order of the members matters there. Fields
// ties each member to its JSON key.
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

BossEventLogic::BossEventLogic() : _webSocketClient(GameData.EventServerURL)
{
    // Hooked up before Connect, so that no early message is missed.
    _webSocketClient.OnMessageReceived.Add(this, [this](const QString& text) { ProcessServerMessage(text); });
    _webSocketClient.Connect();
    Clock::Every(this, _updateInterval, [this] { SendPendingDamageAsync(); });
    Lifecycle::OnQuit().Add(this, [this] { _webSocketClient.CloseConnection(); });
}

void BossEventLogic::Click()
{
    _pendingDamage += _damagePerClick;
    Log::Info(QString("Klik! Obrażenia w kolejce: %1").arg(_pendingDamage));
}

// Reading and zeroing the sum in one step counts each tap once: three taps between two ticks go
// out as one message with damage 30. A tick without taps sends nothing.
void BossEventLogic::SendPendingDamageAsync()
{
    // Damage that cannot be sent now is dropped.
    if (const int damage = std::exchange(_pendingDamage, 0); damage > 0)
        _webSocketClient.SendMessageAsync(ToJsonText(ClientMessage{EventType::Click, GameData.userID, damage}));
}

void BossEventLogic::ProcessServerMessage(const QString& text)
{
    const std::optional<ServerMessage> message = FromJsonText<ServerMessage>(text);
    if (!message)
        return;
    if (message->type == EventType::BossUpdate) {
        // Health reports of 800, 1000 and 600 leave mostHealth at 800, 1000 and 1000.
        const int mostHealth = std::max(message->bossHealth, boss_ ? boss_->mostHealth : 0);
        _timeLeft = message->timeLeft;
        // The server gives the seconds left; adding them to the present time makes an end that
        // needs no further messages to count down.
        boss_ = Boss{message->bossHealth, mostHealth, Clock::UtcNow().AddSeconds(_timeLeft)};
        onBossUpdate();
    }
    Log::Info(
        QString("Aktualizacja od serwera: HP Bossa = %1, Czas = %2s").arg(boss_ ? boss_->health : 0).arg(_timeLeft));
}

} // namespace corvana
