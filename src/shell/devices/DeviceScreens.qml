pragma ComponentBehavior: Bound
import QtQuick
import Corvana.Shell

// What the device's services put over the whole game. None of it is a panel, and each exists only while it is shown.
Item {
    id: root

    ImageBrowser {
        id: imageBrowser
    }
    CropSelection {
        id: cropSelection
    }
    AdPlayer {
        id: adPlayer
    }
    ConsentPrompt {
        id: consentPrompt
    }
    Repeater {
        model: imageBrowser.shown ? 1 : 0
        delegate: ImageChooser {
            width: root.width
            height: root.height
            browser: imageBrowser
        }
    }
    Repeater {
        model: cropSelection.shown ? 1 : 0
        delegate: CropScreen {
            width: root.width
            height: root.height
            selection: cropSelection
        }
    }
    Repeater {
        model: adPlayer.shown ? 1 : 0
        delegate: AdScreen {
            width: root.width
            height: root.height
            player: adPlayer
        }
    }
    Repeater {
        model: consentPrompt.shown ? 1 : 0
        delegate: ConsentForm {
            width: root.width
            height: root.height
            prompt: consentPrompt
        }
    }
}
