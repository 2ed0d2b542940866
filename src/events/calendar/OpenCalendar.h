#pragma once

#include "base/DateTime.h"
#include "events/calendar/CalendarRewardEnum.h"
#include "shell/panels/PanelOpen.h"

namespace corvana {

/// The login calendar: nine days that open one a noon, each to be collected before the next.
class OpenCalendar : public corvana::PanelOpen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by PanelManager")
    Q_PROPERTY(QList<bool> collected READ Collected NOTIFY changed)
    Q_PROPERTY(int openDay READ OpenDay NOTIFY changed)
    Q_PROPERTY(QString remainingTimeText MEMBER remainingTimeText_ NOTIFY ticked)
    Q_PROPERTY(QVariantList legend READ Legend CONSTANT)

public:
    static constexpr int DayCount = 9;

    OpenCalendar();

    /// When the day after the open one opens.
    static DateTime NextDayTime();

    void Init() override;
    Q_INVOKABLE void ClaimReward(int day);

signals:
    void ticked();

private:
    void Update();
    /// Opens one day a call: those that went by while the player was away are lost.
    void CheckUnlockNextDay();
    void CheckResetForNewDay();
    void ResetCalendar();
    void UpdateRemainingTime();
    static void GetReward(CalendarRewardEnum kind);

    static QList<bool> Collected();
    static int OpenDay();
    static QVariantList Legend();

    QString remainingTimeText_;
};

} // namespace corvana
