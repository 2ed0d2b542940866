import QtQuick
import QtQuick.Layouts
import Corvana.Kit
import Corvana.Social

// The button of a letter dialog that sends its request.
GameButton {
    id: root

    required property LetterDialog dialog
    property string actionPhrase
    property string actionIcon

    Layout.fillWidth: true
    enabled: dialog.ready
    phrase: dialog.sending ? "PM.Sending" : actionPhrase
    icon: dialog.sending ? "" : actionIcon

    Spinner {
        objectName: "loadingWheel"
        anchors.verticalCenter: parent.verticalCenter
        x: 12
        size: 30
        visible: root.dialog.sending
    }
    Badge {
        objectName: "error"
        alert: root.dialog.error
    }
}
