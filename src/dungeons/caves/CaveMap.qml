pragma ComponentBehavior: Bound
import QtQuick
import Corvana.Kit
import Corvana.Dungeons

// The caves along a trail that winds ever deeper, and the way to the dungeon shop.
Item {
    id: root

    required property DungeonPanel map
    readonly property real _positionOffset: 125
    readonly property real stopHeight: 240
    readonly property real topMargin: 116

    Picture {
        anchors.fill: parent
        name: "backgrounds/cave-map"
        fill: Picture.Crop
    }
    Flickable {
        id: scrollRect

        anchors.fill: parent
        contentHeight: root.topMargin + root.map.shownCaves * root.stopHeight + 100
        pixelAligned: true
        boundsBehavior: Flickable.StopAtBounds

        Repeater {
            id: _caveHolder

            model: root.map.caves

            Item {
                id: stop

                required property CaveItem row
                required property int index
                // From the middle the trail turns left and right by turns; from a side it leads back.
                readonly property int heading: row.side !== 0 ? -row.side : index % 4 === 1 ? -1 : 1

                x: (root.width - width) / 2 + row.side * root._positionOffset
                y: root.topMargin + index * root.stopHeight
                width: _button.width
                height: _button.height
                visible: index < root.map.shownCaves

                Repeater {
                    model: stop.index + 1 < root.map.shownCaves ? 4 : 0

                    Plate {
                        required property int index

                        x: stop.width / 2 + stop.heading * (6 + index * 22) - width / 2
                        y: stop.height + 20 + index * 17
                        width: 22
                        height: 14
                        tone: stop.row.locked ? "frame" : "sand"
                        radius: 7
                        outline: 2
                        lip: 2
                        gloss: 0
                    }
                }
                CaveButton {
                    id: _button

                    objectName: "cave" + stop.row.level
                    cave: stop.row
                    newest: stop.index === root.map.currentCave
                    onClicked: stop.row.OnCaveClicked()
                }
            }
        }
    }
    IconButton {
        objectName: "dungeonShop"
        x: root.width - width - 22
        y: root.height - height - 28
        tone: "gold"
        icon: "icons/u_shop"
        captionPhrase: "Shop.Title"
        size: 92
        onClicked: root.map.OpenShop()
    }
    Connections {
        function onFocusRequested(index: int, duration: real) {
            ScrollViewFocusFunctions.FocusOnItemTween(scrollRect, _caveHolder.itemAt(index), duration);
        }

        target: root.map.caves
    }
}
