import QtQuick
import Corvana.Kit

// A button in one of the two columns beside the fight: give it an icon, a caption and `onClicked`.
// A hidden one leaves no gap.
IconButton {
    property alias count: badge.count
    property alias alert: badge.alert

    size: 64

    Badge {
        id: badge
    }
}
