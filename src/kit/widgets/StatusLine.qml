import QtQuick
import QtQuick.Layouts
import Corvana.Kit

// Says that an online list is loading, is empty or has failed, and offers to load it again.
Item {
    id: root

    property FromInternetMessage model

    implicitWidth: 380
    implicitHeight: column.implicitHeight
    visible: model ? model.shown : false

    ColumnLayout {
        id: column

        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        spacing: Theme.gap

        Spinner {
            Layout.alignment: Qt.AlignHCenter
            visible: root.model ? root.model.loading : false
        }
        Tag {
            objectName: "errorIcon"
            Layout.alignment: Qt.AlignHCenter
            visible: root.model ? root.model.error : false
            text: "!"
            size: Theme.fontTitle
            radius: height / 2
        }
        Label {
            objectName: "statusText"
            Layout.fillWidth: true
            phrase: root.model ? root.model.key : ""
            horizontalAlignment: Text.AlignHCenter
            bold: true
        }
        GameButton {
            objectName: "reload"
            Layout.alignment: Qt.AlignHCenter
            implicitHeight: 50
            visible: root.model ? root.model.canReload : false
            tone: "blue"
            phrase: "Kit.Reload"
            onClicked: root.model.Reload()
        }
    }
}
