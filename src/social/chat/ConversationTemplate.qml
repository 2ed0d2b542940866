pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Corvana.Kit
import Corvana.Social

// The bubbles of one conversation, its emoticon picker and the line to type in.
ColumnLayout {
    id: root

    required property Conversation conversation
    property alias hintPhrase: hint.phrase
    // Stands above the bubbles, on their card.
    property alias header: header.data
    readonly property bool pulledPastTop: scrollRect.view.verticalOvershoot < -50

    spacing: Theme.gap
    onPulledPastTopChanged: if (pulledPastTop) conversation.Paging()
    onVisibleChanged: if (visible) input.startTyping()
    Component.onCompleted: if (visible) input.startTyping()

    Card {
        Layout.fillWidth: true
        Layout.fillHeight: true
        padding: 12

        Item {
            id: header

            width: parent.width
            height: childrenRect.height
        }
        ListPane {
            id: scrollRect

            objectName: "messages"
            anchors.fill: parent
            anchors.topMargin: header.height > 0 ? header.height + 6 : 0
            model: root.conversation.boxes
            followEnd: true
            spacing: 6
            view.boundsBehavior: Flickable.DragOverBounds
            delegate: ChatBubble {
                width: ListView.view.width
                onHeightChanged: settle.restart()
            }

            // A wheel cannot pull, so turning it on at the top counts as a pull.
            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.NoButton
                onWheel: wheel => {
                    wheel.accepted = false;
                    if (wheel.angleDelta.y > 0 && scrollRect.view.atYBeginning)
                        root.conversation.Paging();
                }
            }
            EmptyListHint {
                id: hint

                visible: scrollRect.count === 0
                picture: "emoticons/19"
                loading: root.conversation.loading
            }
            Spinner {
                anchors.horizontalCenter: parent.horizontalCenter
                size: 36
                visible: root.conversation.loading && scrollRect.count > 0
            }
        }
    }
    EmojiPanelTemplate {
        objectName: "emojiPanel"
        Layout.fillWidth: true
        picker: root.conversation.emojiPanel
    }
    RowLayout {
        spacing: 8

        IconButton {
            objectName: "selectEmoji"
            tone: root.conversation.emojiPanel.shown ? "gold" : "blue"
            icon: "icons/emoji"
            onClicked: root.conversation.emojiPanel.ShowEmoji()
        }
        TextField {
            id: input

            objectName: "input"
            Layout.fillWidth: true
            placeholderPhrase: "Chat.Placeholder"
            maximumLength: root.conversation.maxLength
            text: root.conversation.messageValue
            onEdited: text => root.conversation.messageValue = text
            onAccepted: root.conversation.Send()
        }
        IconButton {
            objectName: "send"
            tone: "green"
            icon: "icons/send"
            onClicked: root.conversation.Send()
        }
    }

    // The last bubble stays in sight when a translation or its menu makes it grow.
    Timer {
        id: settle

        interval: 1
        onTriggered: scrollRect.keepEnd()
    }
    Connections {
        target: root.conversation

        function onScrollToBottom() {
            scrollRect.pinnedToEnd = true;
            scrollRect.keepEnd();
        }

        function onOlderShown(count: int) {
            // This ends the pull, which would otherwise hold the list at its new top.
            scrollRect.view.interactive = false;
            scrollRect.view.interactive = true;
            scrollRect.view.forceLayout();
            scrollRect.view.positionViewAtIndex(count, ListView.Beginning);
            scrollRect.pinnedToEnd = false;
            scrollRect.focusOn(count - 1, 0.5);
        }
    }
}
