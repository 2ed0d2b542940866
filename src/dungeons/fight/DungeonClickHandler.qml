import QtQuick
import Corvana.Shell

// Takes the presses in a cave. Only those on the monster count, or leave a mark.
TapArea {
    target: body
    clawsOnMiss: false

    Item {
        id: body

        objectName: "caveMonster"
        x: 95
        y: 306
        width: 350
        height: 350
    }
}
