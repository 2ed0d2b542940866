import QtQuick

// A tool for developers, in no scene by default: a key saves a picture of `target` in the working folder.
Shortcut {
    required property Item target
    property string screenShotButton: "Space"

    sequence: screenShotButton
    autoRepeat: false
    onActivated: target.grabToImage(picture => {
        picture.saveToFile("screenshot_" + Qt.formatDateTime(new Date(), "yyyy-MM-dd_HH-mm-ss") + ".png");
        console.info("A screenshot was taken!");
    })
}
