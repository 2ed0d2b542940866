import QtQuick
import QtQuick.Layouts
import Corvana.Kit

// A line of advice under a list, such as where its players come from.
Well {
    property alias icon: picture.name
    property alias phrase: advice.phrase

    Layout.fillWidth: true

    RowLayout {
        anchors.fill: parent
        spacing: Theme.gap

        Picture {
            id: picture

            size: 44
        }
        Label {
            id: advice

            Layout.fillWidth: true
            size: Theme.fontSmall
        }
    }
}
