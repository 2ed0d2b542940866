import QtQuick

// A scrolling window that grows with its text, within limits, and never shrinks.
Flickable {
    id: root

    required property Item text
    property real minHeight: 250
    property real maxHeight: 900
    readonly property real textHeight: text.implicitHeight

    function grow() {
        contentHeight = Math.max(contentHeight, textHeight);
    }

    implicitHeight: Math.max(minHeight, Math.min(contentHeight, maxHeight))
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    onTextHeightChanged: grow()
    Component.onCompleted: grow()
}
