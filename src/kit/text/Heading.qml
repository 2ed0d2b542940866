import QtQuick
import Corvana.Kit

// Outlined lettering for titles, names and numbers.
OutlinedText {
    property string phrase
    property string value

    text: phrase === "" ? "" : Words.withValue(phrase, value)
    size: Theme.fontHeading
    color: Theme.text
    outlineColor: Theme.ink
}
