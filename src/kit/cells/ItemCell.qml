pragma ComponentBehavior: Bound
import QtQuick
import Corvana.Kit

// One thing on the colour of its rarity, with its stars, its count and its marks; or an empty slot.
Pressable {
    id: root

    // An ItemLook, from which the next properties take their values.
    property var look
    property string picture: look?.picture ?? ""
    property color color: look?.color ?? Theme.clear
    property color frameColor: look?.frameColor ?? Theme.clear
    property int stars: look?.stars ?? 0
    property string count: look?.count ?? ""
    property string level: look?.level ?? ""
    property string wearer: look?.wearer ?? ""
    property bool isNew: look?.isNew ?? false

    property real size: 84
    property bool selected: false
    property bool checked: false
    property bool locked: false
    property bool dimmed: false
    // The picture whose outline an empty slot shows.
    property string placeholder
    readonly property bool empty: picture === ""
    readonly property color faceColor: dimmed || locked ? Theme.tones.gray[1] : color.a > 0 ? color : Theme.cellBlue
    readonly property real radius: Math.round(width * 0.18)

    implicitWidth: size
    implicitHeight: size

    Optional {
        active: root.selected

        Plate {
            anchors.fill: root
            anchors.margins: -4
            color: Theme.selection
            radius: root.radius + 4
            outline: 0
            lip: 0
            gloss: 0
        }
    }
    Optional {
        active: root.empty

        Slot {
            anchors.fill: root
            radius: root.radius
            padding: root.width * 0.16

            Picture {
                anchors.fill: parent
                name: root.placeholder
                overlay: Theme.isOnLight(root) ? Theme.textDarkMuted : Theme.textMuted
                opacity: 0.4
            }
        }
    }
    PlateShape {
        anchors.fill: parent
        visible: !root.empty
        topColor: Qt.tint(Qt.tint(root.faceColor, Theme.shine), Theme.shine)
        bottomColor: root.faceColor
        lipColor: root.frameColor.a > 0 && !root.dimmed && !root.locked ? root.frameColor : Qt.darker(root.faceColor, 1.6)
        outlineColor: Theme.ink
        radius: root.radius
        outline: 2
        lip: 4
        gloss: 0

        PlateShape {
            anchors.fill: parent
            anchors.margins: Math.round(root.width * 0.075)
            anchors.bottomMargin: anchors.margins + 3
            topColor: Qt.darker(root.faceColor, 1.5)
            bottomColor: Qt.darker(root.faceColor, 1.2)
            radius: root.radius * 0.62
            outline: 0
            lip: 0
            gloss: 0
            glow: 0.42
        }
    }
    Picture {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: root.stars > 0 ? -4 : -2
        name: root.picture
        size: Math.round(root.width * 0.78)
        gray: root.dimmed || root.locked
    }
    Optional {
        active: root.stars > 0

        // A dark bed, since red and purple stars also lie on red and purple cells.
        PlateShape {
            x: Math.round((root.width - width) / 2)
            y: root.height - height - 5
            width: starRow.width + 4
            height: starRow.height
            topColor: Theme.ink
            bottomColor: Theme.ink
            outline: 0
            lip: 0
            gloss: 0

            StarRow {
                id: starRow

                x: 2
                // The first star is the base level, and lights none.
                count: root.stars - 1
                size: Math.round(root.width * 0.21)
            }
        }
    }
    Optional {
        active: root.count !== ""

        Heading {
            x: root.width - width - 4
            y: root.height - height - (root.stars > 0 ? Math.round(root.width * 0.25) : 5)
            maxWidth: root.width - 8
            text: root.count
            size: Math.max(13, Math.round(root.width * 0.2))
        }
    }
    Optional {
        active: root.level !== ""

        Heading {
            x: root.width - width - 5
            y: 4
            maxWidth: root.width - 10
            text: root.level
            size: Math.max(12, Math.round(root.width * 0.17))
        }
    }
    Optional {
        active: root.wearer !== ""

        Plate {
            x: -4
            y: -4
            width: Math.round(root.width * 0.36)
            height: width
            tone: "paper"
            radius: width / 2
            outline: 2
            lip: 0

            Picture {
                anchors.fill: parent
                anchors.margins: 2
                name: root.wearer
                radius: width / 2
            }
        }
    }
    Optional {
        active: root.isNew

        Tag {
            x: root.width - width + 5
            y: -6
            phrase: "Kit.New"
            size: 11
        }
    }
    Optional {
        active: root.checked || root.locked

        PlateShape {
            anchors.fill: root
            topColor: Theme.veil
            bottomColor: Theme.veil
            radius: root.radius
            outline: 0
            lip: 0
            gloss: 0

            Glyph {
                anchors.centerIn: parent
                shape: root.checked ? "check" : ""
                size: Math.round(root.width * 0.58)
                color: Theme.good
            }
            Picture {
                anchors.centerIn: parent
                name: root.checked ? "" : "icons/padlock"
                size: Math.round(root.width * 0.5)
            }
        }
    }
}
