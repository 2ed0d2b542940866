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
        y: 12
        title: "A title that is far too long 🐲"

        ColumnLayout {
            anchors.fill: parent
            spacing: Theme.gap

            Card {
                Layout.fillWidth: true

                ColumnLayout {
                    anchors.fill: parent
                    spacing: Theme.gap

                    SectionTitle { Layout.fillWidth: true; text: "Zażółć gęślą jaźń" }
                    Label {
                        Layout.fillWidth: true
                        text: "Body text wraps, and may be <b>bold</b> or <color=#cf1f38>coloured</color>. Мирослава finally hatched a dragon! 🐲🎉"
                        tagged: true
                    }
                    Heading {
                        Layout.fillWidth: true
                        text: "A heading can <color=#ffd94a>wrap</color> as well, when it is told to do so"
                        tagged: true
                        wrap: true
                    }
                    RowLayout {
                        spacing: Theme.gap

                        TextField { Layout.fillWidth: true; placeholder: "Search"; icon: "icons/search" }
                        Toggle { checked: true }
                        Toggle {}
                    }
                    TextArea { Layout.fillWidth: true; implicitHeight: 76; text: "The chest did not open.\nPlease look into it." }
                    QuantityPicker {
                        Layout.fillWidth: true
                        model: NumberOfElements { count: 4; countMax: 10 }
                    }
                    RowLayout {
                        CheckBox { Layout.fillWidth: true; text: "English"; checked: true }
                        CheckBox { Layout.fillWidth: true; text: "Polski" }
                        StarRow { count: 3; maxStar: 5; size: 30 }
                    }
                    Bar { Layout.fillWidth: true; Layout.leftMargin: 14; fill: 0.67; tone: "red"; text: "214K / 320K"; icon: "icons/heart" }
                    RowLayout {
                        Bar { Layout.fillWidth: true; fill: 0.05; implicitHeight: 18 }
                        SegmentBar { Layout.fillWidth: true }
                    }
                }
            }
            Well {
                Layout.fillWidth: true

                RowLayout {
                    anchors.fill: parent

                    Label { Layout.fillWidth: true; text: "Light text on a dark plate"; muted: true }
                    StatChip { caption: "Tap"; icon: "icons/damage"; text: "12.1K" }
                    Countdown { text: "12M 08S" }
                }
            }
            RowLayout {
                Layout.alignment: Qt.AlignHCenter
                spacing: 16

                ArrowButton { glyph: "left"; enabled: false }
                IconButton { icon: "icons/u_wheel"; caption: "Wheel"; tone: "purple"; Badge { count: 12 } }
                IconButton { glyph: "reload"; Badge { alert: true } }
                IconButton { glyph: "check"; tone: "green" }
                Amount { icon: "icons/rubby"; text: "1,280" }
                ArrowButton {}
            }
            RowLayout {
                spacing: Theme.gap

                GameButton { Layout.fillWidth: true; text: "Watch"; icon: "icons/watchAd"; tone: "purple" }
                GameButton { Layout.fillWidth: true; price: "250"; priceIcon: "icons/rubby"; tone: "orange" }
                GameButton { Layout.fillWidth: true; text: "Nothing left to claim"; enabled: false }
            }
        }
    }
}
