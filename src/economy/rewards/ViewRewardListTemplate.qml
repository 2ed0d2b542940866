pragma ComponentBehavior: Bound
import QtQuick
import Corvana.Kit
import Corvana.Shell
import Corvana.Economy

PanelView {
    id: root

    required property ViewRewardList panel
    readonly property int count: panel.smallCards.count
    readonly property bool summary: count > 1 && !panel.revealing
    // A card's road: in from the right, to the middle, down to the counter above the button.
    readonly property point center: Qt.point(width / 2, height / 2 - 20)
    readonly property point starter: count > 1 ? Qt.point(width + 60, center.y - 200) : center
    readonly property point end: Qt.point(width / 2, center.y + 262)

    function between(from: real, to: real, progress: real): real {
        return from + (to - from) * progress;
    }

    backdropOpacity: 0.98

    Connections {
        target: root.panel

        function onCardArrived() {
            ps.play();
            shine.stop();
            shine.to = rays.rotation + 90;
            shine.start();
        }
    }
    Item {
        x: root.center.x
        y: root.center.y

        Picture {
            anchors.centerIn: parent
            name: "icons/glow"
            tint: Theme.tones.purple[1]
            size: 720
        }
        // These rays are too large to keep turning: they whirl when a card arrives, and come to rest.
        Glyph {
            id: rays

            anchors.centerIn: parent
            shape: "rays"
            color: Theme.gold
            opacity: root.summary ? 0.22 : 1
            size: 600

            NumberAnimation {
                id: shine

                target: rays
                property: "rotation"
                duration: 3000
                easing.type: Easing.OutCubic
            }
        }
    }
    Plate {
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.center.y - 350
        width: 340
        z: 1
        height: 78
        tone: "gold"
        radius: 24

        Heading {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -3
            maxWidth: 230
            phrase: root.count > 1 ? "ViewReward.TitleMany" : "ViewReward.Title"
            size: 40
        }
        Picture {
            x: -38
            y: -14
            name: "icons/party"
            size: 92
            mirror: true
        }
        Picture {
            x: parent.width - width + 38
            y: -14
            name: "icons/party"
            size: 92
        }
    }
    GridPane {
        id: grid

        readonly property int rows: Math.ceil(root.count / columns)
        readonly property int pitch: root.count > 9 ? 122 : 156

        objectName: "summary"
        x: root.center.x - width / 2
        y: root.center.y + 20 - height / 2
        width: columns * pitch
        height: Math.min(rows * cellHeight, 530)
        visible: root.summary
        columns: root.count > 9 ? 4 : root.count === 2 || root.count === 4 ? 2 : 3
        spacing: 0
        cellHeight: pitch + 20
        model: root.panel.smallCards
        delegate: Item {
            id: slot

            required property RevealedCard row

            width: grid.cellSize
            height: grid.cellHeight

            RewardCard {
                objectName: "smallCard"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 6
                size: grid.pitch - 38
                look: slot.row.look
                opacity: slot.row.alpha
                scale: 0.6 + 0.4 * slot.row.alpha
                enabled: slot.row.interactable
                onClicked: slot.row.ShowInfo()

                Picture {
                    objectName: "puzzle"
                    x: -6
                    y: -6
                    visible: slot.row.puzzle
                    name: "icons/puzzle"
                    size: 38
                }
            }
        }
    }
    Tag {
        objectName: "progress"
        x: root.end.x - width / 2
        y: root.end.y - height / 2
        visible: root.panel.revealing && root.panel.revealed > 0
        text: root.panel.revealed + " / " + root.count
        tone: "indigo"
        size: Theme.fontHeading
    }
    Repeater {
        model: root.panel.largeCards

        LargeRewardCard {
            required property RevealedCard row

            objectName: "largeCard"
            card: row
            x: root.between(root.between(root.starter.x, root.center.x, row.arrival), root.end.x, row.departure) - width / 2
            y: root.between(root.between(root.starter.y, root.center.y, row.arrival), root.end.y, row.departure) - height / 2
            scale: root.between(0.4, 1, row.arrival) * root.between(1, 0.1, row.departure)
            opacity: row.alpha
            turn: row.arrival
        }
    }
    SparkleBurst {
        id: ps

        x: root.center.x
        y: root.center.y
    }
    GameButton {
        objectName: "claim"
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.center.y + 312
        width: 280
        height: 76
        size: 30
        tone: root.panel.revealing ? "blue" : "green"
        phrase: root.panel.revealing ? "ViewReward.Next" : "UI.Claim"
        onClicked: root.panel.Claim()
    }
}
