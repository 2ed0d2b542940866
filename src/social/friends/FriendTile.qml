import QtQuick
import QtQuick.Layouts
import Corvana.Kit
import Corvana.Social

// A player in one of the lists of the friends panel. Its children stand at its right end.
Tile {
    id: root

    required property FriendItem row
    property string detail
    default property alias trailing: end.data

    width: ListView.view.width
    height: 84
    padding: 9

    content: RowLayout {
        anchors.fill: parent
        spacing: 12

        Avatar {
            picture: root.row.avatar
            flag: root.row.flag
            size: 62
        }
        ColumnLayout {
            spacing: 2

            Label {
                objectName: "name"
                Layout.fillWidth: true
                text: root.row.name || Words.of("Friends.Unknown")
                size: Theme.fontBody + 2
                maximumLineCount: 1
                bold: true
                wrap: false
            }
            RowLayout {
                spacing: 6

                Picture {
                    name: root.row.gender
                    size: 24
                }
                Label {
                    objectName: "detail"
                    Layout.fillWidth: true
                    text: root.detail
                    size: Theme.fontSmall
                    muted: true
                    fit: true
                    wrap: false
                }
            }
        }
        Row {
            id: end

            spacing: 8
        }
    }
}
