import QtQuick
import QtQuick.Layouts
import Corvana.Kit
import Corvana.Shell
import Corvana.Social

Dialog {
    id: root

    required property ViewPlayer panel

    titlePhrase: "Player.Title"
    icon: "icons/profile"

    Card {
        Layout.fillWidth: true

        ColumnLayout {
            anchors.fill: parent
            spacing: Theme.gap

            PortraitStage {
                implicitHeight: 196

                Avatar {
                    objectName: "avatar"
                    anchors.centerIn: parent
                    picture: root.panel.lordIcon
                    flag: root.panel.flag
                    size: 168
                    clickable: root.panel.canEnlarge
                    onClicked: root.panel.HandleEnlarge()

                    Spinner {
                        objectName: "loadingIcon"
                        anchors.centerIn: parent
                        visible: root.panel.loadingIconSmall
                    }
                }
                IconButton {
                    objectName: "block"
                    x: 14
                    y: 12
                    visible: root.panel.canBlock
                    tone: "frame"
                    icon: "icons/block"
                    captionPhrase: "Player.Block"
                    onClicked: root.panel.HandleReportBlock()
                }
                IconButton {
                    objectName: "report"
                    x: parent.width - width - 14
                    y: 12
                    visible: root.panel.hasPhoto
                    tone: "frame"
                    icon: "icons/report"
                    captionPhrase: "Player.Report"
                    onClicked: root.panel.HandleReportAvatar()
                }
            }
            Tile {
                Layout.fillWidth: true
                padding: 8

                RowLayout {
                    anchors.fill: parent
                    spacing: Theme.gap

                    Picture {
                        name: root.panel.gender
                        size: 44
                    }
                    Label {
                        objectName: "playerName"
                        Layout.fillWidth: true
                        Layout.preferredHeight: 44
                        text: root.panel.playerName
                        size: Theme.fontLarge
                        horizontalAlignment: Text.AlignHCenter
                        bold: true
                        maximumLineCount: 1
                        wrap: false
                    }
                    CopyButton {
                        onClicked: root.panel.HandleCopy()
                    }
                }
            }
        }
    }
    GridLayout {
        columns: 2
        columnSpacing: Theme.gap
        rowSpacing: Theme.gap

        GameButton {
            objectName: "letter"
            Layout.fillWidth: true
            tone: "blue"
            icon: "icons/letter"
            phrase: "Player.Letter"
            onClicked: root.panel.HandleLetter()
        }
        GameButton {
            objectName: "gift"
            Layout.fillWidth: true
            tone: "blue"
            icon: "icons/gift"
            phrase: "Player.Gift"
            onClicked: root.panel.HandleSendGift()
        }
        GameButton {
            objectName: "addFriend"
            Layout.fillWidth: true
            tone: "gold"
            icon: "icons/addFriend"
            phrase: "Player.Invite"
            onClicked: root.panel.HandleAddFriend()
        }
        GameButton {
            objectName: "chat"
            Layout.fillWidth: true
            icon: "icons/u_chat"
            phrase: "Player.Chat"
            onClicked: root.panel.HandleChat()
        }
    }

    // Above the whole window, not in its column.
    data: BigAvatar {
        anchors.fill: parent
        model: root.panel.viewAvatar
    }
}
