import QtQuick
import Corvana.Kit
import Corvana.Shell

// A dialog that fills its layer, for panels with lists. Give one child `Layout.fillHeight: true`.
Dialog {
    windowWidth: Theme.sceneWidth - 20
    windowHeight: Math.min(height - 12, 860)
}
