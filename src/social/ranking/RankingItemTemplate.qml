import QtQuick
import Corvana.Social

PlaceRowTemplate {
    required property RankingItem row

    entry: row
    detail: row.rankingValue
    value: row.shortValue
    valueIcon: row.rankingIcon
}
