#pragma once

#include <QPoint>
#include <QString>

#include <vector>

class QQuickWindow;

namespace corvana {

/// Something on the screen that a press would reach.
struct Control {
    enum class Kind { Button, Field, List };

    /// The objectNames from the outside in, such as "OpenShop/chests/offer".
    QString path;
    QPoint point;
    Kind kind = Kind::Button;

    QString Name() const { return path.section('/', -1); }
};

/// Lays the window out without drawing it, and gives its enabled, uncovered controls, the topmost first.
std::vector<Control> ReachableControls(QQuickWindow& window);

} // namespace corvana
