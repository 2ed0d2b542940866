pragma ComponentBehavior: Bound
import QtQuick
import Corvana.Kit

// A bar of separate steps.
Item {
    id: root

    property SegmentedProgressBar model
    property int current: model ? model.current : 3
    property int max: model ? model.max : 5
    property real spacing: 5
    property string tone: "green"
    readonly property int segments: Math.max(1, max)
    readonly property real segmentWidth: (width - spacing * (segments - 1)) / segments

    implicitWidth: 240
    implicitHeight: 22

    Repeater {
        model: root.segments

        Plate {
            required property int index
            readonly property bool filled: index < root.current

            objectName: "Segment_" + index
            x: Math.round((root.segmentWidth + root.spacing) * index)
            width: Math.round(root.segmentWidth)
            height: root.height
            tone: filled ? root.tone : "well"
            radius: height * 0.36
            outline: 2
            lip: filled ? 3 : -2
            gloss: filled ? 0.28 : 0
        }
    }
}
