import QtQuick
import QtQuick.Layouts
import Corvana.Kit
import Corvana.Shell
import Corvana.Economy

Dialog {
    id: root

    required property ViewSelectTimeStone panel

    title: panel.nameText

    Well {
        Layout.fillWidth: true

        RowLayout {
            anchors.fill: parent

            Picture {
                name: "icons/hourglass"
            }
            Heading {
                objectName: "timeNeed"
                Layout.fillWidth: true
                text: root.panel.timeNeed
                tagged: true
            }
        }
    }
    ResourceCounters {
        picker: root.panel
        emptyPhrase: "NotEnough.NoStones"
    }
    GameButton {
        objectName: "use"
        Layout.fillWidth: true
        icon: root.panel.icon
        phrase: "UI.Use"
        onClicked: root.panel.HandleUse()
    }
}
