import QtQuick
import QtQuick.Layouts
import Corvana.Kit
import Corvana.Shell
import Corvana.Inventory

Dialog {
    id: root

    required property ViewFragmentItem panel

    titlePhrase: "Fragment.Title"

    ItemHeader {
        panel: root.panel
    }
    ItemStats {
        panel: root.panel
    }
    Well {
        Layout.fillWidth: true
        padding: 8

        RowLayout {
            anchors.fill: parent
            spacing: Theme.gap

            Bar {
                objectName: "fragments2"
                Layout.fillWidth: true
                Layout.leftMargin: 24
                implicitHeight: 34
                icon: "icons/puzzle"
                tone: root.panel.complete ? "green" : "blue"
                fill: root.panel.progress
                text: root.panel.fragments2
            }
            GameButton {
                objectName: "upgrade2"
                implicitWidth: 156
                enabled: root.panel.complete || root.panel.offersCombined
                tone: "orange"
                phrase: root.panel.offersCombined ? "Fragment.Exchange" : "Fragment.Build"
                onClicked: root.panel.Upgrade2()
            }
        }
    }
    Well {
        Layout.fillWidth: true
        visible: root.panel.offersCombined
        padding: 8

        RowLayout {
            anchors.fill: parent
            spacing: 4

            StatChip {
                objectName: "fragments"
                icon: root.panel.look.picture
                text: root.panel.fragments
                textColor: Theme.good
            }
            Glyph {
                shape: "plus"
                size: 22
                color: Theme.gold
            }
            StatChip {
                objectName: "uniFragments"
                Layout.fillWidth: true
                Layout.rightMargin: 6
                icon: root.panel.classFragmentLook.picture
                text: root.panel.uniFragments
                textColor: root.panel.canCombine ? Theme.good : Theme.bad
            }
            GameButton {
                objectName: "upgrade"
                implicitWidth: 156
                enabled: root.panel.canCombine
                tone: "orange"
                phrase: "Fragment.Build"
                onClicked: root.panel.Upgrade()
            }
        }
    }
}
