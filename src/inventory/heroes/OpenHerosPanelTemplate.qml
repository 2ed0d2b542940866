pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Corvana.Kit
import Corvana.Shell
import Corvana.Inventory

MainPanel {
    id: root

    required property OpenHerosPanel panel

    titlePhrase: "Heroes.Title"
    icon: "icons/u_heros"

    Card {
        Layout.fillWidth: true
        Layout.fillHeight: true

        ScrollPane {
            anchors.fill: parent

            Repeater {
                model: root.panel.rows

                Optional {
                    id: place

                    required property HeroesItem row

                    active: row.shown

                    HeroRow {
                        Layout.fillWidth: true
                        row: place.row
                    }
                }
            }
            SectionTitle {
                Layout.fillWidth: true
                visible: strangers.implicitHeight > 0
                phrase: "Heroes.Waiting"
            }
            // The heroes who have no row yet, as silhouettes.
            Grid {
                id: strangers

                Layout.alignment: Qt.AlignHCenter
                columns: 5
                spacing: 8

                Repeater {
                    model: root.panel.rows

                    Slot {
                        id: stranger

                        required property HeroesItem row

                        width: 82
                        height: 82
                        padding: 5
                        visible: !row.shown

                        Picture {
                            anchors.fill: parent
                            name: stranger.row.portrait
                            overlay: Theme.textDarkMuted
                            radius: 10
                            opacity: 0.6
                        }
                    }
                }
            }
        }
    }
    HintFooter {
        icon: "icons/shield"
        phrase: "Heroes.Hint"
    }
}
