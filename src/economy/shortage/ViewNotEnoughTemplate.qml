pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Corvana.Kit
import Corvana.Shell
import Corvana.Economy

Dialog {
    id: root

    required property ViewNotEnough panel

    title: panel.title

    Well {
        Layout.fillWidth: true

        RowLayout {
            anchors.fill: parent
            spacing: Theme.padding

            Picture {
                name: root.panel.icon
                size: 92

                ImageRotation {}
            }
            ColumnLayout {
                spacing: 0

                Label {
                    Layout.fillWidth: true
                    text: root.panel.covered ? Words.of("NotEnough.Covered") : root.panel.desc
                    muted: true
                }
                Heading {
                    objectName: "missing"
                    Layout.fillWidth: true
                    text: root.panel.value
                    color: root.panel.covered ? Theme.good : Theme.bad
                    size: 40
                    horizontalAlignment: Text.AlignLeft
                }
            }
        }
    }
    Card {
        Layout.fillWidth: true

        ColumnLayout {
            anchors.fill: parent
            spacing: Theme.gap

            SectionTitle {
                Layout.fillWidth: true
                phrase: "NotEnough.Packs"
            }
            Grid {
                Layout.alignment: Qt.AlignHCenter
                visible: cells.count > 0
                columns: Math.max(1, Math.min(cells.count, 4))
                spacing: Theme.gap

                Repeater {
                    id: cells

                    model: root.panel.cells

                    // These only show the choice: a tap must never use a pack.
                    ItemCell {
                        required property var modelData

                        objectName: "pack"
                        look: modelData
                        size: 92
                        enabled: false
                    }
                }
            }
            Label {
                objectName: root.panel.hasPacks ? "nothingChosen" : "notFoundText"
                Layout.fillWidth: true
                Layout.preferredHeight: 92
                visible: cells.count === 0
                phrase: root.panel.hasPacks ? "NotEnough.NothingChosen" : "NotEnough.NotFound"
                horizontalAlignment: Text.AlignHCenter
                muted: true
            }
            RowLayout {
                spacing: Theme.gap

                GameButton {
                    objectName: "select"
                    Layout.preferredWidth: 150
                    tone: "orange"
                    phrase: "NotEnough.Change"
                    onClicked: root.panel.HandleSelect()
                }
                GameButton {
                    objectName: "use"
                    Layout.fillWidth: true
                    enabled: root.panel.hasPacks
                    tone: "blue"
                    icon: root.panel.icon
                    text: root.panel.useBtnText
                    onClicked: root.panel.HandleUse()
                }
            }
        }
    }
    GameButton {
        objectName: "getMore"
        Layout.fillWidth: true
        icon: "icons/u_shop"
        phrase: "UI.GetMore"
        onClicked: root.panel.GetMore()
    }
}
