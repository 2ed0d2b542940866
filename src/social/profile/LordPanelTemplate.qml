import QtQuick
import QtQuick.Layouts
import Corvana.Kit
import Corvana.Shell
import Corvana.Social

Dialog {
    id: root

    required property LordPanel panel

    component Stat: StatChip {
        Layout.fillWidth: true
        Layout.preferredWidth: 200
        size: Theme.fontHeading
        implicitHeight: 58
    }

    component Shortcut: GameButton {
        Layout.fillWidth: true
        tone: "blue"
        size: Theme.fontHeading
    }

    titlePhrase: "Lord.Title"
    icon: "icons/crown"
    windowWidth: Theme.sceneWidth - 20

    Card {
        Layout.fillWidth: true
        enabled: !root.panel.sending

        ColumnLayout {
            anchors.fill: parent
            spacing: 8

            PortraitStage {
                implicitHeight: 160

                Avatar {
                    objectName: "portrait"
                    anchors.centerIn: parent
                    picture: root.panel.lordIcon
                    size: 140
                    clickable: true
                    onClicked: root.panel.HandleEditIcon()

                    IconButton {
                        objectName: "editIcon"
                        x: parent.width - 32
                        y: parent.height - 40
                        tone: "green"
                        icon: "icons/camera"
                        size: 44
                        onClicked: root.panel.HandleEditIcon()
                    }
                }
                IconButton {
                    objectName: "flag"
                    anchors.verticalCenter: parent.verticalCenter
                    x: 26
                    tone: "frame"
                    icon: root.panel.flag
                    captionPhrase: "Lord.Flag"
                    size: 76
                    onClicked: root.panel.HandleCountry()
                }
                IconButton {
                    objectName: "gender"
                    anchors.verticalCenter: parent.verticalCenter
                    x: parent.width - width - 26
                    tone: "frame"
                    icon: root.panel.gender
                    captionPhrase: "Lord.Gender"
                    size: 76
                    onClicked: root.panel.HandleGender()
                }
            }
            Tile {
                Layout.fillWidth: true
                padding: 8

                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 52

                    Label {
                        objectName: "yourName"
                        Layout.fillWidth: true
                        text: root.panel.yourName
                        size: Theme.fontLarge
                        horizontalAlignment: Text.AlignHCenter
                        bold: true
                        wrap: false
                        fit: true
                    }
                    IconButton {
                        objectName: "editName"
                        tone: "green"
                        icon: "icons/edit"
                        size: 44
                        onClicked: root.panel.HandleEditName()
                    }
                }
            }
            RowLayout {
                Layout.alignment: Qt.AlignHCenter
                Layout.fillWidth: false
                spacing: Theme.gap

                Label {
                    objectName: "userID"
                    phrase: "Game.ID"
                    value: root.panel.idText
                    size: Theme.fontSmall
                    muted: true
                    wrap: false
                }
                CopyButton {
                    size: 34
                    onClicked: root.panel.HandleCopy()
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
            columnSpacing: 8
            rowSpacing: 8

            Amount {
                objectName: "lordPower"
                Layout.columnSpan: 2
                Layout.fillWidth: true
                icon: "icons/power"
                text: Words.withValue("Lord.Power", root.panel.lordPower)
                color: Theme.gold
                size: Theme.fontLarge
            }
            Stat {
                icon: "icons/damage"
                captionPhrase: "Lord.Damage"
                text: root.panel.damage
            }
            Stat {
                icon: "icons/dps"
                captionPhrase: "Lord.DPS"
                text: root.panel.dps
            }
            Stat {
                icon: "icons/defence"
                captionPhrase: "Lord.Defence"
                text: root.panel.defense
            }
            Stat {
                objectName: "critical"
                icon: "icons/critical"
                captionPhrase: "Lord.Critical"
                text: root.panel.critical
            }
        }
    }
    GridLayout {
        enabled: !root.panel.sending
        columns: 2
        columnSpacing: Theme.gap
        rowSpacing: 8

        Shortcut {
            objectName: "achievements"
            tone: "gold"
            icon: "icons/achievement"
            phrase: "Lord.Achievements"
            onClicked: root.panel.HandleOpenAchievement()

            Badge {
                objectName: "achievementsIsNew"
                alert: root.panel.achievementsIsNew
            }
        }
        Shortcut {
            objectName: "rankings"
            tone: "gold"
            icon: "icons/trophy"
            phrase: "Ranking.Title"
            onClicked: root.panel.HandleOpenRankingList()
        }
        Shortcut {
            objectName: "letters"
            icon: "icons/letter"
            phrase: "Lord.Letters"
            onClicked: root.panel.HandlePM()
        }
        Shortcut {
            objectName: "settings"
            icon: "icons/settings"
            phrase: "Lord.Settings"
            onClicked: root.panel.HandleSetting()
        }
    }
    Label {
        Layout.fillWidth: true
        phrase: root.panel.sending ? "Lord.Saving" : "Game.Version"
        value: root.panel.versionText
        size: Theme.fontTiny
        horizontalAlignment: Text.AlignHCenter
    }
}
