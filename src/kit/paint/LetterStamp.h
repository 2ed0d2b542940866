#pragma once

#include <QColor>
#include <QGlyphRun>

class QPainter;

namespace corvana {

/// Draws letters from small images that are made once. Stroking them anew costs milliseconds for each number, and
/// the fight changes several numbers in every frame.
struct LetterStamp {
    QColor color;
    /// How far the stamp reaches beyond the letter, in the font's units; with a reach it also drops a shadow.
    qreal reach = 0;

    /// The painter may be scaled and moved, but not turned.
    void Print(QPainter& painter, const QGlyphRun& run) const;
};

} // namespace corvana
