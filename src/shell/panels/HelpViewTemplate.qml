import QtQuick
import Corvana.Shell

Dialog {
    id: root

    required property HelpView panel

    titlePhrase: "UI.Help"
    icon: "icons/idea"

    ReadingCard {
        picture: "icons/u_heros"
        text: root.panel.value
    }
}
