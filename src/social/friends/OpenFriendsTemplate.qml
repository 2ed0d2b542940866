pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Corvana.Kit
import Corvana.Shell
import Corvana.Social

MainPanel {
    id: root

    required property OpenFriends panel
    readonly property bool tabFriends: panel.tabs.currentPageIndex === 0

    titlePhrase: "Friends.Title"
    icon: "icons/u_friends"

    ColumnLayout {
        spacing: 0

        TabStrip {
            Layout.fillWidth: true
            model: root.panel.tabs
            news: [root.panel.requests.count > 0]
            tabs: [
                { icon: "icons/u_friends", phrase: "Friends.Title" },
                { icon: "icons/block", phrase: "Friends.Blocked" }
            ]
        }
        Card {
            Layout.fillWidth: true
            Layout.fillHeight: true
            padding: 12

            ColumnLayout {
                anchors.fill: parent
                visible: root.tabFriends
                spacing: 6

                SectionTitle {
                    Layout.fillWidth: true
                    visible: requeireObj.visible
                    phrase: "Friends.Invitations"
                }
                ListPane {
                    id: requeireObj

                    objectName: "requests"
                    Layout.fillWidth: true
                    // Half a row shows that there are more.
                    implicitHeight: Math.min(root.panel.requests.count, 2.5) * 90 - spacing
                    visible: root.panel.requests.count > 0
                    spacing: 6
                    model: root.panel.requests

                    delegate: FriendTile {
                        id: request

                        objectName: row.name
                        tone: "lemon"
                        detail: Words.of("Friends.WantsToJoin")

                        IconButton {
                            objectName: "decline"
                            enabled: !request.row.answering
                            tone: "red"
                            glyph: "cross"
                            onClicked: request.row.Reject()
                        }
                        IconButton {
                            objectName: "accept"
                            enabled: !request.row.answering
                            tone: "green"
                            glyph: "check"
                            onClicked: request.row.Accept()
                        }
                    }
                }
                SectionTitle {
                    Layout.fillWidth: true
                    visible: requeireObj.visible
                    phrase: "Friends.Yours"
                }
                ListPane {
                    objectName: "friends"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    spacing: 6
                    model: root.panel.friends

                    delegate: FriendTile {
                        id: companion

                        objectName: row.name
                        detail: row.lastOnline

                        StatChip {
                            width: 104
                            icon: "icons/battle"
                            text: companion.row.level
                            textColor: Theme.gold
                        }
                    }

                    EmptyListHint {
                        objectName: "noFriends"
                        visible: root.panel.friends.count === 0
                        picture: "icons/handshake"
                        phrase: "Friends.None"
                    }
                }
            }
            ListPane {
                objectName: "blocked"
                anchors.fill: parent
                visible: !root.tabFriends
                spacing: 6
                model: root.panel.blocked

                delegate: FriendTile {
                    id: outcast

                    objectName: row.name
                    detail: Words.of("Friends.Muted")

                    GameButton {
                        objectName: "unblock"
                        width: 136
                        height: 50
                        tone: "blue"
                        phrase: "Friends.Unblock"
                        onClicked: outcast.row.Remove()
                    }
                }

                EmptyListHint {
                    objectName: "nobodyBlocked"
                    visible: root.panel.noBlackListObj
                    picture: "icons/shield"
                    phrase: "Friends.NobodyBlocked"
                }
            }
        }
    }
    HintWell {
        icon: root.tabFriends ? "icons/addFriend" : "icons/mute"
        phrase: root.tabFriends ? "Friends.InviteHint" : "Friends.BlockHint"
    }
}
