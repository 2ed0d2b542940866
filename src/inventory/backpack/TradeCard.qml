import QtQuick
import QtQuick.Layouts
import Corvana.Kit

// What the player gives, an arrow, and what comes back (the children), above a sentence.
Card {
    id: root

    default property alias gains: gainRow.data
    property alias given: givenCard.look
    property alias givenCount: givenCard.count
    property alias phrase: sentence.phrase

    Layout.fillWidth: true
    padding: 18

    content: ColumnLayout {
        width: parent.width
        spacing: Theme.padding

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: Theme.padding

            RewardCard {
                id: givenCard

                objectName: "given"
                Layout.alignment: Qt.AlignTop
                size: 104
            }
            Glyph {
                Layout.alignment: Qt.AlignTop
                Layout.topMargin: 32
                shape: "right"
                size: 40
                color: Theme.gold
            }
            Row {
                id: gainRow

                Layout.alignment: Qt.AlignTop
                spacing: Theme.padding
            }
        }
        Label {
            id: sentence

            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
