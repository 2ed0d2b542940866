pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Corvana.Kit
import Corvana.Shell
import Corvana.Economy
import Corvana.Dungeons

MainPanel {
    id: root

    required property OpenExpeditionPanel panel
    readonly property int rewardsPerLine: 4

    titlePhrase: "OpenExpedition.Title"
    icon: "icons/u_expedition"

    Well {
        Layout.fillWidth: true
        Layout.fillHeight: true
        padding: 3

        Picture {
            anchors.fill: parent
            name: "scenes/expedition"
            fill: Picture.Crop
            radius: 16
            gray: root.panel.locked
        }
        Picture {
            x: parent.width * 0.73 - width / 2
            y: parent.height - height - 6
            visible: root.panel.locked || root.panel.finished
            name: root.panel.locked ? "icons/padlock" : "chests/gold-open"
            size: 132

            ImageRotation {}
        }
        SparkleBurst {
            id: burst

            anchors.centerIn: parent
        }
        Connections {
            function onClaimed() {
                burst.play();
            }

            target: root.panel
        }
    }
    Well {
        objectName: "levelUI"
        Layout.fillWidth: true
        visible: !root.panel.locked
        padding: 8

        RowLayout {
            anchors.fill: parent
            spacing: Theme.gap

            Heading {
                objectName: "level"
                Layout.preferredWidth: 108
                text: Words.withValue("OpenExpedition.Level", root.panel.level)
                color: Theme.gold
            }
            Bar {
                objectName: "binoculars"
                Layout.fillWidth: true
                Layout.leftMargin: 14
                implicitWidth: 100
                model: root.panel.levelProgress
                tone: "blue"
                icon: "icons/binoculars"
                text: root.panel.binocularText
            }
            GameButton {
                objectName: "upgrade"
                implicitWidth: 130
                implicitHeight: 46
                tone: "blue"
                phrase: "UI.Upgrade"
                enabled: root.panel.canUpgrade
                onClicked: root.panel.UpgradeExpedition()

                Picture {
                    objectName: "effectShining"
                    x: parent.width - 22
                    y: -14
                    visible: root.panel.canUpgrade
                    name: "icons/sparkles"
                    size: 34

                    ImagePulse {}
                }
            }
        }
    }
    Card {
        Layout.fillWidth: true
        padding: 10

        ColumnLayout {
            width: parent.width
            spacing: 6

            SectionTitle {
                Layout.fillWidth: true
                phrase: "OpenExpedition.Rewards"
            }
            Repeater {
                model: Math.ceil(root.panel.rewards.length / root.rewardsPerLine)

                Row {
                    id: line

                    required property int index
                    readonly property int first: index * root.rewardsPerLine

                    Layout.alignment: Qt.AlignHCenter
                    spacing: 10

                    Repeater {
                        model: Math.min(root.rewardsPerLine, root.panel.rewards.length - line.first)

                        RewardCard {
                            required property int index

                            width: 100
                            look: root.panel.rewards[line.first + index]
                            size: 70
                        }
                    }
                }
            }
        }
    }
    ExpeditionActions {
        panel: root.panel
    }
}
