import QtQuick
import QtQuick.Layouts
import Corvana.Kit

// A named volume slider, whose picture turns gray at silence.
Tile {
    id: root

    required property SliderController model
    property alias icon: picture.name
    property alias phrase: title.phrase
    property alias sliderTone: slider.tone

    Layout.fillWidth: true
    padding: 12

    RowLayout {
        anchors.fill: parent
        spacing: 14

        Picture {
            id: picture

            size: 64
            gray: root.model.value === 0
        }
        ColumnLayout {
            spacing: 0

            RowLayout {
                Label {
                    id: title

                    Layout.fillWidth: true
                    size: Theme.fontHeading
                    bold: true
                }
                Label {
                    text: Math.round(slider.share * 100) + "%"
                    wrap: false
                    bold: true
                    muted: true
                }
            }
            Slider {
                id: slider

                objectName: "slider"
                Layout.fillWidth: true
                model: root.model
            }
        }
    }
}
