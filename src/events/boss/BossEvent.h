/*
 * Exposes the boss fight to QML as read-only properties that share one changed signal, with hit
 * apart for taps that landed. All of them but the title derive from logic_, so there is no second
 * copy of the state to keep in step.
 */
#pragma once

#include "base/Service.h"
#include "events/boss/BossEventLogic.h"
#include "platform/Clock.h"

#include <QtQml/qqmlregistration.h>

namespace corvana {

/// The screen of the server's event: its boss takes the normal monster's place until the player leaves or it ends.
class BossEvent : public QObject, public Service<BossEvent> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a service of the scene")
    Q_PROPERTY(bool active READ IsActive NOTIFY changed)
    Q_PROPERTY(QString title READ Title NOTIFY changed)
    Q_PROPERTY(bool connected READ IsConnected NOTIFY changed)
    Q_PROPERTY(bool defeated READ IsDefeated NOTIFY changed)
    Q_PROPERTY(QString health READ Health NOTIFY changed)
    Q_PROPERTY(double healthShare READ HealthShare NOTIFY changed)
    Q_PROPERTY(QString timeLeft READ TimeLeft NOTIFY changed)

public:
    void Start();
    Q_INVOKABLE void Click();
    Q_INVOKABLE void HandleBack();

    bool IsActive() const { return logic_ != nullptr; }

signals:
    void changed();
    void hit();

private:
    static QString Title();
    // True from the first boss update on; an open socket alone is not enough.
    bool IsConnected() const { return logic_ && logic_->GetBoss(); }
    // The default Boss spares the readers below a check of their own.
    BossEventLogic::Boss GetBoss() const { return IsConnected() ? *logic_->GetBoss() : BossEventLogic::Boss(); }
    // A default Boss has health 0 and would pass for defeated without the IsConnected check.
    bool IsDefeated() const { return IsConnected() && GetBoss().health <= 0; }
    QString Health() const;
    double HealthShare() const;
    QString TimeLeft() const;

    void Update();
    void Leave();

    // Its existence is the active state: set in Start, reset in Leave.
    std::unique_ptr<BossEventLogic> logic_;
    ClockTimer refresh_;
};

} // namespace corvana
