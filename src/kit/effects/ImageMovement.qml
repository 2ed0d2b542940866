import QtQuick
import Corvana.Kit

// A tiled picture that drifts slowly along its diagonal.
SpriteScrollAnimation {
    speedX: -0.05
    speedY: -0.05
}
