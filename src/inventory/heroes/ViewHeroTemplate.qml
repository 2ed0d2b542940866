import QtQuick
import QtQuick.Layouts
import Corvana.Kit
import Corvana.Shell
import Corvana.Inventory

Dialog {
    id: root

    required property ViewHero panel

    component Stat: StatChip {
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        tagged: true
    }

    title: panel.name
    windowWidth: 500

    Card {
        Layout.fillWidth: true

        ColumnLayout {
            anchors.fill: parent
            spacing: Theme.gap

            RowLayout {
                spacing: Theme.padding

                Avatar {
                    size: 156
                    picture: root.panel.portrait
                }
                ColumnLayout {
                    spacing: Theme.gap

                    Tag {
                        objectName: "level"
                        tone: "purple"
                        text: root.panel.level
                        size: Theme.fontHeading
                    }
                    Label {
                        Layout.fillWidth: true
                        text: root.panel.description
                    }
                }
            }
            SectionTitle {
                Layout.fillWidth: true
                phrase: "Heroes.Equipment"
            }
            Row {
                Layout.alignment: Qt.AlignHCenter
                Layout.bottomMargin: 22
                spacing: 40

                HeroSlot {
                    objectName: "weapon"
                    look: root.panel.weapon
                    placeholder: "icons/sword"
                    phrase: "Heroes.Weapon"
                    onClicked: root.panel.SelectWeapon()
                }
                HeroSlot {
                    objectName: "shield"
                    look: root.panel.shield
                    placeholder: "icons/shield"
                    phrase: "Heroes.Shield"
                    onClicked: root.panel.SelectShield()
                }
                HeroSlot {
                    objectName: "pet"
                    look: root.panel.pet
                    placeholder: "icons/pet"
                    phrase: "Heroes.Pet"
                    onClicked: root.panel.SelectPet()
                }
            }
        }
    }
    Well {
        Layout.fillWidth: true
        padding: 10

        GridLayout {
            anchors.fill: parent
            columns: 2
            rowSpacing: 8
            columnSpacing: 8

            Stat {
                objectName: "damage"
                icon: "icons/damage"
                captionPhrase: "Heroes.Damage"
                text: root.panel.stats.damage
            }
            Stat {
                icon: "icons/dps"
                captionPhrase: "Heroes.DPS"
                text: root.panel.stats.dps
            }
            Stat {
                icon: "icons/critical"
                captionPhrase: "Heroes.Critical"
                text: root.panel.stats.critical
            }
            Stat {
                icon: "icons/defence"
                captionPhrase: "Heroes.Defence"
                text: root.panel.stats.defense
            }
        }
    }
    GameButton {
        objectName: "automatic"
        Layout.fillWidth: true
        icon: "icons/magic"
        phrase: "Heroes.Automatic"
        onClicked: root.panel.AutomaticSelection()
    }
}
