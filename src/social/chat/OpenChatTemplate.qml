pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Corvana.Kit
import Corvana.Shell
import Corvana.Social

MainPanel {
    id: root

    required property OpenChat panel

    titlePhrase: "Chat.Title"
    icon: "icons/u_chat"
    spacing: 0

    TabStrip {
        Layout.fillWidth: true
        model: root.panel.tabs
        tabs: [{ phrase: "Chat.Tab.Global", icon: "icons/language" }, { phrase: "Chat.Tab.Private", icon: "icons/letter" }]
        news: [root.panel.unread.counterBoxGlobal.count > 0, root.panel.unread.counterBoxIndividual.count > 0]
    }
    Item {
        id: pages

        readonly property int page: root.panel.page
        // The private pages are built when the player first opens them.
        property bool listSeen: page === OpenChat.ListPage
        property bool privateSeen: page === OpenChat.PrivatePage

        Layout.fillWidth: true
        Layout.fillHeight: true
        onPageChanged: {
            listSeen = listSeen || page === OpenChat.ListPage;
            privateSeen = privateSeen || page === OpenChat.PrivatePage;
        }

        ConversationTemplate {
            objectName: "publicChat"
            anchors.fill: parent
            visible: root.panel.page === OpenChat.PublicPage
            conversation: root.panel.publicChat
            hintPhrase: "Chat.Empty"
        }
        Optional {
            active: pages.listSeen

            PrivateChatListTemplate {
                objectName: "privateChatList"
                anchors.fill: parent
                visible: root.panel.page === OpenChat.ListPage
                list: root.panel.privateChatList
            }
        }
        Optional {
            active: pages.privateSeen

            ConversationTemplate {
                objectName: "privateChat"
                anchors.fill: parent
                visible: root.panel.page === OpenChat.PrivatePage
                conversation: root.panel.privateChat
                hintPhrase: "Chat.Private.Start"
                header: Well {
                    width: parent.width
                    padding: 5

                    RowLayout {
                        anchors.fill: parent

                        IconButton {
                            objectName: "back"
                            glyph: "left"
                            size: 46
                            onClicked: root.panel.privateChat.Back()
                        }
                        Label {
                            objectName: "partner"
                            Layout.fillWidth: true
                            text: root.panel.privateChat.playerName
                            horizontalAlignment: Text.AlignHCenter
                            size: Theme.fontHeading
                            color: Theme.gold
                            bold: true
                            wrap: false
                        }
                        IconButton {
                            objectName: "delete"
                            tone: "red"
                            icon: "icons/trash"
                            size: 46
                            onClicked: root.panel.privateChat.Delete()
                        }
                    }
                }
            }
        }
    }
    Pane {
        objectName: "connectionNotice"
        Layout.fillWidth: true
        Layout.topMargin: Theme.gap
        visible: root.panel.disconnected
        tone: "red"
        padding: 6

        Amount {
            anchors.fill: parent
            icon: "icons/warning"
            text: Words.of("Chat.Disconnected")
            size: Theme.fontBody
        }
    }
}
