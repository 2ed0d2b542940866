import QtQuick
import Corvana.Kit

// Minus, a number field and plus, above a slider.
Item {
    id: root

    required property NumberOfElements model

    implicitWidth: 340
    implicitHeight: 104

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.gap

        IconButton {
            objectName: "minus"
            size: 52
            tone: "orange"
            glyph: "minus"
            enabled: root.model.count > root.model.countMin
            onClicked: root.model.HandleMinus()
        }
        TextField {
            objectName: "quantity"
            width: 140
            text: root.model.count
            size: Theme.fontHeading
            horizontalAlignment: Text.AlignHCenter
            onEdited: typed => {
                root.model.HandleTextInputChange(typed);
                showText();
            }
        }
        IconButton {
            objectName: "plus"
            size: 52
            tone: "orange"
            glyph: "plus"
            enabled: root.model.count < root.model.countMax
            onClicked: root.model.HandlePlus()
        }
    }
    Slider {
        objectName: "slider"
        anchors.bottom: parent.bottom
        width: parent.width
        from: root.model.countMin
        to: root.model.countMax
        step: 1
        value: root.model.count
        onMoved: wanted => root.model.HandleSlider(wanted)
    }
}
