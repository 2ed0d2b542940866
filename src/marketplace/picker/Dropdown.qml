pragma ComponentBehavior: Bound
import QtQuick
import Corvana.Kit
import Corvana.Marketplace

// A button that shows the chosen entry of a DropdownList, and unrolls the others over the `stage`.
Pressable {
    id: root

    required property DropdownList model
    required property Item stage
    property string icon
    property bool unrolled: false
    // Where the sheet unrolls from, on the stage.
    property point corner

    implicitWidth: 180
    implicitHeight: 48
    scaleFactor: 1
    onClicked: {
        corner = mapToItem(stage, 0, height + 2);
        unrolled = true;
    }

    Plate {
        anchors.fill: parent
        tone: "paper"
        radius: 14
        gloss: 0
    }
    Picture {
        x: 9
        y: 8
        name: root.icon
        size: 28
    }
    Label {
        x: 42
        width: root.width - 74
        height: root.height - 4
        text: root.model.options[root.model.value]
        color: Theme.textDark
        bold: true
        wrap: false
        fit: true
    }
    Glyph {
        x: root.width - 30
        y: 12
        shape: root.unrolled ? "up" : "down"
        size: 20
        color: Theme.gold
    }
    MouseArea {
        parent: root.stage
        anchors.fill: parent
        z: 1
        visible: root.unrolled
        onClicked: root.unrolled = false
        onWheel: wheel => wheel.accepted = true

        Tile {
            id: sheet

            x: root.corner.x
            y: Math.min(root.corner.y, root.stage.height - height - 4)
            width: root.width
            padding: 6

            Column {
                width: parent.width

                // The options are made only while the sheet is unrolled.
                Repeater {
                    model: root.unrolled ? root.model.options : []

                    MouseArea {
                        id: option

                        required property int index
                        required property string modelData
                        readonly property bool separator: modelData === root.model.separator

                        objectName: "option" + index
                        width: sheet.width - 2 * sheet.padding
                        height: separator || modelData === "" ? 14 : 34
                        onClicked: {
                            root.unrolled = false;
                            root.model.Choose(index);
                        }

                        Plate {
                            anchors.fill: parent
                            visible: option.index === root.model.value
                            tone: "lemon"
                            radius: Math.min(10, height / 2)
                            outline: 1.5
                            lip: 0
                            gloss: 0
                        }
                        Rectangle {
                            anchors.centerIn: parent
                            width: parent.width - 12
                            height: 2
                            visible: option.separator
                            color: Theme.sand
                        }
                        Label {
                            anchors.fill: parent
                            anchors.leftMargin: 10
                            visible: !option.separator
                            text: option.modelData
                            wrap: false
                            fit: true
                        }
                    }
                }
            }
        }
    }
}
