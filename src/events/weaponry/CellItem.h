#pragma once

#include "events/weaponry/WATheme.h"

#include <QObject>
#include <QPoint>
#include <QtQml/qqmlregistration.h>

namespace corvana {

/// One tile of the merge board.
class CellItem : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the board")
    Q_PROPERTY(int level MEMBER level NOTIFY merged)
    Q_PROPERTY(QString levelText READ LevelText NOTIFY merged)
    Q_PROPERTY(QString image READ Image NOTIFY merged)
    Q_PROPERTY(QPoint gridPosition MEMBER currentGridPos NOTIFY moved)

public:
    /// Beyond what sixteen cells can merge; it keeps the label and the points of a damaged save in range.
    static constexpr int MaxLevel = 32;

    CellItem(WASprieType theme, QPoint position, int level)
        : level(std::clamp(level, 1, MaxLevel)), currentGridPos(position), theme_(theme)
    {
    }

    int level;
    QPoint currentGridPos;

    /// The number on a tile of that level: 1, 2, 4, 8 and so on.
    static qint64 LabelOf(int level) { return qint64{1} << (level - 1); }

signals:
    void moved();
    void merged();

private:
    QString LevelText() const { return QString::number(LabelOf(level)); }
    QString Image() const { return WATheme::GetSpriteForLevel(theme_, level); }

    WASprieType theme_;
};

} // namespace corvana
