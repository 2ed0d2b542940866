import QtQuick
import QtQuick.Layouts
import Corvana.Kit
import Corvana.Social

// A chat item in short: who, the beginning of what, and when.
RowLayout {
    id: root

    required property ChatRow item
    property string message
    property int lines: 1

    spacing: 12

    Avatar {
        picture: root.item.avatar
        flag: root.item.flag
        size: 66
    }
    ColumnLayout {
        spacing: 1

        Label {
            Layout.fillWidth: true
            text: root.item.name
            maximumLineCount: 1
            bold: true
            wrap: false
        }
        Label {
            Layout.fillWidth: true
            visible: text !== ""
            text: root.message
            size: Theme.fontSmall + 1
            maximumLineCount: root.lines
            wrap: root.lines > 1
        }
        Picture {
            visible: name !== ""
            name: root.item.emoticonImage
            size: 26
        }
        Label {
            Layout.fillWidth: true
            text: root.item.createdDateTime
            size: Theme.fontTiny
            muted: true
            wrap: false
        }
    }
}
