pragma ComponentBehavior: Bound
import QtQuick
import Corvana.Kit

// A row of tabs; the chosen one is gold and stands taller.
Item {
    id: root

    property Tabs model
    // For each tab its `phrase` or `text`, its `icon`, or both.
    property var tabs: []
    property int currentIndex: model ? model.currentPageIndex : 0
    property var news: model ? model.news : []
    readonly property real pitch: (width - 20) / Math.max(1, tabs.length)

    signal activated(int index)

    implicitWidth: 480
    implicitHeight: 54

    Repeater {
        model: root.tabs.length

        Pressable {
            id: tab

            required property int index
            readonly property var entry: root.tabs[index] ?? ({})
            readonly property bool current: index === root.currentIndex

            objectName: "tab" + index
            x: 12 + Math.round(index * root.pitch)
            y: current ? 0 : 7
            z: -index
            width: Math.floor(root.pitch) - 4
            height: root.height - y
            scaleFactor: current ? 1 : 0.95
            onClicked: {
                if (current)
                    return;
                if (root.model)
                    root.model.Click(index);
                else
                    Kit.PlaySound("Switch");
                root.activated(index);
            }

            Plate {
                anchors.fill: parent
                tone: tab.current ? "gold" : "indigo"
                radius: 15
                outline: tab.current ? 2.5 : 2
                lip: tab.current ? 4 : 3
                gloss: tab.current ? 0.28 : 0.07
            }
            Amount {
                anchors.fill: parent
                anchors.margins: 6
                anchors.bottomMargin: 9
                icon: tab.entry.icon ?? ""
                iconSize: text === "" ? 36 : 28
                text: tab.entry.text ?? Words.of(tab.entry.phrase ?? "")
                size: tab.current ? 20 : 18
                color: tab.current ? Theme.text : Theme.textMuted
            }
            Badge {
                objectName: "news" + tab.index
                alert: root.news[tab.index] ?? false
            }
        }
    }
}
