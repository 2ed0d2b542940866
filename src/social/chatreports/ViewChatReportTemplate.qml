pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Corvana.Kit
import Corvana.Shell
import Corvana.Social

Dialog {
    id: root

    required property ViewChatReport panel

    titlePhrase: "ChatReport.Title"
    titleTone: "red"
    icon: "icons/report"
    windowWidth: 500
    Component.onCompleted: panel.refused.connect(shake.startShake)

    Well {
        Layout.fillWidth: true
        padding: 10

        ChatPreview {
            anchors.fill: parent
            item: root.panel.reported
            message: root.panel.reported.playerMessage
            lines: 3
        }
    }
    Card {
        Layout.fillWidth: true

        ColumnLayout {
            anchors.fill: parent
            spacing: Theme.gap

            Label {
                Layout.fillWidth: true
                phrase: "ChatReport.Question"
                bold: true
            }
            GridLayout {
                columns: 2
                rowSpacing: Theme.gap

                Repeater {
                    // In the order of ReportReason.
                    model: ["CommercialAd", "AbusiveSpeech", "Spam", "IllegalContent", "Pornography", "Others"]

                    CheckBox {
                        required property int index
                        required property string modelData

                        objectName: "reason" + modelData
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        phrase: "ChatReport." + modelData
                        checked: root.panel.checkedReason === index
                        onClicked: root.panel.ToggleReason(index)
                    }
                }
            }
            TextArea {
                objectName: "description"
                Layout.fillWidth: true
                implicitHeight: 120
                maximumLength: 1000
                placeholderPhrase: "ChatReport.Placeholder"
                text: root.panel.description
                onEdited: text => root.panel.description = text
            }
            RowLayout {
                Label {
                    objectName: "error"
                    Layout.fillWidth: true
                    text: root.panel.errorText
                    color: Theme.badDark
                    size: Theme.fontSmall
                    bold: true
                }
                Label {
                    objectName: "counter"
                    text: root.panel.counter
                    size: Theme.fontSmall
                    tagged: true
                    muted: true
                    wrap: false
                }
            }
        }
    }
    GameButton {
        objectName: "send"
        Layout.fillWidth: true
        icon: "icons/send"
        phrase: "UI.Send"
        onClicked: root.panel.Send()

        Spinner {
            anchors.verticalCenter: parent.verticalCenter
            x: parent.width - 50
            size: 32
            visible: root.panel.loading
        }
    }
    ShakeObject {
        id: shake

        target: root.frame
        duration: 0.5
        strength: 12
        vibrato: 16
    }
}
