import QtQuick
import Corvana.Kit

// A raised row or box that lies on a card.
Pane {
    tone: "paper"
    padding: 10
    outline: 2
    lip: 4
}
