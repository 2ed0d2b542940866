pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Corvana.Kit
import Corvana.Shell
import Corvana.Social

Dialog {
    id: root

    required property EditFlag panel

    titlePhrase: "EditFlag.Title"
    icon: "icons/flagDefault"
    windowWidth: 500
    Component.onCompleted: search.startTyping()

    TextField {
        id: search

        objectName: "search"
        Layout.fillWidth: true
        icon: "icons/search"
        placeholderPhrase: "EditFlag.Search"
        maximumLength: 20
        onEdited: text => root.panel.OnUpdateText(text)
    }
    Card {
        Layout.fillWidth: true
        implicitHeight: 520

        GridPane {
            id: grid

            objectName: "flags"
            anchors.fill: parent
            model: root.panel.cells
            emptyPhrase: "EditFlag.NoMatch"

            delegate: Pressable {
                id: cell

                required property FlagSelector row
                readonly property bool chosen: root.panel.chosenID === row.flagID

                objectName: "flag-" + row.code
                width: grid.cellSize
                height: grid.cellHeight
                onClicked: root.panel.Choose(row.flagID)

                Tile {
                    anchors.fill: parent
                    tone: cell.chosen ? "gold" : "paper"
                    padding: 2

                    Picture {
                        anchors.horizontalCenter: parent.horizontalCenter
                        name: cell.row.flagIcon
                        size: 54
                    }
                    Label {
                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.bottom: parent.bottom
                        text: cell.row.code
                        color: Theme.textDark
                        size: Theme.fontSmall
                        bold: true
                    }
                }
                ChosenMark {
                    objectName: "chosen"
                    visible: cell.chosen
                }
            }
        }
    }
    GameButton {
        objectName: "confirm"
        Layout.fillWidth: true
        phrase: "UI.Confirm"
        onClicked: root.panel.HandleConfirm()
    }
}
