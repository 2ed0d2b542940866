#pragma once

#include "shell/panels/PanelOpen.h"

namespace corvana {

/// Announces a window of the merge event: when it starts or ends, and everything that it pays.
class ShowWAPanelFirst : public corvana::PanelOpen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by PanelManager")
    Q_PROPERTY(QString titleKey MEMBER titleKey_ NOTIFY changed)
    Q_PROPERTY(QStringList tiles MEMBER tiles_ NOTIFY changed)
    Q_PROPERTY(bool running MEMBER running_ NOTIFY changed)
    Q_PROPERTY(QString startTimeText MEMBER startTimeText NOTIFY changed)
    Q_PROPERTY(QVariantList rewards READ RewardLooks CONSTANT)

public:
    void Init() override;

private:
    static QVariantList RewardLooks();
    void TimerUpdate();

    QString titleKey_;
    /// The pictures of two successive tiles, to show what a merge is.
    QStringList tiles_;
    bool running_ = false;
    QString startTimeText;
};

} // namespace corvana
