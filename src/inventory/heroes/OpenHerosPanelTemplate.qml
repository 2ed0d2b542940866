pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Corvana.Kit
import Corvana.Shell
import Corvana.Inventory

MainPanel {
    id: root

    required property OpenHerosPanel panel

    // The rows and silhouettes out of sight are made once the panel has come to rest, so that the opening frames
    // spend their time on what is in sight.
    property bool drawn: false
    property bool made: false

    titlePhrase: "Heroes.Title"
    icon: "icons/u_heros"
    Component.onCompleted: made = true

    Connections {
        function onStageChanged() {
            if (root.panel.atRest)
                root.drawn = true;
        }

        target: root.panel
        enabled: !root.drawn
    }
    Card {
        Layout.fillWidth: true
        Layout.fillHeight: true

        ScrollPane {
            id: scroll

            anchors.fill: parent

            Repeater {
                model: root.panel.rows

                // A row's place, as high as its row, so that nothing moves when a late row is made.
                Item {
                    id: place

                    required property HeroesItem row
                    required property int index
                    // Until the column lays the places out, all but the first lie at the top.
                    readonly property bool inSight: index === 0 || root.made && y > 0 && y < scroll.view.contentY + scroll.height

                    Layout.fillWidth: true
                    implicitHeight: 114
                    visible: row.shown

                    Optional {
                        active: place.row.shown && (root.drawn || place.inSight)

                        HeroRow {
                            anchors.fill: parent
                            row: place.row
                        }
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

                // Until the column lays it out, it lies at the top.
                readonly property bool inSight: root.made && y > 0 && y < scroll.view.contentY + scroll.height

                Layout.alignment: Qt.AlignHCenter
                columns: 5
                spacing: 8

                Repeater {
                    model: root.drawn || strangers.inSight ? root.panel.rows : null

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
