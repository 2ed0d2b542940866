#pragma once

#include <QStringList>

class QQuickWindow;

namespace corvana::bench {

/// What the shown panels still lack in sight: each picture and heading that the last frame did not paint as it looks
/// now, and each countdown without its time. Panels are judged where they come to rest, so nothing hides behind the
/// animation that brings them in.
QStringList UnpaintedInSight(const QQuickWindow& window);

} // namespace corvana::bench
