import QtQuick
import Corvana.Shell

Dialog {
    id: root

    required property HelpView panel

    titlePhrase: "UI.Help"
    icon: "icons/idea"

    ReadingCard {
        picture: "heroes/9"
        text: root.panel.value
    }
}
