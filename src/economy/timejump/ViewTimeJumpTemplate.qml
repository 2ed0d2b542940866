import QtQuick
import Corvana.Shell
import Corvana.Economy

Dialog {
    id: root

    required property ViewTimeJump panel

    title: panel.title

    Showcase {
        picture: root.panel.picture
        amount: root.panel.length
        phrase: "TimeWrap.Message"

        PrizePreview {
            looks: root.panel.preview
        }
    }
    PurchaseButton {
        forAd: root.panel.forAd
        available: root.panel.unlock
        text: root.panel.buttonName
        adText: root.panel.buttonName
        onClicked: root.panel.Buy()
    }
}
