import QtQuick
import Corvana.Kit

// One line to type in. Typing never breaks a binding on `text`; `typed` is what the field holds.
Plate {
    id: root

    property string text
    readonly property string typed: input.text
    property string placeholderPhrase
    property string placeholder: Words.of(placeholderPhrase)
    property string icon
    property int size: Theme.fontBody
    property bool digitsOnly: false
    property alias maximumLength: input.maximumLength
    property alias readOnly: input.readOnly
    property alias horizontalAlignment: input.horizontalAlignment
    readonly property RegularExpressionValidator digits: RegularExpressionValidator {
        regularExpression: /[0-9]*/
    }

    signal edited(string text)
    signal accepted
    signal editingFinished

    // Puts `text` back, for an owner that has refused what was typed.
    function showText() {
        if (input.text === text)
            return;
        const wasCleared = input.activeFocus && input.text === "";
        input.text = text;
        // Whoever clears a field means to replace its text, not to add to it.
        if (wasCleared)
            input.selectAll();
    }

    function startTyping() {
        input.forceActiveFocus();
    }

    implicitWidth: 260
    implicitHeight: 52
    tone: "paper"
    outlineColor: input.activeFocus ? Theme.tones.blue[1] : Theme.ink
    radius: 14
    lip: -3
    gloss: 0
    onTextChanged: showText()

    Picture {
        anchors.verticalCenter: parent.verticalCenter
        x: 10
        name: root.icon
        size: 30
    }
    Label {
        anchors.fill: input
        visible: input.text === "" && input.preeditText === ""
        text: root.placeholder
        size: root.size
        horizontalAlignment: input.horizontalAlignment
        muted: true
        wrap: false
    }
    TextInput {
        id: input

        anchors.fill: parent
        anchors.topMargin: 2
        anchors.leftMargin: root.icon === "" ? 14 : 46
        anchors.rightMargin: 14
        clip: true
        color: Theme.textDark
        selectionColor: Theme.info
        selectedTextColor: Theme.ink
        selectByMouse: true
        verticalAlignment: Text.AlignVCenter
        validator: root.digitsOnly ? root.digits : null
        font.family: Theme.fontFamily
        font.pixelSize: root.size
        font.weight: Font.Medium
        onTextEdited: {
            // The length limit may have cut an emoji, which is two units long, in half.
            if (/[\ud800-\udbff]/.test(text.charAt(cursorPosition - 1)))
                remove(cursorPosition - 1, cursorPosition);
            root.edited(text);
        }
        onAccepted: root.accepted()
        onEditingFinished: root.editingFinished()
    }
}
