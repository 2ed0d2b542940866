import QtQuick
import Corvana.Kit
import Corvana.Social

// What the rows of every ranking and leaderboard show alike.
RankRow {
    required property PlaceRow entry

    rank: entry.place
    medalPicture: entry.medal
    avatar: entry.avatar
    flag: entry.flag
    name: entry.name
    own: entry.own
    onClicked: entry.HandleShowSendPM()
}
