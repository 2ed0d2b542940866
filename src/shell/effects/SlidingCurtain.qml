import QtQuick
import Corvana.Kit

// A curtain in two halves that slide in from the top and the bottom.
Item {
    id: root

    property color color: Theme.backdrop
    // 0 when both halves are off the screen, 1 when they meet.
    property real cover: 0
    property bool isAnimating: false

    signal actionFirst
    signal actionSecond

    function instantHideCurtain() {
        if (!isAnimating)
            cover = 0;
    }

    function instantShowCurtain() {
        if (!isAnimating)
            cover = 1;
    }

    function showCurtain() {
        visible = true;
        console.info("Rozwijam kurtynę");
        closing.restart();
    }

    function hideCurtain(delay: real) {
        wait.duration = delay * 1000;
        opening.restart();
    }

    // Closes, stays closed for a second and opens again.
    function animateCurtain() {
        if (isAnimating)
            return;
        isAnimating = true;
        showCurtain();
        hideCurtain(2);
    }

    Rectangle {
        y: (root.cover - 1) * height
        width: root.width
        height: root.height / 2
        color: root.color
    }

    Rectangle {
        y: root.height - root.cover * height
        width: root.width
        height: root.height / 2
        color: root.color
    }

    NumberAnimation {
        id: closing

        target: root
        property: "cover"
        to: 1
        duration: 1000
        easing.type: Easing.OutQuad
        onFinished: root.actionFirst()
    }

    SequentialAnimation {
        id: opening

        onFinished: {
            root.actionSecond();
            root.isAnimating = false;
        }

        PauseAnimation { id: wait }
        NumberAnimation { target: root; property: "cover"; from: 1; to: 0; duration: 1000; easing.type: Easing.InOutSine }
    }
}
