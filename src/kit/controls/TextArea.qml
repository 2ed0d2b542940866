import QtQuick
import Corvana.Kit

// Several lines to type in. Typing never breaks a binding on `text`; `typed` is what the area holds.
Plate {
    id: root

    property string text
    readonly property string typed: input.text
    property string placeholderPhrase
    property string placeholder: Words.of(placeholderPhrase)
    property int size: Theme.fontBody
    property int maximumLength: 32767
    property alias readOnly: input.readOnly

    signal edited(string text)

    function startTyping() {
        input.forceActiveFocus();
    }

    implicitWidth: 360
    implicitHeight: 160
    tone: "paper"
    outlineColor: input.activeFocus ? Theme.tones.blue[1] : Theme.ink
    radius: 14
    lip: -3
    gloss: 0
    onTextChanged: {
        if (input.text === text)
            return;
        input.filledByOwner = true;
        input.text = text;
        input.filledByOwner = false;
    }

    Label {
        x: view.x
        y: view.y
        width: view.width
        visible: input.text === "" && input.preeditText === ""
        text: root.placeholder
        size: root.size
        muted: true
    }
    Flickable {
        id: view

        anchors.fill: parent
        anchors.margins: 14
        contentHeight: input.height
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        TextEdit {
            id: input

            property bool filledByOwner: false
            property string reported

            width: view.width
            height: Math.max(implicitHeight, view.height)
            textFormat: TextEdit.PlainText
            wrapMode: TextEdit.Wrap
            color: Theme.textDark
            selectionColor: Theme.info
            selectedTextColor: Theme.ink
            selectByMouse: true
            font.family: Theme.fontFamily
            font.pixelSize: root.size
            font.weight: Font.Medium
            onTextChanged: {
                const excess = length - root.maximumLength;
                if (excess > 0) {
                    const end = Math.max(cursorPosition, excess);
                    // An emoji is two units long, and goes as a whole.
                    const splitsPair = /[\udc00-\udfff]/.test(text.charAt(end - excess));
                    remove(end - excess - (splitsPair ? 1 : 0), end);
                }
                const isNews = text !== reported && !filledByOwner;
                reported = text;
                if (isNews)
                    root.edited(text);
            }
            onCursorRectangleChanged: {
                const lowest = cursorRectangle.y + cursorRectangle.height - view.height;
                view.contentY = Math.max(lowest, Math.min(view.contentY, cursorRectangle.y));
            }
        }
    }
}
