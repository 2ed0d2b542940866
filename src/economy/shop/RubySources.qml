import QtQuick
import QtQuick.Layouts
import Corvana.Kit

// Rubies are not for sale, so their section says where they are earned.
Pane {
    tone: "indigo"
    lip: 4

    RowLayout {
        anchors.fill: parent
        spacing: Theme.gap

        Picture {
            name: "packs/rubies-4"
            size: 116
        }
        ColumnLayout {
            spacing: 6

            Heading {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignLeft
                phrase: "Shop.Rubies.Earned"
                color: Theme.pink
            }
            Source { icon: "icons/u_check_list"; phrase: "Shop.Rubies.Tasks" }
            Source { icon: "icons/u_wheel"; phrase: "Shop.Rubies.Luck" }
            Source { icon: "icons/u_updates"; phrase: "Shop.Rubies.Upgrades" }
        }
    }

    component Source: RowLayout {
        property alias icon: picture.name
        property alias phrase: label.phrase

        spacing: 8

        Picture {
            id: picture

            size: 36
        }
        Label {
            id: label

            Layout.fillWidth: true
            size: Theme.fontSmall
        }
    }
}
