pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Corvana.Kit

Rectangle {
    width: Theme.sceneWidth
    height: Theme.sceneHeight
    color: Theme.night

    WindowFrame {
        x: 14
        y: 64
        height: 834
        title: "Backpack"
        icon: "icons/u_backpack"
        hasHelp: true

        ColumnLayout {
            anchors.fill: parent
            spacing: Theme.gap

            TabStrip {
                Layout.fillWidth: true
                Layout.bottomMargin: -Theme.gap
                tabs: [{ text: "All" }, { icon: "icons/knife" }, { icon: "icons/shield" }, { icon: "icons/pet" }, { icon: "icons/potion" }]
                news: [false, false, true]
            }
            Card {
                Layout.fillWidth: true
                Layout.fillHeight: true

                GridPane {
                    id: grid

                    anchors.fill: parent
                    model: 40
                    delegate: ItemCell {
                        required property int index

                        size: grid.cellSize
                        picture: index > 21 ? "" : "items/" + ([0, 1000, 2000, 3000][index % 4] + index % 16)
                        placeholder: index === 22 ? "icons/shield" : ""
                        color: ["#d73339", "#9c33d7", "#33d768", "#ffb703", "#d5d3b8"][Math.floor(index / 5) % 5]
                        stars: index < 17 ? 16 - index : 0
                        count: index > 17 && index < 22 ? "x" + index : ""
                        level: index === 6 ? "Lv 12" : ""
                        wearer: index === 0 || index === 4 ? "icons/lordDefault" : ""
                        isNew: index === 2 || index === 9
                        selected: index === 0
                        checked: index === 13
                        locked: index === 17
                    }
                }
            }
            Well {
                Layout.fillWidth: true

                GridLayout {
                    anchors.fill: parent
                    columns: 4
                    columnSpacing: 8

                    ItemCell { Layout.rowSpan: 2; picture: "items/1003"; color: "#d73339"; stars: 4 }
                    Heading { Layout.columnSpan: 2; text: "Emberfang"; size: Theme.fontLarge }
                    Tag { Layout.alignment: Qt.AlignRight; text: "Mythical" }
                    StatChip { Layout.fillWidth: true; icon: "icons/damage"; text: "+8.2K"; textColor: Theme.good }
                    StatChip { Layout.fillWidth: true; icon: "icons/energy"; text: "+3.4K"; textColor: Theme.good }
                    StatChip { Layout.fillWidth: true; icon: "icons/critical"; text: "+6%"; textColor: Theme.good }
                }
            }
            RowLayout {
                spacing: Theme.gap

                GameButton { Layout.fillWidth: true; text: "Scrap"; tone: "red" }
                GameButton { Layout.fillWidth: true; text: "Merge"; tone: "blue" }
                GameButton { Layout.fillWidth: true; text: "Upgrade"; price: "1.2M"; priceIcon: "icons/dollar" }
            }
        }
    }
}
