#pragma once

#include "kit/RowModel.h"
#include "shell/panels/PanelOpen.h"

#include <array>

namespace corvana {

enum class BadgeLevel { None, First, Second };

/// One of the badges that achievement points earn, and later ennoble.
struct Badgle {
    bool visible = false;
    BadgeLevel currentLevel = BadgeLevel::None;

    void SetLevel(BadgeLevel level) { currentLevel = level; }
    /// Empty until the badge is earned.
    QString Sprite() const;
};

/// Lists the achievements, with the points and badges that their stars have earned.
class OpenAchievements : public corvana::PanelOpen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by PanelManager")
    Q_PROPERTY(corvana::RowModel* rows READ Rows CONSTANT)
    Q_PROPERTY(QString points MEMBER _valueText NOTIFY changed)
    Q_PROPERTY(QStringList badges READ BadgeSprites NOTIFY changed)

public:
    OpenAchievements();

    void Init() override { InitializeAchievements(); }
    void InitializeAchievements();
    void UpdateAchievementsDisplay();
    void UpdatePointsDisplay();
    void UpdateBadges();
    void ForceUpdateBadges();

    QStringList BadgeSprites() const;

private:
    void UpdateBadgeLevel(Badgle& badge, int index) const;
    RowModel* Rows() { return &rows_; }

    RowModel rows_;
    QString _valueText;
    std::array<Badgle, 10> _badges;
    /// The number of badge levels that was last drawn.
    int _cachedPoints = -1;
};

} // namespace corvana
