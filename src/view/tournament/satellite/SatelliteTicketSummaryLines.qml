import QtQuick
import Felt

// The summary's top: the ticket's name and description.
Column {
    id: lines
    property string name: ""
    property string description: ""
    width: parent ? parent.width : 300
    spacing: 4
    LabelHelper {
        objectName: "ticketNameLabel"
        width: parent.width
        text: lines.name
        size: 20; bold: true; color: "white"; horizontalAlign: "left"; wrapMode: Text.WordWrap
    }
    LabelHelper {
        objectName: "ticketDescriptionLabel"
        width: parent.width
        visible: text.length > 0
        text: lines.description
        size: 13; color: "#B8BBC4"; horizontalAlign: "left"; wrapMode: Text.WordWrap
    }
    Item { width: 1; height: 6 }
    Rectangle { width: parent.width; height: 1; color: "#2E333D" }
    Item { width: 1; height: 4 }
}
