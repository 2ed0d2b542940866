pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Corvana.Kit
import Corvana.Economy

// A picker's list: every stack with its minus button, number field and plus button.
Card {
    id: root

    required property ResourcePicker picker
    property alias emptyPhrase: list.emptyPhrase
    readonly property int rowHeight: 104

    Layout.fillWidth: true
    Layout.preferredHeight: (picker.counters.count === 0 ? 1.3 : Math.min(picker.counters.count, 4.5)) * (rowHeight + list.spacing) + 2 * padding - 4

    ListPane {
        id: list

        anchors.fill: parent
        model: root.picker.counters
        delegate: Tile {
            id: counter

            required property SelectResource row

            objectName: "counter"
            width: ListView.view.width
            height: root.rowHeight
            padding: 8
            tone: row.canLower ? "mint" : "paper"
            enabled: row.active

            ItemCell {
                id: backpackConsumable

                anchors.verticalCenter: parent.verticalCenter
                look: counter.row.look
                enabled: false
            }
            ColumnLayout {
                anchors.fill: parent
                anchors.leftMargin: backpackConsumable.width + 12
                anchors.rightMargin: 4
                spacing: 2

                Label {
                    Layout.fillWidth: true
                    text: counter.row.look.name
                    bold: true
                    wrap: false
                }
                RowLayout {
                    spacing: 8

                    IconButton {
                        objectName: "minus"
                        tone: "orange"
                        glyph: "minus"
                        size: 50
                        enabled: counter.row.canLower
                        onClicked: counter.row.HandleMinus()
                    }
                    TextField {
                        id: field

                        objectName: "input"
                        Layout.fillWidth: true
                        Layout.preferredHeight: 48
                        text: counter.row.input
                        size: Theme.fontHeading
                        maximumLength: 10
                        horizontalAlignment: Text.AlignHCenter
                        // A click on a button leaves the focus here, so typing counts at once.
                        onEdited: text => {
                            if (text === "")
                                return;
                            counter.row.HandleInput(text);
                            field.showText();
                        }
                        onEditingFinished: field.showText()
                    }
                    IconButton {
                        objectName: "plus"
                        tone: "orange"
                        glyph: "plus"
                        size: 50
                        enabled: counter.row.canRaise
                        onClicked: counter.row.HandlePlus()
                    }
                }
            }
        }
    }
}
