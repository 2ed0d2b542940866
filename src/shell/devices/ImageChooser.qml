pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Corvana.Kit
import Corvana.Shell

DeviceWindow {
    id: root

    required property ImageBrowser browser

    objectName: "ImageChooser"
    titlePhrase: "ImagePicker.Title"
    onCloseClicked: browser.Cancel()

    RowLayout {
        spacing: Theme.gap

        IconButton {
            objectName: "up"
            size: 48
            glyph: "up"
            enabled: root.browser.canGoUp
            onClicked: root.browser.GoUp()
        }
        Slot {
            Layout.fillWidth: true
            implicitHeight: 48

            Label {
                objectName: "folder"
                anchors.fill: parent
                anchors.leftMargin: 6
                text: root.browser.folder
                wrap: false
                fit: true
            }
        }
    }
    Card {
        Layout.fillWidth: true
        implicitHeight: 620

        GridPane {
            id: grid

            anchors.fill: parent
            columns: 3
            cellHeight: cellSize + 8
            model: root.browser.entries
            emptyPhrase: "ImagePicker.Empty"
            delegate: Pressable {
                id: cell

                required property var modelData

                objectName: modelData.name
                width: grid.cellSize
                height: grid.cellHeight
                onClicked: root.browser.Open(modelData.name)

                Tile {
                    anchors.fill: parent
                    padding: 8

                    Item {
                        width: parent.width
                        height: parent.height - 24

                        Plate {
                            x: flap.x
                            y: flap.y - 13
                            width: 44
                            height: 34
                            visible: flap.visible
                            tone: "bronze"
                            radius: 8
                            gloss: 0
                        }
                        Plate {
                            id: flap

                            anchors.centerIn: parent
                            anchors.verticalCenterOffset: 6
                            width: 92
                            height: 64
                            visible: cell.modelData.isFolder
                            tone: "gold"
                            radius: 10
                        }
                        Image {
                            objectName: "thumbnail"
                            anchors.fill: parent
                            source: cell.modelData.isFolder ? "" : cell.modelData.url
                            sourceSize.width: 192
                            sourceSize.height: 192
                            fillMode: Image.PreserveAspectCrop
                            asynchronous: true
                            autoTransform: true
                            cache: false
                        }
                    }
                    Label {
                        anchors.bottom: parent.bottom
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: cell.modelData.name
                        size: Theme.fontSmall
                        wrap: false
                    }
                }
            }
        }
    }
}
