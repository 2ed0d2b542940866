import QtQuick
import Corvana.Kit

// A knob on a bar. It shows `value` and reports drags; the model or the owner stores them.
MouseArea {
    id: root

    property SliderController model
    property real value: model ? model.value : 0
    property real from: 0
    property real to: 1
    property real step: 0
    property alias tone: bar.tone
    readonly property real share: to > from ? Math.max(0, Math.min(1, (value - from) / (to - from))) : 1
    readonly property real travel: width - knob.width

    signal moved(real value)

    function dragTo(x: real) {
        const exact = from + Math.max(0, Math.min(1, (x - knob.width / 2) / travel)) * Math.max(0, to - from);
        const wanted = step > 0 ? Math.round(exact / step) * step : exact;
        if (wanted === value)
            return;
        if (model)
            model.SetValue(wanted);
        moved(wanted);
    }

    implicitWidth: 260
    implicitHeight: 44
    preventStealing: true
    cursorShape: Qt.PointingHandCursor
    onPressed: mouse => {
        if (model)
            model.PointerDown();
        dragTo(mouse.x);
    }
    onPositionChanged: mouse => dragTo(mouse.x)
    onPressedChanged: {
        if (!pressed && model)
            model.PointerUp();
    }

    Bar {
        id: bar

        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        height: 22
        fill: (knob.x + knob.width / 2) / width
    }
    Plate {
        id: knob

        anchors.verticalCenter: parent.verticalCenter
        x: Math.round(root.share * root.travel)
        width: 34
        height: 40
        tone: "gold"
        radius: 13
        lip: 4
    }
}
