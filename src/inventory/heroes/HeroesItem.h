#pragma once

#include "base/Callback.h"
#include "inventory/heroes/HeroStats.h"

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace corvana {

struct Hero;

/// A hero's row in the heroes panel: it sells the next level, and opens an owned hero's view.
class HeroesItem : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by OpenHerosPanel")
    Q_PROPERTY(int heroId READ ID CONSTANT)
    Q_PROPERTY(QString name READ ItemName CONSTANT)
    Q_PROPERTY(QString portrait READ Portrait CONSTANT)
    Q_PROPERTY(QColor background READ Background CONSTANT)
    Q_PROPERTY(bool paidInRubies READ IsPaidInRubies CONSTANT)
    Q_PROPERTY(QString coinIcon READ CoinIcon CONSTANT)
    Q_PROPERTY(bool shown READ IsShown NOTIFY changed)
    Q_PROPERTY(int level READ ItemCount NOTIFY changed)
    Q_PROPERTY(QString buyPrice READ BuyPrice NOTIFY changed)
    Q_PROPERTY(bool buyable READ CanBuy NOTIFY changed)
    Q_PROPERTY(corvana::HeroStats stats READ Stats NOTIFY changed)

public:
    /// `prev` is the hero of the row above, who must be hired before this one shows.
    HeroesItem(Hero& hero, const Hero* prev);

    Callback<> onBought;

    Q_INVOKABLE void Buy();
    Q_INVOKABLE void Open();
    /// Recomputes the hero, the row and the player's power.
    void OnUpdatePower();
    void UpdatePowerUI();

signals:
    void changed();
    void levelGained();

private:
    int ID() const;
    QString ItemName() const;
    QString Portrait() const;
    QColor Background() const;
    bool IsPaidInRubies() const;
    QString CoinIcon() const;
    bool IsShown() const;
    int ItemCount() const;
    QString BuyPrice() const;
    bool CanBuy() const;
    HeroStats Stats() const;
    bool Pay();

    Hero& item;
    const Hero* prev;
};

} // namespace corvana
