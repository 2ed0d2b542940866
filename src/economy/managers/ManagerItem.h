#pragma once

#include "base/BigInt.h"
#include "base/Callback.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <limits>

namespace corvana {

struct GameState;

/// An upgrade card: one permanent upgrade, bought with money a level at a time.
/// Its face is redrawn only by UpdatePriceUI, and does not follow the money in between.
class ManagerItem : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by OpenManagersPanel")
    Q_PROPERTY(QString kind READ Kind CONSTANT)
    Q_PROPERTY(QString name READ Name CONSTANT)
    Q_PROPERTY(QString sprite READ Sprite CONSTANT)
    Q_PROPERTY(QString buyPrice MEMBER BuyPrice NOTIFY changed)
    Q_PROPERTY(QString effect MEMBER ReduceCost NOTIFY changed)
    Q_PROPERTY(QString count MEMBER Count NOTIFY changed)
    Q_PROPERTY(bool padlock MEMBER Padlock NOTIFY changed)
    Q_PROPERTY(bool buyable MEMBER buyable_ NOTIFY changed)
    Q_PROPERTY(bool priced MEMBER priced_ NOTIFY changed)

public:
    static constexpr int NoMaximum = std::numeric_limits<int>::max();

    /// What sets one kind of card apart in numbers.
    struct Terms {
        const char* Kind;   ///< Names the picture.
        const char* Phrase; ///< "Managers.<Phrase>.Name" and ".Desc".
        int GameState::*Level;
        int Maximum;
        int cena;    ///< The price of the first level.
        int procent; ///< How much dearer each level is than the one before.

        QString Sprite() const { return QString("cards/") + Kind; }
    };

    explicit ManagerItem(const Terms& terms) : terms_(terms) {}

    QString BuyPrice;
    QString ReduceCost; ///< The present effect.
    QString Count;
    bool Padlock = false;
    /// Raised after every purchase.
    Callback<> onUpdateUI;

    QString Kind() const { return terms_.Kind; }
    QString Name() const;
    QString Sprite() const { return terms_.Sprite(); }
    BigInt Price() const;

    virtual void UpdatePriceUI();
    Q_INVOKABLE void Buy();
    Q_INVOKABLE void ShowInfo();

    /// The effect now, and after one more level.
    virtual QString getTextFrom() const;
    virtual QString getTextTo() const;

signals:
    void changed();
    void bought();

protected:
    /// The wording of a level's effect; that of level 0 keeps it a secret.
    virtual QString Effect(int level) const = 0;
    virtual QString FaceText() const { return Effect(Level()); }
    virtual int Level() const;
    virtual void SetLevel(int level);
    virtual bool IsDiscounted() const { return true; }
    /// From this level on the face shows the maximum text in place of a price.
    virtual int FirstUnpricedLevel() const { return terms_.Maximum; }
    virtual void AfterPurchase() {}

    bool CanBuy() const;
    static QString MaxText();

private:
    bool BuyItem();
    void UpdateButtonUI();

    Terms terms_;
    bool buyable_ = false;
    bool priced_ = true;
};

} // namespace corvana
