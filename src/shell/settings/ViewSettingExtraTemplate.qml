import QtQuick
import QtQuick.Layouts
import Corvana.Kit
import Corvana.Shell

Dialog {
    id: root

    required property ViewSettingExtra panel

    titlePhrase: "Setting.Sound"
    icon: "icons/sound"

    Card {
        Layout.fillWidth: true

        ColumnLayout {
            anchors.fill: parent
            spacing: 8

            VolumeRow {
                objectName: "music"
                model: root.panel.switchMusic
                icon: "icons/music"
                phrase: "Setting.Music"
                sliderTone: "purple"
            }
            VolumeRow {
                objectName: "effects"
                model: root.panel.switchEffects
                icon: "icons/sound"
                phrase: "Setting.Effects"
                sliderTone: "blue"
            }
            Tile {
                Layout.fillWidth: true
                padding: 12

                RowLayout {
                    anchors.fill: parent
                    spacing: 14

                    Picture {
                        name: "icons/vibration"
                        size: 64
                        gray: !root.panel.vibraor
                    }
                    Label {
                        Layout.fillWidth: true
                        phrase: "Setting.Vibration"
                        size: Theme.fontHeading
                        bold: true
                    }
                    Toggle {
                        objectName: "vibration"
                        checked: root.panel.vibraor
                        onClicked: root.panel.ToggleVibration()
                    }
                }
            }
        }
    }
}
