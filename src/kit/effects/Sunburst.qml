import QtQuick
import Corvana.Kit

// Rays that turn slowly behind a prize.
Glyph {
    shape: "rays"
    size: 220
    color: Theme.gold

    SimpleImageRotation {
        duration: 16
    }
}
