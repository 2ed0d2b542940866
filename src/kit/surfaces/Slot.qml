import QtQuick
import Corvana.Kit

// A hollow in a card or in a well: an empty place, or the bed of a value.
Pane {
    readonly property bool overLight: Theme.isOnLight(parent)

    tone: overLight ? "sand" : "night"
    radius: 14
    padding: 8
    outline: 0
    lip: -3
}
