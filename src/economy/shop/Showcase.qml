import QtQuick
import QtQuick.Layouts
import Corvana.Kit

// The goods of a purchase dialog, large and in front of turning rays. Further children stand below them.
Card {
    id: root

    default property alias details: column.data
    property alias picture: goods.name
    property alias amount: amountText.text
    property alias tag: tagPlate.text
    property alias bedColor: bed.color
    property alias bedTone: bed.tone
    property alias phrase: description.phrase
    property alias message: description.text

    Layout.fillWidth: true

    content: ColumnLayout {
        id: column

        width: parent.width
        spacing: Theme.gap

        Plate {
            id: bed

            Layout.fillWidth: true
            implicitHeight: 196
            tone: "indigo"
            lip: 0
            gloss: 0
            glow: 0.5

            Sunburst {
                anchors.centerIn: parent
                size: 190
                color: Theme.white
            }
            Picture {
                id: goods

                anchors.centerIn: parent
                size: 148

                ImagePulseDelayed {
                    scaleFactor: 1.06
                }
            }
            Tag {
                id: tagPlate

                x: 10
                y: 10
                visible: text !== ""
                tone: "indigo"
                size: Theme.fontBody
            }
            Heading {
                id: amountText

                x: bed.width - width - 14
                y: bed.height - height - 8
                maxWidth: (bed.width - goods.size) / 2 - 20
                size: Theme.fontTitle
            }
        }
        Label {
            id: description

            objectName: "message"
            Layout.fillWidth: true
            visible: text !== ""
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
