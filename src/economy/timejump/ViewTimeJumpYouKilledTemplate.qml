import QtQuick
import QtQuick.Layouts
import Corvana.Kit
import Corvana.Shell
import Corvana.Economy

Dialog {
    id: root

    required property ViewTimeJumpYouKilled panel

    titlePhrase: "TimeWrap.Summary"

    Showcase {
        picture: "icons/battle"
        bedTone: "red"

        StatChip {
            objectName: "monsters"
            Layout.fillWidth: true
            implicitHeight: 52
            icon: "icons/monster"
            text: Words.withValue("TimeWrap.KilledMonster", root.panel.monsters)
            size: Theme.fontHeading
        }
        StatChip {
            objectName: "bosses"
            Layout.fillWidth: true
            implicitHeight: 52
            icon: "icons/boss"
            text: Words.withValue("TimeWrap.KilledBoss", root.panel.boss)
            size: Theme.fontHeading
        }
    }
    GameButton {
        objectName: "collect"
        Layout.fillWidth: true
        phrase: "UI.Claim"
        onClicked: root.panel.HandleClose()
    }
}
