import QtQuick
import QtQuick.Layouts
import Corvana.Kit

// A picture and a sentence under a panel's list, with a heading if it has a `titlePhrase`.
Well {
    id: root

    property string icon
    property string titlePhrase
    property string phrase

    Layout.fillWidth: true
    implicitHeight: titlePhrase === "" ? 76 : 92
    padding: 8

    RowLayout {
        anchors.fill: parent
        spacing: Theme.gap

        Picture {
            name: root.icon
            size: 60
        }
        ColumnLayout {
            spacing: 0

            Heading {
                visible: root.titlePhrase !== ""
                phrase: root.titlePhrase
                color: Theme.gold
            }
            Label {
                Layout.fillWidth: true
                phrase: root.phrase
                size: Theme.fontSmall
            }
        }
    }
}
