#pragma once

#include "shell/panels/PanelOpen.h"

#include <QVariantList>

namespace corvana {

class OpenDungeonRanking;

/// A cave's entrance: the player picks three pets there, starts or resumes the run, or looks at the leaderboard.
class OpenDungeonPanel : public corvana::PanelOpen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by PanelManager")
    Q_PROPERTY(QString caveLevelText READ CaveLevelText CONSTANT)
    Q_PROPERTY(QString caveImage READ CaveImage CONSTANT)
    Q_PROPERTY(QVariantList pets READ Pets NOTIFY changed)
    Q_PROPERTY(QString buttonStartText READ ButtonStartText NOTIFY changed)
    // The pets' sums; empty when they are 0.
    Q_PROPERTY(QString damageAttr READ DamageAttr NOTIFY changed)
    Q_PROPERTY(QString dpsAttr READ DpsAttr NOTIFY changed)
    Q_PROPERTY(QString criticalAttr READ CriticalAttr NOTIFY changed)
    Q_PROPERTY(QString shieldAttr READ ShieldAttr NOTIFY changed)

public:
    explicit OpenDungeonPanel(int level);

    void Init() override;

    Q_INVOKABLE void SelectPet(int slot);
    /// Goes on from the cave's stored result, unless `newGame` is set.
    Q_INVOKABLE void StartRun(bool newGame);
    Q_INVOKABLE void OpenLeaderboard();

private:
    void RefreshStats();
    QString CaveImage() const;
    static QVariantList Pets();
    QString CaveLevelText() const;
    QString ButtonStartText() const;
    static QString DamageAttr();
    static QString DpsAttr();
    static QString CriticalAttr();
    static QString ShieldAttr();

    int caveLevel;
    QPointer<OpenDungeonRanking> odR;
};

} // namespace corvana
