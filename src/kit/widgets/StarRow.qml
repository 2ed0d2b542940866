import QtQuick
import Corvana.Kit

// The stars of an item or an achievement.
StarRowShape {
    property Stars model: null

    count: model ? model.count : 0
    maxStar: model ? model.maxStar : 4
    size: 22
    outlineColor: Theme.ink
}
