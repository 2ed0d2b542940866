#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace corvana {

/// What the main screen shows around the fight. Game fills it in and raises the signal of the part it changed.
class Hud : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by Game")
    Q_PROPERTY(QString money MEMBER dolarsText NOTIFY topBarChanged)
    Q_PROPERTY(QString rubies MEMBER rubiesText NOTIFY topBarChanged)
    Q_PROPERTY(QString dps MEMBER dpsText NOTIFY topBarChanged)
    Q_PROPERTY(QString damage MEMBER damageText NOTIFY topBarChanged)
    Q_PROPERTY(QString meat MEMBER meatText NOTIFY topBarChanged)
    Q_PROPERTY(StatBox statBox MEMBER statBox NOTIFY topBarChanged)
    Q_PROPERTY(QString lordName MEMBER lordName NOTIFY topBarChanged)
    Q_PROPERTY(QString lordIcon MEMBER lordIcon NOTIFY topBarChanged)
    Q_PROPERTY(QString levelText MEMBER levelText NOTIFY levelChanged)
    Q_PROPERTY(int level MEMBER level NOTIFY levelChanged)
    Q_PROPERTY(QString monsterName MEMBER monsterNameText NOTIFY fightChanged)
    Q_PROPERTY(QString subLevel MEMBER subLevelText NOTIFY fightChanged)
    Q_PROPERTY(bool boss MEMBER bossTimer NOTIFY fightChanged)
    Q_PROPERTY(bool nextActive MEMBER nextBtn NOTIFY fightChanged)
    Q_PROPERTY(bool monsterShown MEMBER monsterParent NOTIFY fightChanged)
    Q_PROPERTY(bool eventShown MEMBER eventParent NOTIFY fightChanged)
    Q_PROPERTY(QString eventMonster MEMBER eventMonster NOTIFY fightChanged)

public:
    /// The top bar has room for one of these.
    enum class StatBox { Damage, Dps, Meat };
    Q_ENUM(StatBox)

    using QObject::QObject;

    QString dolarsText;
    QString rubiesText;
    QString dpsText;
    QString damageText;
    QString meatText;
    StatBox statBox = StatBox::Damage;
    QString lordName;
    QString lordIcon;

    QString levelText;
    /// As the player counts it, from 1.
    int level = 1;

    QString monsterNameText;
    QString subLevelText;
    /// The countdown stands in place of the count of monsters.
    bool bossTimer = false;
    bool nextBtn = false;
    bool monsterParent = true;
    bool eventParent = false;
    QString eventMonster;

    void SetNextButton(bool active)
    {
        nextBtn = active;
        emit fightChanged();
    }

    /// Whether a level, as the player counts it, ends in a boss.
    Q_INVOKABLE static bool EndsInBoss(int shownLevel) { return shownLevel % 5 == 1; }

signals:
    void topBarChanged();
    void levelChanged();
    void fightChanged();
};

} // namespace corvana
