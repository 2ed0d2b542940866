#pragma once

#include <QObject>
#include <QPointer>
#include <QtQml/qqml.h>

namespace corvana {

class OpenDungeonPanel;

enum class CavePositionEnum { Left, Center, Right };

/// Where a cave lies on the map, and the player level that opens it.
struct CaveData {
    int Level = 0;
    CavePositionEnum Position = CavePositionEnum::Center;
};

/// One cave's button on the map.
class CaveItem : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the cave map")
    Q_PROPERTY(int level READ Level CONSTANT)
    Q_PROPERTY(int side READ Side CONSTANT)
    Q_PROPERTY(QString caveImage READ CaveImage CONSTANT)
    Q_PROPERTY(bool locked READ IsLocked NOTIFY changed)

public:
    explicit CaveItem(const CaveData& data) : _requiredLevel(data.Level), position_(data.Position) {}

    /// Each ten caves look alike.
    static QString ImageOf(int caveLevel);

    int Level() const { return _requiredLevel; }
    bool IsLocked() const;
    void RefreshState() { emit changed(); }
    Q_INVOKABLE void OnCaveClicked();

signals:
    void changed();

private:
    /// -1 left of the middle, 1 right of it.
    int Side() const { return static_cast<int>(position_) - static_cast<int>(CavePositionEnum::Center); }
    QString CaveImage() const { return ImageOf(Level()); }

    int _requiredLevel;
    CavePositionEnum position_;
    QPointer<OpenDungeonPanel> openD;
};

} // namespace corvana
