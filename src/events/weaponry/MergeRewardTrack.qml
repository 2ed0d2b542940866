pragma ComponentBehavior: Bound
import QtQuick
import Corvana.Kit
import Corvana.Events

// The bar of the highest tile, with its rewards by turns above and below it. Each reward is its prize, and a tag
// with the tile that it asks for between the prize and the bar.
Item {
    id: root

    required property RewardManager track
    readonly property real cellSize: 56
    readonly property real tagHeight: 24

    implicitHeight: 2 * (cellSize + tagHeight + 6) + bar.height

    Repeater {
        model: root.track.rewardList

        Pressable {
            id: stop

            required property RewardItem row
            required property int index
            readonly property bool above: index % 2 === 0

            objectName: "levelReward" + (index + 1)
            x: Math.round(bar.x + row.place * bar.width - width / 2)
            y: above ? 0 : root.height - height
            width: Math.max(root.cellSize, tag.width)
            height: root.cellSize + root.tagHeight + 6
            enabled: row.claimable
            onClicked: row.ClickGetReward()

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                y: stop.above ? stop.height - 4 : 0
                width: 4
                height: 4
                color: Theme.ink
            }
            Plate {
                id: tag

                anchors.horizontalCenter: parent.horizontalCenter
                y: stop.above ? root.cellSize + 2 : 4
                width: tileText.x + tileText.implicitWidth + 7
                height: root.tagHeight
                tone: stop.row.claimable ? "gold" : stop.row.received ? "paper" : "silver"
                radius: height / 2
                outline: 2
                lip: 2
                gloss: 0

                Picture {
                    objectName: "tilePicture"
                    x: 3
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.verticalCenterOffset: -1
                    name: stop.row.image
                    size: 20
                }
                Heading {
                    id: tileText

                    objectName: "tileText"
                    x: 25
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.verticalCenterOffset: -1
                    text: stop.row.tileText
                    size: Theme.fontSmall
                }
            }
            ItemCell {
                objectName: "prize"
                anchors.horizontalCenter: parent.horizontalCenter
                y: stop.above ? 0 : stop.height - height
                size: root.cellSize
                look: stop.row.prize
                selected: stop.row.claimable
                checked: stop.row.received
                enabled: false

                ImagePulse {
                    running: stop.row.claimable
                    scaleFactor: 1.1
                }
            }
        }
    }
    Bar {
        id: bar

        anchors.verticalCenter: parent.verticalCenter
        width: root.width - 12
        height: 18
        tone: "gold"
        fill: root.track.progress

        Behavior on fill {
            NumberAnimation { duration: 250; easing.type: Easing.OutQuad }
        }
    }
}
