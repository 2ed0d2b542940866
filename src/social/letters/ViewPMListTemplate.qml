pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Corvana.Kit
import Corvana.Shell
import Corvana.Social

Dialog {
    id: root

    required property ViewPMList panel

    titlePhrase: "PM.Title"
    icon: "icons/mail"
    windowWidth: 500

    Card {
        Layout.fillWidth: true
        implicitHeight: 590
        padding: 12

        ListPane {
            id: scrollRect

            readonly property real scrolledBy: view.contentY - view.originY

            objectName: "letters"
            anchors.fill: parent
            spacing: 6
            model: root.panel.inbox.rows
            status: root.panel.inbox.message
            onScrolledByChanged: root.panel.OnScroll(1 - scrolledBy / Math.max(1, view.contentHeight - height))

            delegate: Pressable {
                id: letter

                required property PMMessage row
                required property int index

                objectName: "letter" + index
                width: ListView.view.width
                height: 82
                scaleFactor: 0.98
                onClicked: letter.row.HandleOpenPM()

                Tile {
                    anchors.fill: parent
                    padding: 10

                    GridLayout {
                        anchors.fill: parent
                        columns: 3
                        columnSpacing: 12
                        rowSpacing: 0

                        Picture {
                            Layout.rowSpan: 2
                            name: "icons/letter"
                            size: 56
                        }
                        Label {
                            Layout.columnSpan: 2
                            Layout.fillWidth: true
                            text: letter.row.title
                            size: Theme.fontBody + 2
                            maximumLineCount: 1
                            bold: true
                            wrap: false
                        }
                        Label {
                            Layout.fillWidth: true
                            text: letter.row.playerName
                            size: Theme.fontSmall + 1
                            maximumLineCount: 1
                            wrap: false
                        }
                        Label {
                            text: letter.row.date
                            size: Theme.fontTiny
                            muted: true
                            wrap: false
                        }
                    }
                }
            }

            Picture {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 50
                visible: scrollRect.count === 0
                name: "icons/inbox"
                size: 130
            }
        }
    }
    HintWell {
        icon: "icons/edit"
        phrase: "PM.WriteHint"
    }
}
