pragma ComponentBehavior: Bound
import QtQuick
import Corvana.Kit
import Corvana.Events

// The bar of the highest tile, with its rewards by turns above and below it.
Item {
    id: root

    required property RewardManager track

    implicitHeight: 150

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
            width: 60
            height: 60
            enabled: row.claimable
            onClicked: row.ClickGetReward()

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                y: stop.above ? stop.height - 2 : -10
                width: 4
                height: 12
                color: Theme.ink
            }
            Plate {
                anchors.fill: parent
                tone: stop.row.claimable ? "gold" : stop.row.received ? "paper" : "silver"
                radius: 14
                outline: 2
                lip: 4

                ImagePulse {
                    running: stop.row.claimable
                    scaleFactor: 1.1
                }
            }
            Picture {
                x: 5
                y: 4
                name: stop.row.image
                size: 44
            }
            Heading {
                x: 3
                y: stop.height - height - 2
                text: stop.row.tileText
                size: Theme.fontSmall
            }
            Picture {
                x: stop.width - 22
                y: -6
                visible: !stop.row.received
                name: stop.row.prize
                size: 32
            }
            Glyph {
                x: stop.width - 22
                y: -4
                visible: stop.row.received
                shape: "check"
                size: 28
                color: Theme.good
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
