import QtQuick
import QtQuick.Layouts
import Corvana.Kit

// A wide row that leads somewhere: a picture on a coloured plate, a title, a line of explanation and an arrow.
Pressable {
    id: root

    property alias icon: picture.name
    property alias tone: plate.tone
    property alias title: title.text
    property alias phrase: title.phrase
    property alias detailPhrase: detail.phrase

    Layout.fillWidth: true
    implicitHeight: 82
    scaleFactor: 0.97

    Tile {
        anchors.fill: parent
        padding: 9

        RowLayout {
            anchors.fill: parent
            spacing: 12

            Plate {
                id: plate

                Layout.preferredWidth: 62
                Layout.preferredHeight: 62
                tone: "blue"
                radius: 16

                Picture {
                    id: picture

                    anchors.centerIn: parent
                    anchors.verticalCenterOffset: -2
                    size: 46
                }
            }
            Column {
                Layout.fillWidth: true

                Label {
                    id: title

                    width: parent.width
                    size: Theme.fontHeading
                    bold: true
                    wrap: false
                    fit: true
                }
                Label {
                    id: detail

                    width: parent.width
                    visible: text !== ""
                    size: Theme.fontSmall
                    muted: true
                    wrap: false
                    fit: true
                }
            }
            Glyph {
                shape: "right"
                size: 26
                color: Theme.gold
            }
        }
    }
}
