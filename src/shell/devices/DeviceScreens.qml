pragma ComponentBehavior: Bound
import QtQuick
import Corvana.Kit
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
    AccountPrompt {
        id: accountPrompt
    }
    Optional {
        active: imageBrowser.shown

        ImageChooser {
            width: root.width
            height: root.height
            browser: imageBrowser
        }
    }
    Optional {
        active: cropSelection.shown

        CropScreen {
            width: root.width
            height: root.height
            selection: cropSelection
        }
    }
    Optional {
        active: accountPrompt.shown

        AccountChooser {
            width: root.width
            height: root.height
            prompt: accountPrompt
        }
    }
    Optional {
        active: adPlayer.shown

        AdScreen {
            width: root.width
            height: root.height
            player: adPlayer
        }
    }
    Optional {
        active: consentPrompt.shown

        ConsentForm {
            width: root.width
            height: root.height
            prompt: consentPrompt
        }
    }
}
