import QtQuick
import Felt

// A card that lists rows of a model, with a text shown when there are none.
TourneyCard {
    id: card
    property var model: []
    property Component row: null
    property string emptyText: ""
    property string listName: ""
    Item {
        width: parent.width; height: 36
        visible: card.model.length === 0 && card.emptyText !== ""
        LabelHelper { anchors.fill: parent; text: card.emptyText; size: 13; color: "#8E94A0" }
    }
    Column {
        objectName: card.listName
        x: -14; width: parent.width + 28
        Repeater {
            model: card.model
            delegate: Loader {
                required property int index
                required property var modelData
                width: parent.width
                sourceComponent: card.row
                onLoaded: { item.rowData = Qt.binding(() => modelData); item.objectName = card.listName + "_" + index }
            }
        }
    }
}
