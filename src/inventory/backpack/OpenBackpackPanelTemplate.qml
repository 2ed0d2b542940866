import QtQuick
import QtQuick.Layouts
import Corvana.Kit
import Corvana.Shell
import Corvana.Inventory

MainPanel {
    id: root

    required property OpenBackpackPanel panel
    readonly property var pages: [
        { icon: "icons/potion", title: "Backpack.Consumables", hint: "Backpack.Consumables.Hint" },
        { icon: "icons/sword", title: "OpenBackpack.Tab2", hint: "Backpack.Weapons.Hint" },
        { icon: "items/3003", title: "OpenBackpack.Tab3", hint: "Backpack.Pets.Hint" },
        { icon: "icons/u_merge_icon", title: "Backpack.Others", hint: "Backpack.Others.Hint" }
    ]
    readonly property var page: pages[panel.tabs.currentPageIndex]
    readonly property bool others: panel.tabs.currentPageIndex === pages.length - 1

    titlePhrase: "Backpack.Title"
    icon: "icons/u_backpack"
    spacing: 0

    TabStrip {
        Layout.fillWidth: true
        model: root.panel.tabs
        tabs: root.pages
    }
    Card {
        Layout.fillWidth: true
        Layout.fillHeight: true

        BackpackGrid {
            anchors.fill: parent
            visible: !root.others
            model: root.panel.cells
            emptyPhrase: "Backpack.Empty"
        }
        MergeInvitation {
            anchors.fill: parent
            visible: root.others
            model: root.panel.merge
        }
    }
    HintFooter {
        Layout.topMargin: Theme.gap
        icon: root.page.icon
        titlePhrase: root.page.title
        phrase: root.page.hint
    }
}
