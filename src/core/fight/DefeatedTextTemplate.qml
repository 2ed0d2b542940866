import QtQuick
import Corvana.Kit
import Corvana.Core

// The banner of a kill or of a lost boss.
Item {
    id: root

    property DefeatedText banner
    readonly property bool busy: banner !== null
    readonly property bool youLost: busy && banner.youLost

    function play(shown: DefeatedText) {
        fade.stop();
        opacity = 1;
        banner = shown;
        grow.restart();
    }

    visible: busy

    Heading {
        objectName: root.youLost ? "lostBanner" : "killBanner"
        anchors.centerIn: parent
        maxWidth: 420
        phrase: root.youLost ? "Game.YouLost" : "Game.Defeated"
        color: root.youLost ? Theme.bad : Theme.gold
        size: 54
    }

    NumberAnimation { id: grow; target: root; property: "scale"; from: 0; to: 1; duration: 1000; easing.type: Easing.OutBack }

    SequentialAnimation {
        id: fade

        PauseAnimation { duration: 1000 }
        NumberAnimation { target: root; property: "opacity"; to: 0; duration: 500 }
    }

    Connections {
        function onEnding() {
            fade.start();
        }

        function onRemoved() {
            root.banner = null;
        }

        target: root.banner
    }
}
