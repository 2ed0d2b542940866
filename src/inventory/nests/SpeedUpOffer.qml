import QtQuick
import QtQuick.Layouts
import Corvana.Kit

// One way to shorten a wait, with the time that it saves. Its child is the button.
Item {
    id: root

    default property alias button: row.data
    property string icon
    property string phrase
    property string saving

    Layout.fillWidth: true
    implicitHeight: 80

    Well {
        anchors.fill: parent
        padding: 10

        RowLayout {
            id: row

            anchors.fill: parent
            spacing: Theme.gap

            Picture {
                name: root.icon
                size: 52
            }
            Column {
                Layout.fillWidth: true

                Label {
                    width: parent.width
                    phrase: root.phrase
                    bold: true
                }
                Heading {
                    visible: text !== ""
                    text: root.saving
                    size: Theme.fontBody
                    color: Theme.good
                }
            }
        }
    }
}
