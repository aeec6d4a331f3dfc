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
    Accessible.onPressAction: if (!row.isHeading) row.triggered()
    Rectangle { visible: !row.isHeading; anchors.bottom: parent.bottom; width: parent.width; height: 1; color: "#2A2D36" }
    // Anchored, so a right-to-left language puts the chevron on the other side.
    Row {
        id: cells
        anchors.left: parent.left; anchors.leftMargin: 8
        anchors.right: parent.right; anchors.rightMargin: 8 + chevron.width
        height: parent.height
        readonly property real unit: width / 12
        // What a column shows is never cut: more lines between words, then a
        // smaller size. The row's height bounds the lines: a line count would
        // stop the size from fitting.
        component Cell: LabelHelper {
            height: cells.height
            color: row.textColor
            identifies: true
            wrapMode: Text.WordWrap
            fontSizeMode: Text.Fit
            minimumPixelSize: 10
            elide: Text.ElideRight
        }
        Cell { objectName: "ticketIDLabel"; width: parent.unit * 1.4; text: row.ticketIDText; size: 11; horizontalAlign: "left" }
        Cell { objectName: "nameLabel"; width: parent.unit * 2.5; text: row.nameText; size: 11; horizontalAlign: "left" }
        Cell { objectName: "exchangeableLabel"; width: parent.unit * 3.1; text: row.exchangeableText; size: 11 }
        Cell { objectName: "createdLabel"; width: parent.unit * 2.5; text: row.createdText; size: 10 }
        Cell { objectName: "expiresLabel"; width: parent.unit * 2.5; text: row.expiresText; size: 10 }
    }
    ChevronRightIcon {
        id: chevron
        decorative: true
        anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter
        width: 24; height: 24
        visible: !row.isHeading
    }
    MouseArea { id: area; anchors.fill: parent; enabled: !row.isHeading; onClicked: row.triggered() }
}
