import QtQuick
import Felt

// The placeholder of an empty list.
Column {
    property alias noRecordsLabel: noRecordsLabel
    spacing: 8
    padding: 24
    LabelHelper {
        id: noRecordsLabel
        width: parent.width - parent.padding * 2
        text: Texts.get("NoRecords", Texts.revision)
        size: 14
        color: "#9AA0A6"
        wrapMode: Text.WordWrap
    }
}
