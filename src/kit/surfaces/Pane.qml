import QtQuick
import Corvana.Kit

// A plate that pads its children and, left to itself, is as large as the first of them.
Plate {
    id: root

    default property alias content: inside.data
    property real padding: Theme.padding
    readonly property Item firstChild: inside.children.length > 0 ? inside.children[0] : null

    implicitWidth: (firstChild ? firstChild.implicitWidth : 0) + 2 * padding
    implicitHeight: (firstChild ? firstChild.implicitHeight : 0) + 2 * padding + Math.max(0, lip)
    gloss: 0

    Item {
        id: inside

        x: root.padding
        y: root.padding
        width: root.width - 2 * root.padding
        height: root.height - 2 * root.padding - Math.max(0, root.lip)
    }
}
