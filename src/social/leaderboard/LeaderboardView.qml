pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Corvana.Kit
import Corvana.Social

// The best players on a card, and the player's own row below it.
ColumnLayout {
    id: root

    required property Leaderboard board
    property string scoreIcon
    property string emptyPhrase
    // With a "{value}" for the level; without this phrase no level is shown.
    property string levelPhrase

    component Place: PlaceRowTemplate {
        required property LeaderboardRow row
        property string levelPhrase

        entry: row
        detail: levelPhrase === "" ? "" : Words.withValue(levelPhrase, row.level)
        value: row.score
    }

    spacing: Theme.gap

    Card {
        Layout.fillWidth: true
        Layout.fillHeight: true
        padding: 12

        ListPane {
            objectName: "places"
            anchors.fill: parent
            spacing: 6
            model: root.board.rows
            status: root.board.message
            emptyPhrase: root.board.loaded ? root.emptyPhrase : ""

            delegate: Place {
                objectName: "place" + rank
                width: ListView.view.width
                valueIcon: root.scoreIcon
                levelPhrase: root.levelPhrase
            }
        }
    }
    Place {
        objectName: "you"
        Layout.fillWidth: true
        visible: root.board.loaded
        row: root.board.playerData
        valueIcon: root.scoreIcon
        levelPhrase: root.levelPhrase
    }
}
