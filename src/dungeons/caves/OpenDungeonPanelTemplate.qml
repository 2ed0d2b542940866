pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Corvana.Kit
import Corvana.Shell
import Corvana.Dungeons

Dialog {
    id: root

    required property OpenDungeonPanel panel

    component PetStat: StatChip {
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        visible: text !== ""
    }

    title: panel.caveLevelText
    windowWidth: 500

    Well {
        Layout.fillWidth: true
        implicitHeight: 200
        padding: 3

        Picture {
            anchors.fill: parent
            name: "backgrounds/cave"
            fill: Picture.Crop
            radius: 16
        }
        Picture {
            anchors.centerIn: parent
            name: root.panel.caveImage
            size: 200
        }
        IconButton {
            objectName: "leaderboard"
            x: parent.width - width - 22
            y: parent.height - height - 22
            tone: "gold"
            icon: "icons/trophy"
            captionPhrase: "Dungeon.Ranking"
            size: 72
            onClicked: root.panel.OpenLeaderboard()
        }
    }
    Card {
        Layout.fillWidth: true

        ColumnLayout {
            width: parent.width
            spacing: Theme.gap

            SectionTitle {
                Layout.fillWidth: true
                phrase: "Dungeon.Cave.Pets"
            }
            Row {
                Layout.alignment: Qt.AlignHCenter
                spacing: 22

                Repeater {
                    model: root.panel.pets.length

                    DungeonSelectedPet {
                        required property int index

                        objectName: "pet" + index
                        look: root.panel.pets[index]
                        onClicked: root.panel.SelectPet(index)
                    }
                }
            }
            // Room for both rows of stats from the start, so that the buttons stay in place while pets are chosen.
            // Until the first stat shows, the hint stands in the middle of that room.
            Item {
                Layout.fillWidth: true
                implicitHeight: 2 * damage.implicitHeight + stats.rowSpacing + Theme.gap + hint.implicitHeight

                GridLayout {
                    id: stats

                    objectName: "stats"
                    width: parent.width
                    columns: 2
                    rowSpacing: 8
                    columnSpacing: 8

                    PetStat {
                        id: damage

                        objectName: "damage"
                        icon: "icons/damage"
                        captionPhrase: "Item.Damage"
                        text: root.panel.damageAttr
                    }
                    PetStat {
                        icon: "icons/dps"
                        captionPhrase: "Item.DPS"
                        text: root.panel.dpsAttr
                    }
                    PetStat {
                        icon: "icons/critical"
                        captionPhrase: "Item.Critical"
                        text: root.panel.criticalAttr
                    }
                    PetStat {
                        icon: "icons/defence"
                        captionPhrase: "Item.Defence"
                        text: root.panel.shieldAttr
                    }
                }
                Label {
                    id: hint

                    y: stats.visibleChildren.length > 0 ? parent.height - height : Math.round((parent.height - height) / 2)
                    width: parent.width
                    phrase: "Dungeon.Cave.PetsHint"
                    size: Theme.fontSmall
                    muted: true
                    horizontalAlignment: Text.AlignHCenter
                }
            }
        }
    }
    RowLayout {
        spacing: Theme.gap

        GameButton {
            objectName: "reset"
            implicitWidth: 190
            implicitHeight: 66
            tone: "blue"
            phrase: "Dungeon.Cave.NewRun"
            size: Theme.fontHeading
            onClicked: root.panel.StartRun(true)
        }
        GameButton {
            objectName: "start"
            Layout.fillWidth: true
            implicitHeight: 66
            icon: "icons/battle"
            text: root.panel.buttonStartText
            onClicked: root.panel.StartRun(false)
        }
    }
}
