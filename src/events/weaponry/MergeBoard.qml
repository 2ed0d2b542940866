pragma ComponentBehavior: Bound
import QtQuick
import Corvana.Kit
import Corvana.Events

// The sixteen cells and their tiles. It takes swipes, or a tap while a tile is being chosen for deletion.
Well {
    id: root

    required property WeaponryAppreciationPanel panel
    readonly property real pitch: 96

    padding: 8

    Item {
        implicitWidth: 4 * root.pitch
        implicitHeight: 4 * root.pitch

        Repeater {
            model: 16

            Slot {
                required property int index

                x: index % 4 * root.pitch + 4
                y: Math.floor(index / 4) * root.pitch + 4
                width: root.pitch - 8
                height: width
                radius: 18
            }
        }
        Repeater {
            model: root.panel.cellItems

            MergeTile {
                pitch: root.pitch
            }
        }
        // The first finger arrives here as the mouse.
        MouseArea {
            property point touchStartPos

            function finish() {
                root.panel.EndSwipe(Qt.point(mouseX - touchStartPos.x, mouseY - touchStartPos.y));
            }

            objectName: "board"
            anchors.fill: parent
            visible: !root.panel.deleting
            cursorShape: pressed ? Qt.ClosedHandCursor : Qt.OpenHandCursor
            onPressed: touchStartPos = Qt.point(mouseX, mouseY)
            onReleased: finish()
            onCanceled: finish()
        }
        Repeater {
            model: root.panel.deleting ? 16 : 0

            Pressable {
                required property int index

                objectName: "cell"
                x: index % 4 * root.pitch
                y: Math.floor(index / 4) * root.pitch
                width: root.pitch
                height: root.pitch
                onClicked: root.panel.TapCell(index % 4, Math.floor(index / 4))

                Plate {
                    width: 34
                    height: 34
                    tone: "red"
                    radius: 17
                    lip: 3

                    Glyph {
                        anchors.centerIn: parent
                        anchors.verticalCenterOffset: -1
                        shape: "cross"
                        size: 18
                    }
                }
            }
        }
    }
}
