import QtQuick
import Corvana.Kit
import Corvana.Social

// The menu under a bubble that has been held.
Row {
    id: root

    required property ChatReport menu

    spacing: 6

    GameButton {
        objectName: "copy"
        width: 140
        height: 44
        tone: "blue"
        icon: "icons/copy"
        phrase: "Chat.Copy"
        onClicked: root.menu.Copy()
    }
    GameButton {
        objectName: "report"
        width: 140
        height: 44
        tone: "red"
        icon: "icons/report"
        phrase: "Chat.Report"
        onClicked: root.menu.Report()
    }
}
