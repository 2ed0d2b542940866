import QtQuick
import QtQuick.Layouts
import Corvana.Kit

// A row of cells (the children) that runs together into one better item.
ColumnLayout {
    id: root

    default property alias sources: row.data
    property alias result: prize.look
    property alias shining: prize.shining

    spacing: Theme.gap

    data: [
        Row {
            id: row

            Layout.alignment: Qt.AlignHCenter
            spacing: Theme.padding
        },
        Glyph {
            Layout.alignment: Qt.AlignHCenter
            shape: "down"
            size: 40
            color: Theme.gold
        },
        RewardCard {
            id: prize

            objectName: "result"
            Layout.alignment: Qt.AlignHCenter
            Layout.bottomMargin: 26
            size: 116
        }
    ]
}
