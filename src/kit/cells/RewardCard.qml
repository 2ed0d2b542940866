pragma ComponentBehavior: Bound
import QtQuick
import Corvana.Kit

// A prize: its cell, its amount across the cell's foot, and its name below.
Item {
    id: root

    // An ItemLook, from which the next properties take their values.
    property var look
    property string picture: look?.picture ?? ""
    property color color: look?.color ?? Theme.clear
    property string count: look?.count ?? ""
    property string name: look?.name ?? ""
    property int stars: look?.stars ?? 0

    property real size: 96
    property bool claimed: false
    property bool locked: false
    property bool shining: false
    readonly property real foot: size + Math.round(amount.height * (stars > 0 && count !== "" ? 0.8 : 0.35))

    signal clicked

    implicitWidth: size
    implicitHeight: foot + (name === "" ? 0 : label.implicitHeight + 3)

    Optional {
        active: root.shining

        Sunburst {
            anchors.centerIn: cell
            size: root.size * 2.1
        }
    }
    ItemCell {
        id: cell

        anchors.horizontalCenter: parent.horizontalCenter
        size: root.size
        picture: root.picture
        color: root.color
        frameColor: root.look?.frameColor ?? Theme.clear
        stars: root.stars
        checked: root.claimed
        locked: root.locked
        onClicked: root.clicked()
    }
    Tag {
        id: amount

        anchors.horizontalCenter: parent.horizontalCenter
        y: root.foot - height
        width: Math.min(root.size, Math.max(implicitWidth, Math.round(root.size * 0.62)))
        visible: root.count !== ""
        text: root.count
        tone: "indigo"
        size: Math.max(12, Math.min(24, Math.round(root.size * 0.18)))
        gloss: 0.1
    }
    Label {
        id: label

        x: -4
        y: root.foot + 3
        width: root.width + 8
        text: root.name
        size: root.size < 90 ? Theme.fontTiny : Theme.fontSmall
        horizontalAlignment: Text.AlignHCenter
        maximumLineCount: 2
    }
}
