import QtQuick
import Corvana.Shell
import Corvana.Core

// Takes the presses on the scenery, and hands those on the monster to the game as taps.
TapArea {
    id: root

    required property Game game

    target: body
    onTapped: game.Click()

    Item {
        id: body

        objectName: "monster"
        x: 90
        y: 290
        width: 360
        height: 400
    }
}
