import QtQuick
import Corvana.Kit

// Shows its target for one slow flash.
Effect {
    id: root

    property real fadeDuration: 1

    signal actionFirst
    signal actionSecond

    function startAlphaTween() {
        target.visible = true;
        flash.restart();
    }

    SequentialAnimation {
        id: flash

        onFinished: {
            root.actionSecond();
            root.target.visible = false;
        }

        NumberAnimation {
            target: root.target
            property: "opacity"
            from: 0
            to: 1
            duration: root.fadeDuration * 1000
            easing.type: Easing.OutQuad
        }
        ScriptAction {
            script: root.actionFirst()
        }
        NumberAnimation {
            target: root.target
            property: "opacity"
            to: 0
            duration: root.fadeDuration * 1000
            easing.type: Easing.OutQuad
        }
    }
}
