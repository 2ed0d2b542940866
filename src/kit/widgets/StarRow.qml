pragma ComponentBehavior: Bound
import QtQuick
import Corvana.Kit

// The stars of an item or an achievement.
Row {
    id: root

    property Stars model: Stars {}
    property int count: model.count
    property int maxStar: model.maxStar
    property real size: 22

    spacing: -Math.round(size * 0.12)

    Repeater {
        model: root.maxStar

        Glyph {
            required property int index

            shape: "star"
            size: root.size
            color: root.model.ColorAt(index, root.count, root.maxStar)
        }
    }
}
