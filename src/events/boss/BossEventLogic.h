#pragma once

#include "base/DateTime.h"
#include "events/boss/WebSocketClient.h"

#include <optional>

namespace corvana {

/// The fight against a boss that all players share. The server keeps its health; this end reports the taps.
/// It is connected for as long as it lives.
class BossEventLogic : public QObject {
public:
    enum class EventType { BossUpdate = 1, Click, Message };

    /// What the server last said of the boss.
    struct Boss {
        int health = 0;
        /// The server never names the full health, so the most that was seen stands for it.
        int mostHealth = 0;
        DateTime end;
    };

    static constexpr int _damagePerClick = 10;
    static constexpr double _updateInterval = 0.1;

    BossEventLogic();

    Callback<> onBossUpdate;

    /// Empty until the server has spoken.
    const std::optional<Boss>& GetBoss() const { return boss_; }
    void Click();

private:
    void SendPendingDamageAsync();
    void ProcessServerMessage(const QString& text);

    WebSocketClient _webSocketClient;
    int _pendingDamage = 0;
    std::optional<Boss> boss_;
    float _timeLeft = 0;
};

} // namespace corvana
