import QtQuick

// Builds its one child only while active. A Loader cannot do that for a bound component in Qt 6.4.
Repeater {
    property bool active: false

    model: active ? 1 : 0
}
