pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Corvana.Kit

Rectangle {
    width: Theme.sceneWidth
    height: Theme.sceneHeight
    color: Theme.night

    WindowFrame {
        x: 14
        y: 12
        height: 640
        title: "Ranking"
        icon: "icons/achievement"

        Card {
            anchors.fill: parent

            ListPane {
                anchors.fill: parent
                anchors.bottomMargin: 170
                model: 50
                delegate: RankRow {
                    required property int index

                    width: ListView.view.width
                    rank: index + 1
                    own: index === 3
                    avatar: "icons/lordDefault"
                    flag: "Flags/c_" + ["pl", "br", "jp", "ua"][index % 4]
                    name: ["Sir Tapsalot", "Мирослава 🐲", "<b>A very long name that cannot fit</b>"][index % 3]
                    detail: "Level " + (90 - index)
                    value: (128 - index) + ".4K"
                    valueIcon: "icons/damage"
                }
            }
            ListPane {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 160
                status: FromInternetMessage { Component.onCompleted: SetLoading() }
            }
        }
    }
    WindowFrame {
        x: 40
        y: 664
        width: 460
        title: "Rewards"
        tone: "blue"
        closable: false

        Card {
            anchors.fill: parent

            Row {
                anchors.centerIn: parent
                spacing: 20

                RewardCard { picture: "icons/rubby"; count: "x25"; name: "Rubies"; claimed: true }
                RewardCard { picture: "items/1005"; color: "#9c33d7"; stars: 2; name: "Moonlit blade"; shining: true }
                RewardCard { picture: "chests/gold"; color: "#ffb703"; count: "1.25M"; name: "Chest" }
            }
        }
    }
}
