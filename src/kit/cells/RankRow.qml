import QtQuick
import QtQuick.Layouts
import Corvana.Kit

// One player on a leaderboard.
Pressable {
    id: root

    // 0 for a player without a place.
    property int rank
    // Shown in place of the number.
    property string medalPicture
    property string avatar
    property string flag
    property string name
    property string detail
    property string value
    property string valueIcon
    property bool own: false
    readonly property string medal: ["gold", "silver", "bronze"][rank - 1] ?? ""

    implicitWidth: 440
    implicitHeight: 76
    scaleFactor: 0.98

    Tile {
        anchors.fill: parent
        tone: root.own ? "mint" : root.rank === 1 ? "lemon" : "paper"
        padding: 8

        RowLayout {
            anchors.fill: parent
            spacing: Theme.gap

            Item {
                implicitWidth: 48
                implicitHeight: 48

                Picture {
                    objectName: "medal"
                    anchors.centerIn: parent
                    visible: name !== ""
                    name: root.medalPicture
                    size: 56
                }
                Plate {
                    anchors.fill: parent
                    anchors.margins: 2
                    visible: root.medal !== "" && root.medalPicture === ""
                    tone: root.medal
                    radius: height / 2
                    lip: 3
                }
                Heading {
                    anchors.fill: parent
                    anchors.bottomMargin: 3
                    visible: root.medalPicture === ""
                    text: root.rank !== 0 ? root.rank : "-"
                }
            }
            Avatar {
                picture: root.avatar
                flag: root.flag
                tone: root.medal === "" ? "frame" : root.medal
                size: 56
            }
            Column {
                Layout.fillWidth: true

                Label {
                    objectName: "name"
                    width: parent.width
                    text: root.name
                    bold: true
                    wrap: false
                }
                Label {
                    width: parent.width
                    visible: text !== ""
                    text: root.detail
                    size: Theme.fontSmall
                    muted: true
                    fit: true
                    wrap: false
                }
            }
            StatChip {
                objectName: "value"
                Layout.minimumWidth: 96
                Layout.maximumWidth: 150
                icon: root.valueIcon
                text: root.value
                textColor: Theme.gold
            }
        }
    }
}
