pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Corvana.Kit
import Corvana.Shell
import Corvana.Events

Dialog {
    id: root

    required property OpenAppreciationPackage panel

    titlePhrase: "WAP.Title"
    icon: "icons/box"

    Repeater {
        model: root.panel.rows

        Card {
            id: offer

            required property APRewardItem row

            Layout.fillWidth: true

            ColumnLayout {
                anchors.fill: parent
                spacing: Theme.padding

                SectionTitle {
                    Layout.fillWidth: true
                    text: offer.row.titleText
                }
                Row {
                    Layout.alignment: Qt.AlignHCenter
                    spacing: 20

                    Repeater {
                        model: offer.row.rewardList

                        ItemCell {
                            required property var modelData

                            size: 108
                            look: modelData
                        }
                    }
                }
                Label {
                    objectName: "daily"
                    Layout.fillWidth: true
                    text: offer.row.dailyText
                    bold: true
                    horizontalAlignment: Text.AlignHCenter
                }
                GameButton {
                    objectName: "claim"
                    Layout.alignment: Qt.AlignHCenter
                    implicitWidth: 260
                    enabled: offer.row.available
                    icon: "icons/watchAd"
                    phrase: "UI.Claim"
                    onClicked: offer.row.Claim()
                }
            }
        }
    }
    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        spacing: Theme.gap

        Heading {
            phrase: "WAP.ResetIn"
            size: Theme.fontBody
        }
        Countdown {
            text: root.panel.resetInText
        }
    }
}
