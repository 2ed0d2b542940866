pragma ComponentBehavior: Bound
import QtQuick
import Corvana.Kit
import Corvana.Social

// One item of a conversation: other players' on the left, the player's own on the right.
// It uses no layouts, so that the list knows its height at once.
Item {
    id: root

    required property ChatMessageBox row
    readonly property real indent: 68
    readonly property real room: width - indent
    readonly property real textRoom: room - 70
    readonly property bool messageObj: row.playerMessage !== ""
    readonly property bool emoticonObj: row.emoticonImage !== ""
    readonly property bool translated: row.translateMessage !== ""
    readonly property real textBottom: translated ? translateMessage.y + translateMessage.height
                                                  : playerMessage.y + playerMessage.height
    property bool justCopied: false

    // The x of something that wide, counted from the sender's side.
    function place(distance: real, size: real): real {
        return row.own ? width - distance - size : distance;
    }

    objectName: "messageBox"
    height: Math.max(showPlayerBtn.height + 10, foot.y + foot.height)

    Avatar {
        id: showPlayerBtn

        objectName: "showPlayer"
        x: root.row.own ? root.width - width - 5 : 0
        y: 2
        size: 56
        tone: root.row.own ? "green" : "gold"
        picture: root.row.avatar
        flag: root.row.flag
        clickable: true
        onClicked: root.row.ShowPlayer()
    }
    Label {
        id: playerName

        x: root.place(root.indent + 2, width)
        width: Math.min(implicitWidth, root.room - playerLevel.width - 40)
        height: 24
        text: root.row.name
        maximumLineCount: 1
        size: Theme.fontSmall + 1
        bold: true
        wrap: false
    }
    Picture {
        x: root.place(root.indent + playerName.width + 7, width)
        y: 3
        name: root.row.gender
        size: 18
    }
    Tag {
        id: playerLevel

        x: root.place(root.indent + playerName.width + 29, width)
        tone: "purple"
        phrase: "Chat.Lv"
        value: root.row.playerLevel
        size: 12
    }

    Plate {
        id: body

        objectName: "body"
        x: root.place(root.indent, width)
        y: 27
        width: root.emoticonObj ? 104 : Math.max(playerMessage.width, translateMessage.width, 20) + 26
        height: root.emoticonObj ? 102 : root.messageObj ? root.textBottom + 12 : 0
        visible: root.messageObj || root.emoticonObj
        tone: root.row.menu.shown ? "lemon" : root.row.own ? "mint" : "paper"
        radius: 16
        outline: 2
        lip: 3
        gloss: 0

        Label {
            id: playerMessage

            x: 13
            y: 9
            width: Math.min(implicitWidth, root.textRoom)
            text: root.row.playerMessage
            size: root.row.singleEmoji ? 100 : Theme.fontBody
            maximumLineCount: 40
        }
        Rectangle {
            x: 13
            y: translateMessage.y - 6
            width: body.width - 26
            height: 2
            visible: root.translated
            color: Theme.sand
        }
        Label {
            id: translateMessage

            objectName: "translation"
            x: 13
            y: playerMessage.y + playerMessage.height + 11
            width: Math.min(implicitWidth, root.textRoom)
            visible: root.translated
            text: root.row.translateMessage
            color: Theme.tones.blue[2]
            maximumLineCount: 40
        }
        Picture {
            objectName: "emoticon"
            x: 10
            y: 8
            visible: root.emoticonObj
            name: root.row.emoticonImage
            size: 84
        }
        HoldArea {
            anchors.fill: parent
            onHeld: root.row.OpenMenu()
        }
    }
    Pressable {
        id: translateObj

        objectName: "translate"
        x: root.place(root.indent + body.width + 2, width)
        y: body.y + 1
        width: 40
        height: 40
        visible: root.row.canTranslate
        onClicked: root.row.Translate()

        Picture {
            anchors.centerIn: parent
            name: "icons/translate"
            size: 28
            opacity: 0.75
        }
    }
    Optional {
        active: root.row.loadingObj

        Spinner {
            objectName: "translating"
            x: translateObj.x + 6
            y: translateObj.y + 6
            size: 28
        }
    }

    Item {
        id: foot

        y: body.y + body.height + 2
        width: root.width
        height: root.row.menu.shown ? 48 : 17

        Label {
            x: root.place(root.indent + 4, width)
            visible: !root.row.menu.shown
            text: root.row.createdDateTime
            size: Theme.fontTiny - 1
            muted: true
        }
        Optional {
            active: root.row.menu.shown

            ChatReportTemplate {
                x: root.place(root.indent, width)
                y: 2
                menu: root.row.menu
            }
        }
        Optional {
            active: root.justCopied

            Tag {
                objectName: "copied"
                x: root.place(root.indent + 10, width)
                y: -10
                tone: "green"
                phrase: "Chat.Copied"

                FadeMoveEffect {
                    fadeInDuration: 0.15
                    moveUpDistance: 24
                    onFinished: root.justCopied = false
                }
            }
        }
    }
    Connections {
        target: root.row.menu

        function onCopied() {
            root.justCopied = true;
        }
    }
}
