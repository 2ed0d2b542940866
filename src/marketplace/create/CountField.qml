import QtQuick
import QtQuick.Layouts
import Corvana.Kit
import Corvana.Marketplace

// A count to type in, between the buttons that step it.
RowLayout {
    id: root

    required property NumberOfElements2 model

    spacing: 5

    IconButton {
        objectName: "minus"
        size: 44
        tone: "orange"
        glyph: "minus"
        enabled: root.model.canLower
        onClicked: root.model.HandleMinus()
    }
    TextField {
        objectName: "count"
        Layout.fillWidth: true
        implicitWidth: 100
        implicitHeight: 44
        enabled: root.model.active
        opacity: enabled ? 1 : 0.5
        text: root.model.input
        horizontalAlignment: Text.AlignHCenter
        onEdited: text => {
            root.model.HandleTextInputChange(text);
            showText();
        }
    }
    IconButton {
        objectName: "plus"
        size: 44
        tone: "orange"
        glyph: "plus"
        enabled: root.model.canRaise
        onClicked: root.model.HandlePlus()
    }
    GameButton {
        objectName: "max"
        implicitWidth: 62
        implicitHeight: 44
        size: Theme.fontSmall
        tone: "orange"
        phrase: "OnlineShopSell.Max"
        enabled: root.model.canRaise
        onClicked: root.model.HandleMax()
    }
}
