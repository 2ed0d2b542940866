import QtQuick
import Corvana.Kit

// The cream area that holds a window's content.
Pane {
    tone: "cream"
    radius: 20
    lip: 0
}
