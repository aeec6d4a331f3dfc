import QtQuick
import Felt

// One of the player's own entries: entry id, chips, ranking; empty without data.
Row {
    id: row
    property var data_: null
    height: 24
    LabelHelper { objectName: "entryLabel"; width: row.width * 0.25; text: row.data_ ? row.data_.entryLabel : ""; size: 12; horizontalAlign: "left" }
    LabelHelper { objectName: "chipsLabel"; width: row.width * 0.35; text: row.data_ ? row.data_.chipsLabel : ""; size: 12; horizontalAlign: "left" }
    LabelHelper { objectName: "rankingLabel"; width: row.width * 0.40; text: row.data_ ? row.data_.rankingLabel : ""; size: 12; horizontalAlign: "left" }
}
