#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqml.h>

namespace corvana {

/// All that an ItemCell or a RewardCard shows of one thing. Without a picture it is an empty slot.
struct ItemLook {
    Q_GADGET
    QML_VALUE_TYPE(itemLook)
    Q_PROPERTY(QString picture MEMBER picture)
    Q_PROPERTY(QColor color MEMBER color)
    Q_PROPERTY(QColor frameColor MEMBER frameColor)
    Q_PROPERTY(int stars MEMBER stars)
    Q_PROPERTY(QString count MEMBER count)
    Q_PROPERTY(QString level MEMBER level)
    Q_PROPERTY(QString wearer MEMBER wearer)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(bool isNew MEMBER isNew)

public:
    QString picture = {};
    /// The rarity's two colours; left transparent, the cell is blue.
    QColor color = Qt::transparent;
    QColor frameColor = Qt::transparent;
    /// 0 shows no stars.
    int stars = 0;
    /// Text for the lower right corner, such as "x12".
    QString count = {};
    /// Text for the upper right corner.
    QString level = {};
    /// Picture of the hero who wears it.
    QString wearer = {};
    /// Only a RewardCard shows it.
    QString name = {};
    bool isNew = false;

    bool operator==(const ItemLook&) const = default;
};

} // namespace corvana
