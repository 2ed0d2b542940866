pragma Singleton
import QtQuick

// Every colour, font and common size of the interface.
// It must not import its own module: Qt would take it and Words for a cycle.
QtObject {
    readonly property int sceneWidth: 540
    readonly property int sceneHeight: 960
    readonly property int topBarHeight: 96
    readonly property int lowerMenuHeight: 94
    readonly property int gap: 10
    readonly property int padding: 14
    readonly property int radius: 16
    readonly property int buttonHeight: 58

    readonly property string fontFamily: "Rubik"
    readonly property int fontTiny: 13
    readonly property int fontSmall: 15
    readonly property int fontBody: 18
    readonly property int fontHeading: 22
    readonly property int fontLarge: 27
    readonly property int fontTitle: 34

    readonly property color ink: "#2a1636"
    readonly property color white: "#ffffff"
    readonly property color clear: "transparent"
    readonly property color backdrop: "#170b2e"
    readonly property color shade: "#99170b2e"
    readonly property color shine: "#33ffffff"
    readonly property color veil: "#66170b2e"
    readonly property color selection: "#3fdc26"
    readonly property color cellBlue: "#3f9bf0"
    readonly property color cream: "#fdeecb"
    readonly property color sand: "#e6c996"
    readonly property color night: "#1e1345"

    // Text on dark surfaces, and any outlined heading.
    readonly property color text: "#ffffff"
    readonly property color textMuted: "#c9bdf5"
    readonly property color gold: "#ffd94a"
    readonly property color good: "#a5f25a"
    readonly property color bad: "#ff6f61"
    readonly property color info: "#8fd6ff"
    readonly property color pink: "#ff9be0"

    // Body text on light surfaces.
    readonly property color textDark: "#46284f"
    readonly property color textDarkMuted: "#76563a"
    readonly property color goodDark: "#23851c"
    readonly property color badDark: "#cf1f38"

    // A tone is the top, the bottom and the lip of a plate.
    readonly property var tones: ({
            "green": ["#8be63a", "#3fb52a", "#27801f"],
            "blue": ["#6ec8ff", "#2f7be8", "#1f52ad"],
            "red": ["#ff8a78", "#e8203c", "#a3142f"],
            "orange": ["#ffe55c", "#ff9f1a", "#c2660c"],
            "gold": ["#ffe55c", "#ff9f1a", "#c2660c"],
            "gray": ["#c3c6d4", "#868ba1", "#5b5f75"],
            "purple": ["#c98bff", "#8a3fe0", "#5c24a3"],
            "pink": ["#ffa6e1", "#ee4fae", "#a82a78"],
            "teal": ["#6ff0d8", "#1cb0a8", "#117a7c"],
            "bronze": ["#e58a2b", "#b95c10", "#84400c"],
            "silver": ["#f4f7ff", "#b4bfd6", "#7c88a6"],
            "frame": ["#7b62d9", "#503aa6", "#35247a"],
            "indigo": ["#4c389f", "#38277f", "#281a60"],
            "well": ["#2e1f66", "#2e1f66", "#241752"],
            "night": ["#1e1345", "#1e1345", "#150c33"],
            "cream": ["#fdeecb", "#fdeecb", "#ecd6a6"],
            "paper": ["#fffdf6", "#fff4da", "#e6c996"],
            "sand": ["#e6c996", "#e6c996", "#d2b07a"],
            "mint": ["#effcd9", "#cdf0a4", "#9bcb6e"],
            "lemon": ["#fff6c2", "#ffe07d", "#e2ae45"]
        })
    readonly property var lightTones: ["cream", "paper", "sand", "mint", "lemon", "silver"]
    // Indexed by UIManagerButton and UIManagerBackground.
    readonly property var buttonTones: ["green", "blue", "red", "orange", "gray"]
    readonly property var backgroundTones: ["blue", "orange", "green", "red", "gray"]

    // Whether the nearest plate around an item is a light one, so that its text should be dark.
    function isOnLight(item: Item): bool {
        for (let holder = item; holder; holder = holder.parent) {
            const light = holder["lightSurface"];
            if (light !== undefined)
                return light;
        }
        return false;
    }
}
