pragma ComponentBehavior: Bound
import QtQuick
import Corvana.Kit
import Corvana.Social

// The emoticons, six to a line.
Well {
    id: root

    required property EmojiPanel picker
    // The emoticons are made when the picker first opens.
    property bool opened: false

    visible: picker.shown
    implicitHeight: grid.height + 2 * padding
    padding: 8
    onVisibleChanged: opened = opened || visible
    Component.onCompleted: opened = visible

    Grid {
        id: grid

        width: parent.width
        columns: 6

        Repeater {
            model: root.opened ? root.picker.cells : null

            Pressable {
                id: cell

                required property ChatEmoticon row

                objectName: row.name
                width: Math.floor(grid.width / grid.columns)
                height: 58
                scaleFactor: 0.85
                onClicked: root.picker.Set(row.number)

                Picture {
                    anchors.centerIn: parent
                    name: cell.row.image
                    size: 52
                }
            }
        }
    }
}
