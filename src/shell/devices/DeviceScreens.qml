pragma ComponentBehavior: Bound
import QtQuick
import Corvana.Shell

// What the device's services put over the whole game. None of it is a panel.
Item {
    Loader {
        anchors.fill: parent
        active: imageBrowser.shown
        sourceComponent: ImageChooser {
            browser: imageBrowser
        }

        ImageBrowser {
            id: imageBrowser
        }
    }
    Loader {
        anchors.fill: parent
        active: cropSelection.shown
        sourceComponent: CropScreen {
            selection: cropSelection
        }

        CropSelection {
            id: cropSelection
        }
    }
    Loader {
        anchors.fill: parent
        active: adPlayer.shown
        sourceComponent: AdScreen {
            player: adPlayer
        }

        AdPlayer {
            id: adPlayer
        }
    }
    Loader {
        anchors.fill: parent
        active: consentPrompt.shown
        sourceComponent: ConsentForm {
            prompt: consentPrompt
        }

        ConsentPrompt {
            id: consentPrompt
        }
    }
}
