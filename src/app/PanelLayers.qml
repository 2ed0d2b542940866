import QtQuick
import Corvana.Shell

// The three layers above a screen: main panels between its bars, dialogs, and flying effects.
Item {
    id: root

    required property PanelManager panels
    required property ResourceSpawner resources
    property bool dungeon: false
    property real topBarHeight: 96
    property real lowerMenuHeight: 94
    property bool menuShown: true
    readonly property bool covering: main.visibleChildren.length + dialogs.visibleChildren.length > 0
    readonly property alias effects: effects

    anchors.fill: parent
    Component.onCompleted: panels.SetHolders(dungeon, main, dialogs, effects)

    Item {
        id: main

        anchors.fill: parent
        anchors.topMargin: root.topBarHeight
        anchors.bottomMargin: root.menuShown ? root.lowerMenuHeight : 0
    }
    Item {
        id: dialogs

        anchors.fill: parent
    }
    Item {
        id: effects

        anchors.fill: parent

        ResourceFlights {
            spawner: root.resources
        }
    }
}
