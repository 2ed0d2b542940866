#pragma once

#include "core/offline/OfflineIncome.h"
#include "kit/widgets/ProgressBarAutoFill.h"
#include "shell/panels/PanelOpen.h"

namespace corvana {

/// Welcomes the player back with what was earned meanwhile. Collecting it is the only way out.
class ViewOffline : public corvana::PanelOpen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by PanelManager")
    Q_PROPERTY(QString awayText MEMBER offlineTimeText NOTIFY changed)
    Q_PROPERTY(QString paidText MEMBER textOffline NOTIFY changed)
    Q_PROPERTY(QString money MEMBER dollarsText NOTIFY changed)
    Q_PROPERTY(QString commonFragments MEMBER freeFragmentsText NOTIFY changed)
    Q_PROPERTY(QString epicFragments MEMBER premiumFragmentsText NOTIFY changed)
    Q_PROPERTY(QString rubies MEMBER rubiesText NOTIFY changed)
    Q_PROPERTY(corvana::ProgressBarAutoFill* bar MEMBER progressBar CONSTANT)
    Q_PROPERTY(bool canClaim MEMBER canClaim_ NOTIFY changed)

public:
    /// Runs once the rewards have been handed over and shown.
    Callback<> OnClaimReward;

    QString offlineTimeText;
    QString textOffline;
    QString dollarsText;
    QString freeFragmentsText;
    QString premiumFragmentsText;
    QString rubiesText;

    using PanelOpen::Init;
    void Init(qint64 secondsToPay, qint64 totalSecond);
    Q_INVOKABLE void HandleGet();

private:
    void HandleOnOpen();
    void HandleOnEndFill();

    qint64 time = 0;
    OfflineIncome income_;
    ProgressBarAutoFill* progressBar = new ProgressBarAutoFill(this);
    bool canClaim_ = false;
};

} // namespace corvana
