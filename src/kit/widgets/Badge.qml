import QtQuick
import Corvana.Kit

// A red counter on its parent's upper right corner, hidden at zero; with `alert` it shows "!".
Tag {
    property CounterBox model
    property int count: model ? model.count : 0
    property bool alert: false

    x: parent ? parent.width - width + 6 : 0
    y: -6
    z: 1
    visible: count > 0 || alert
    text: count > 0 ? count : "!"
    size: 14
    radius: height / 2
}
