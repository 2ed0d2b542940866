import QtQuick
import Corvana.Kit
import Corvana.Shell

// The layers above a screen: main panels, the bars that frame them (the children), dialogs, and flying effects.
Item {
    id: root

    default property alias bars: bars.data
    required property PanelManager panels
    required property ResourceSpawner resources
    property bool dungeon: false
    property real topBarHeight: Theme.topBarHeight
    property real lowerMenuHeight: Theme.lowerMenuHeight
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
        id: bars

        anchors.fill: parent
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
