import QtQuick
import Corvana.Kit

// Leads to the next or the previous page, and is gray where there is none.
IconButton {
    property NextPrevBtn model

    enabled: model ? model.active : true
    visible: model ? model.shown : true
    tone: "orange"
    glyph: "right"
    size: 50
}
