import QtQuick
import QtQuick.Layouts
import Corvana.Kit
import Corvana.Shell
import Corvana.Events

Dialog {
    id: root

    required property OpenSpinOfWheel panel

    windowWidth: 510
    titlePhrase: "SpinOfWheel.Title"

    Well {
        Layout.fillWidth: true
        Layout.preferredHeight: 462
        glow: 0.5

        Picture {
            id: wheelImage

            objectName: "wheel"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: -4
            name: "wheel/wheel"
            size: 430
            rotation: root.panel.wheel.angle
            layer.enabled: true
            layer.smooth: true
        }
        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            y: wheelImage.y - 26
            name: "wheel/pointer"
            size: 72
            transformOrigin: Item.Top
            // Every sector that passes knocks the pointer aside.
            rotation: -Math.max(0, 16 - (wheelImage.rotation + 22.5) % 45)
        }
    }
    GameButton {
        objectName: "spin"
        Layout.fillWidth: true
        Layout.preferredHeight: 70
        tone: root.panel.free ? "blue" : "green"
        enabled: root.panel.canSpin
        dimmed: root.panel.spinning
        icon: root.panel.free || root.panel.spinning ? "" : "icons/watchAd"
        phrase: root.panel.spinning ? "SpinOfWheel.Waiting" : root.panel.free ? "SpinOfWheel.FreeSpin" : "SpinOfWheel.AdSpin"
        value: root.panel.adSpins
        onClicked: root.panel.PressSpin()
    }
    LuckyGameFooter {
        animated: root.panel.showAnimation
        otherIcon: root.panel.trainUnlocked ? "icons/u_train" : "icons/padlock"
        otherText: root.panel.trainUnlocked ? Words.of("LuckyTrain.Title") : Words.withValue("LuckyTrain.Locked", root.panel.trainLevel)
        otherEnabled: root.panel.trainUnlocked
        onAnimationClicked: root.panel.HandleShowAnimation(!animated)
        onOtherClicked: root.panel.OpenTrain()
    }
}
