import QtQuick
import QtQuick.Layouts
import Corvana.Kit
import Corvana.Shell

// The frame stands still; the player moves and zooms the picture beneath it.
DeviceWindow {
    id: root

    required property CropSelection selection

    objectName: "CropScreen"
    titlePhrase: "ImageCropper.Title"
    closable: false

    Well {
        Layout.fillWidth: true
        implicitHeight: 468

        MouseArea {
            id: view

            readonly property real margin: 42
            readonly property real magnification: (width - 2 * margin) / root.selection.square.width
            property point last

            objectName: "photo"
            anchors.fill: parent
            clip: true
            cursorShape: pressed ? Qt.ClosedHandCursor : Qt.OpenHandCursor
            onPressed: mouse => last = Qt.point(mouse.x, mouse.y)
            onPositionChanged: mouse => {
                root.selection.MoveBy((last.x - mouse.x) / magnification, (last.y - mouse.y) / magnification);
                last = Qt.point(mouse.x, mouse.y);
            }
            onWheel: wheel => root.selection.Zoom(root.selection.zoom + wheel.angleDelta.y / 600)

            Picture {
                x: view.margin - root.selection.square.x * scale
                y: view.margin - root.selection.square.y * scale
                width: root.selection.pictureSize.width
                height: root.selection.pictureSize.height
                transformOrigin: Item.TopLeft
                scale: view.magnification
                name: root.selection.picture
            }
            Rectangle {
                anchors.fill: parent
                color: Theme.clear
                border.color: Theme.shade
                border.width: view.margin
            }
            Rectangle {
                anchors.fill: parent
                anchors.margins: view.margin - border.width
                color: Theme.clear
                border.color: Theme.gold
                border.width: 3
            }
        }
    }
    Label {
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        phrase: "ImageCropper.Hint"
        size: Theme.fontSmall
    }
    RowLayout {
        Layout.leftMargin: 30
        Layout.rightMargin: 30
        spacing: Theme.gap

        Picture {
            name: "icons/search"
            size: 40
        }
        Slider {
            objectName: "zoom"
            Layout.fillWidth: true
            from: 1
            to: root.selection.maxZoom
            value: root.selection.zoom
            onMoved: zoom => root.selection.Zoom(zoom)
        }
    }
    RowLayout {
        spacing: Theme.gap

        GameButton {
            objectName: "cancel"
            Layout.fillWidth: true
            tone: "red"
            phrase: "ImageCropper.Cancel"
            onClicked: root.selection.Cancel()
        }
        GameButton {
            objectName: "done"
            Layout.fillWidth: true
            phrase: "ImageCropper.Done"
            onClicked: root.selection.Confirm()
        }
    }
}
