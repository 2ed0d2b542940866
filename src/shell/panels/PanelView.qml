import QtQuick
import Corvana.Kit
import Corvana.Shell

// The root of every template: a backdrop that swallows clicks, and a window that scales or slides over it.
// Dialog and MainPanel add the usual frame; a panel with a shape of its own starts here.
FocusScope {
    id: root

    // The template's own `panel`, as the framework sees it.
    required property PanelOpen control
    default property alias window: window.data
    property real backdropOpacity: 0.82

    signal backdropClicked

    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        // A main panel's backdrop reaches under the bars.
        anchors.topMargin: -Theme.topBarHeight
        anchors.bottomMargin: -Theme.lowerMenuHeight
        color: Theme.backdrop
        opacity: root.control.backdropShown ? root.backdropOpacity : 0

        Behavior on opacity {
            NumberAnimation {
                duration: 400
            }
        }
    }
    MouseArea {
        objectName: "backdrop"
        anchors.fill: parent
        onClicked: root.backdropClicked()
        onWheel: wheel => wheel.accepted = true
    }
    Item {
        id: window

        x: root.control.windowOffset * Theme.sceneWidth
        width: root.width
        height: root.height
        scale: root.control.windowScale
        // Qt complains when it draws an emoji smaller than a pixel.
        opacity: scale < 0.1 ? 0 : 1
    }
    // A closing panel takes no input, so that a double click never pays or charges twice.
    MouseArea {
        anchors.fill: parent
        visible: root.control.closing
        onVisibleChanged: if (visible) focus = true
    }
}
