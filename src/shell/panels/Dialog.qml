import QtQuick
import QtQuick.Layouts
import Corvana.Kit
import Corvana.Shell

// A framed window in the middle of its layer. Its children stand in a ColumnLayout and give it its height.
PanelView {
    id: root

    default property alias content: column.data
    property alias title: frame.title
    property alias titlePhrase: frame.titlePhrase
    property alias titleTone: frame.titleTone
    property alias icon: frame.icon
    property alias tone: frame.tone
    property alias closable: frame.closable
    property alias spacing: column.spacing
    readonly property alias frame: frame
    property real windowWidth: 480
    property real windowHeight: Math.min(frame.implicitHeight, height - 16)

    WindowFrame {
        id: frame

        anchors.centerIn: parent
        width: root.windowWidth
        height: root.windowHeight
        hasHelp: root.control.hasHelp
        onCloseClicked: root.control.HandleCloseButton()
        onHelpClicked: root.control.ShowHelp()

        ColumnLayout {
            id: column

            anchors.fill: parent
            spacing: Theme.gap
        }
    }
}
