pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Corvana.Kit
import Corvana.Shell
import Corvana.Events

Dialog {
    id: root

    required property OpenLuckyTrain panel
    readonly property int pitch: 92

    // The ring runs clockwise along the edge of a 5 x 5 square, from its upper left corner.
    function placeOf(index: int): point {
        const step = index % 4;
        const side = Math.floor(index / 4);
        return Qt.point([step, 4, 4 - step, 0][side] * pitch, [0, step, 4, 4 - step][side] * pitch);
    }

    windowWidth: 510
    titlePhrase: "LuckyTrain.Title"

    Well {
        Layout.fillWidth: true
        Layout.preferredHeight: width
        padding: 16

        Plate {
            x: root.pitch + 2
            y: x
            width: 3 * root.pitch - 14
            height: width
            tone: "blue"
            radius: 22
            gloss: 0
            glow: 0.7

            Picture {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 14
                name: "icons/u_train"
                size: 160

                MoveImage {
                    running: root.panel.ring.spinning
                    movementPercentage: 0.04
                    duration: 0.25
                }
            }
            StatChip {
                objectName: "tickets"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 188
                width: Math.max(112, implicitWidth)
                height: 54
                size: Theme.fontLarge
                icon: "icons/trainTicket"
                text: root.panel.ticketCount
            }
        }
        Repeater {
            model: root.panel.ring.icons

            LuckyTrainIconTemplate {
                required property int index

                objectName: "prize" + index
                x: root.placeOf(index).x
                y: root.placeOf(index).y
                width: root.pitch - 10
                height: width
                won: index === root.panel.ring.winner
            }
        }
    }
    GameButton {
        objectName: "start"
        Layout.fillWidth: true
        Layout.preferredHeight: 70
        tone: root.panel.hasTicket ? "orange" : "blue"
        icon: root.panel.hasTicket ? "icons/trainTicket" : "icons/watchAd"
        phrase: root.panel.hasTicket ? "LuckyTrain.ticket" : "UI.WatchAd"
        enabled: root.panel.canStart
        dimmed: root.panel.ring.spinning
        onClicked: root.panel.StartTrain()
    }
    LuckyGameFooter {
        animated: root.panel.showAnimation
        otherIcon: "icons/u_wheel"
        otherText: Words.of("SpinOfWheel.Title")
        onAnimationClicked: root.panel.HandleShowAnimation(!animated)
        onOtherClicked: root.panel.OpenWheel()
    }
}
