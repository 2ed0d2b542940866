pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Corvana.Kit
import Corvana.Social

// The player's private conversations, the newest on top.
Card {
    id: root

    required property PrivateChatList list

    padding: 12

    ListPane {
        id: scrollRect

        anchors.fill: parent
        model: root.list.rows
        delegate: Pressable {
            id: entry

            required property PrivateChatMessage row

            objectName: "userBox"
            width: ListView.view.width
            height: 94
            scaleFactor: 0.98
            onClicked: row.Open()

            Tile {
                anchors.fill: parent

                RowLayout {
                    anchors.fill: parent
                    spacing: Theme.gap

                    ChatPreview {
                        item: entry.row
                        message: entry.row.preview
                    }
                    IconButton {
                        objectName: "delete"
                        tone: "red"
                        icon: "icons/trash"
                        size: 48
                        onClicked: entry.row.Delete()
                    }
                }
            }
        }

        EmptyListHint {
            visible: scrollRect.count === 0
            picture: "icons/letter"
            phrase: "Chat.Private.Empty"
            loading: root.list.loading
        }
    }
}
