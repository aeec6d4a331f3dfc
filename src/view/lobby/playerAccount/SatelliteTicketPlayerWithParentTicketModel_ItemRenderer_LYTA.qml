import QtQuick
import Felt

// One ticket row: id, name, exchangeable, received, expires and a chevron.
// Used tickets are grey. As a heading it shows the column titles.
Rectangle {
    id: row
    property bool isHeading: false
    property bool isUsed: false
    property string ticketIDText: ""
    property string nameText: ""
    property string exchangeableText: ""
    property string createdText: ""
    property string expiresText: ""
    readonly property color textColor: isHeading ? "#8E929C" : isUsed ? "#999999" : "#EEEEEE"
    signal triggered()
    color: isHeading ? "#12151A" : area.pressed ? "#2A2D36" : "transparent"
    Accessible.role: isHeading ? Accessible.Row : Accessible.Button
    Accessible.name: ticketIDText + " " + nameText
    Rectangle { visible: !row.isHeading; anchors.bottom: parent.bottom; width: parent.width; height: 1; color: "#2A2D36" }
    Row {
        x: 8
        width: parent.width - 16 - chevron.width
        height: parent.height
        readonly property real unit: width / 12
        LabelHelper { objectName: "ticketIDLabel"; width: parent.unit * 1.5; height: parent.height; text: row.ticketIDText; color: row.textColor; size: 11; horizontalAlign: "left"; elide: Text.ElideRight }
        LabelHelper { objectName: "nameLabel"; width: parent.unit * 3.5; height: parent.height; text: row.nameText; color: row.textColor; size: 11; horizontalAlign: "left"; elide: Text.ElideRight }
        LabelHelper { objectName: "exchangeableLabel"; width: parent.unit * 2; height: parent.height; text: row.exchangeableText; color: row.textColor; size: 11; elide: Text.ElideRight }
        LabelHelper { objectName: "createdLabel"; width: parent.unit * 2.5; height: parent.height; text: row.createdText; color: row.textColor; size: 10; wrapMode: Text.WordWrap }
        LabelHelper { objectName: "expiresLabel"; width: parent.unit * 2.5; height: parent.height; text: row.expiresText; color: row.textColor; size: 10; wrapMode: Text.WordWrap }
    }
    ChevronRightIcon {
        id: chevron
        anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter
        width: 24; height: 24
        visible: !row.isHeading
        enabled: false
    }
    MouseArea { id: area; anchors.fill: parent; enabled: !row.isHeading; onClicked: row.triggered() }
}
