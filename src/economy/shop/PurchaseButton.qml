pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Corvana.Kit
import Corvana.Shell

// The main action of a purchase dialog: a button with the price or, once an ad is ready, one that plays it.
Item {
    id: root

    property bool forAd: false
    property alias tone: paid.tone
    property alias text: paid.text
    property alias icon: paid.icon
    property string adText: Words.of("UI.WatchAd")
    // The offer is waiting, or used up.
    property bool available: true

    signal clicked

    Layout.fillWidth: true
    implicitHeight: Theme.buttonHeight

    GameButton {
        id: paid

        objectName: "buy"
        anchors.fill: parent
        visible: !root.forAd
        enabled: root.available
        tone: "orange"
        icon: "icons/rubby"
        onClicked: root.clicked()
    }
    Optional {
        active: root.forAd

        WatchAdButton {
            anchors.fill: root
            enabled: root.available
            tone: "green"
            icon: root.available ? "icons/watchAd" : ""
            text: root.adText
            onClicked: root.clicked()
        }
    }
}
