import QtQuick
import Corvana.Kit
import Corvana.Shell
import Corvana.Economy

// The main screen's button of the bonus time, with its countdown while one runs.
SideButton {
    id: root

    required property GUITimer timer
    readonly property bool running: timer.timeText !== ""

    objectName: "bonusTime"
    tone: "purple"
    icon: "icons/cash"
    caption: running ? timer.timeText : Words.of("BonusTime.Button")
    onClicked: timer.Plus()

    Bar {
        x: 7
        y: 39
        width: parent.width - 14
        height: 12
        visible: root.running
        model: root.timer.progress
    }
    Tag {
        x: parent.width - width + 6
        y: -6
        tone: "green"
        phrase: root.running ? "BonusTime.Factor" : "BonusTime.Plus"
        size: 14
    }
}
