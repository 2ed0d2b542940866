import QtQuick
import Corvana.Kit
import Corvana.Social

RankRow {
    id: root

    required property RankingItem row

    rank: row.place
    medalPicture: row.medal
    avatar: row.avatar
    flag: row.flag
    name: row.name
    detail: row.rankingValue
    value: row.shortValue
    valueIcon: row.rankingIcon
    own: row.own
    onClicked: root.row.OpenCard()
}
