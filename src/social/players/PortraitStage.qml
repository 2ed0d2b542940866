import QtQuick
import QtQuick.Layouts
import Corvana.Kit

// The lit ground behind a large portrait and the buttons around it.
Plate {
    Layout.fillWidth: true
    tone: "sand"
    radius: 16
    outline: 0
    lip: 0
    gloss: 0
    glow: 0.6
}
