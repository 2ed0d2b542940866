import QtQuick
import Corvana.Kit

// A glossy rounded plate in one of the theme's tones, or in shades of any colour.
PlateShape {
    property string tone: "frame"
    // Replaces the tone unless it is transparent.
    property color color: Theme.clear
    readonly property var shades: color.a > 0 ? [Qt.tint(color, Theme.shine), Qt.darker(color, 1.1), Qt.darker(color, 1.55)] : (Theme.tones[tone] ?? Theme.tones.gray)
    property bool lightSurface: color.a > 0 ? color.hslLightness > 0.7 : Theme.lightTones.includes(tone)

    topColor: shades[0]
    bottomColor: shades[1]
    lipColor: shades[2]
    outlineColor: Theme.ink
}
