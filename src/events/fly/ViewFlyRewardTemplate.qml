import QtQuick
import QtQuick.Layouts
import Corvana.Kit
import Corvana.Shell
import Corvana.Events

Dialog {
    id: root

    required property ViewFlyReward panel

    windowWidth: 450
    titlePhrase: "Fly.Title"

    Well {
        Layout.fillWidth: true
        Layout.preferredHeight: 310
        glow: 0.5

        RewardCard {
            objectName: "reward"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 84
            size: 136
            look: root.panel.look
            shining: true
        }
        FlyPicture {
            anchors.horizontalCenter: parent.horizontalCenter
            y: -8
            size: 110
        }
    }
    MessageCard {
        phrase: "Fly.Message"
        padding: 10
    }
    GameButton {
        objectName: "take"
        Layout.fillWidth: true
        Layout.preferredHeight: 68
        tone: "orange"
        phrase: "UI.Claim"
        onClicked: root.panel.ShowAd()
    }
}
