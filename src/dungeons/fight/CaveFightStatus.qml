import QtQuick
import QtQuick.Layouts
import Corvana.Kit
import Corvana.Dungeons

// The run's level and score, and the monster's name, hit points and time.
ColumnLayout {
    id: root

    required property DungeonManager fight

    width: 460
    spacing: 8

    RowLayout {
        spacing: Theme.gap

        StatChip {
            objectName: "runLevel"
            Layout.preferredWidth: 190
            tone: "indigo"
            outline: 2
            icon: "icons/skull"
            text: Words.withValue("Game.Level", root.fight.shownLevel)
        }
        StatChip {
            objectName: "score"
            Layout.fillWidth: true
            tone: "indigo"
            outline: 2
            icon: "icons/trophy"
            text: Words.withValue("Dungeon.Cave.Score", root.fight.score)
            textColor: Theme.gold
        }
    }
    SegmentBar {
        Layout.fillWidth: true
        implicitHeight: 16
        model: root.fight.segmentedProgressBar
        tone: "teal"
    }
    Heading {
        Layout.fillWidth: true
        text: root.fight.monsterNameText
        size: Theme.fontLarge
    }
    Bar {
        objectName: "caveHitPoints"
        Layout.alignment: Qt.AlignHCenter
        implicitWidth: 320
        implicitHeight: 34
        tone: "red"
        icon: "icons/heart"
        model: root.fight.progress
        text: root.fight.progressValue
    }
    Bar {
        objectName: "timer"
        Layout.alignment: Qt.AlignHCenter
        implicitWidth: 220
        tone: "gold"
        icon: "icons/hourglass"
        fill: root.fight.timeShare
        text: root.fight.timerText
    }
}
