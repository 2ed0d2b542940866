import QtQuick
import Corvana.Kit

// An outlined sign such as a cross, a check or an arrow.
GlyphShape {
    property real size: 28

    implicitWidth: size
    implicitHeight: size
    color: Theme.white
    outlineColor: Theme.ink
}
