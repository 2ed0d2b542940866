import QtQuick
import Corvana.Kit
import Corvana.Shell

// The button of an offer that is paid by watching an ad. It shows while `offered`, from the time an ad is ready.
GameButton {
    property bool offered: true
    readonly property alias adReady: offer.ready

    objectName: "watchAd"
    visible: offered && offer.ready
    tone: "blue"
    icon: "icons/watchAd"
    phrase: "Ads.Watch"

    AdOffer {
        id: offer
    }
}
