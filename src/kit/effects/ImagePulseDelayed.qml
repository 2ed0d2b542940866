import QtQuick
import Corvana.Kit

// Swells once in a while.
ImagePulse {
    function startPulsing() {
        running = false;
        running = true;
    }

    function stopPulsing() {
        running = false;
    }

    pauseDuration: 5
    ease: Easing.InOutSine
}
