import QtQuick
import Corvana.Kit

// Body text. It wraps, is dark on light plates and light on dark ones, and shows tags only when told to.
Item {
    id: root

    property string phrase
    property string value
    property string text: phrase === "" ? "" : Words.withValue(phrase, tagged ? Kit.Escape(value) : value)
    property bool tagged: false
    property bool muted: false
    property bool bold: false
    property bool wrap: true
    // Shrinks the letters until they fit the label's size, in place of cutting the text off.
    property bool fit: false
    property int size: Theme.fontBody
    readonly property bool overLight: Theme.isOnLight(parent)
    property color color: overLight ? (muted ? Theme.textDarkMuted : Theme.textDark) : (muted ? Theme.textMuted : Theme.text)
    property alias horizontalAlignment: body.horizontalAlignment
    property alias verticalAlignment: body.verticalAlignment
    property alias maximumLineCount: body.maximumLineCount

    implicitWidth: Math.ceil(body.implicitWidth)
    implicitHeight: Math.ceil(body.implicitHeight)

    Text {
        id: body

        width: root.width
        height: root.height
        text: root.tagged ? Kit.Styled(root.text) : root.text
        textFormat: root.tagged ? Text.StyledText : Text.PlainText
        color: root.color
        wrapMode: root.wrap ? Text.Wrap : Text.NoWrap
        elide: root.wrap && maximumLineCount > 100 ? Text.ElideNone : Text.ElideRight
        fontSizeMode: root.fit ? Text.Fit : Text.FixedSize
        minimumPixelSize: 10
        verticalAlignment: Text.AlignVCenter
        font.family: Theme.fontFamily
        font.pixelSize: root.size
        font.weight: root.bold ? Font.ExtraBold : Font.Medium
        font.hintingPreference: Font.PreferNoHinting
    }
}
