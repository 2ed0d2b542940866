import QtQuick
import Corvana.Kit

// A dark area sunk into a window's frame.
Pane {
    tone: "well"
    radius: 18
    padding: 12
    lip: -3
}
