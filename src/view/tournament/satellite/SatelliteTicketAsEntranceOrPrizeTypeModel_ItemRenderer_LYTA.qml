import QtQuick
import Felt

// A tournament that accepts or awards the ticket: id, type, game, state, entries, start.
Item {
    id: row
    property var rowData: null
    property int rowIndex: -1
    readonly property bool hasData: rowData !== null && rowData !== undefined
    signal triggered()
    Accessible.role: Accessible.Button
    Accessible.name: hasData ? "#" + rowData.id + " " + rowData.name : ""
    Accessible.onPressAction: if (row.hasData) row.triggered()
    height: 78

    Rectangle {
        anchors.fill: parent
        anchors.leftMargin: 10; anchors.rightMargin: 10
        radius: 10
        color: tap.pressed ? "#2A303A" : "#1F232B"
        border.color: "#2E333D"

        LabelHelper {
            objectName: "idLabel"
            anchors.left: parent.left; anchors.leftMargin: 12; y: 8
            text: row.hasData ? "#" + row.rowData.id : ""
            size: 13; bold: true; color: Theme.yellow
        }
        LabelHelper {
            objectName: "nameLabel"
            anchors.left: parent.left; anchors.leftMargin: 80
            anchors.right: stateBadge.left; anchors.rightMargin: 8
            y: 8
            text: row.hasData ? row.rowData.name : ""
            size: 13; bold: true; color: "#EEEEEE"; horizontalAlign: "left"; elide: Text.ElideRight
        }
        Rectangle {
            id: stateBadge
            anchors.right: chevron.left; anchors.rightMargin: 4
            y: 8
            width: stateLabel.implicitWidth + 14; height: 20; radius: 10
            color: "#0F3B2B"
            visible: stateLabel.text.length > 0
            LabelHelper { id: stateLabel; objectName: "stateLabel"; anchors.centerIn: parent; text: row.hasData ? row.rowData.state : ""; size: 10; bold: true; color: "#5EE0A0" }
        }
        LabelHelper {
            objectName: "typeLabel"
            anchors.left: parent.left; anchors.leftMargin: 12; y: 32
            width: parent.width * 0.45
            text: row.hasData ? [row.rowData.type, row.rowData.game].filter(function(t) { return t.length > 0 }).join("  ·  ") : ""
            size: 12; color: "#B8BBC4"; horizontalAlign: "left"; elide: Text.ElideRight
        }
        LabelHelper {
            anchors.right: entriesLabel.left; anchors.rightMargin: 4
            y: 33
            text: row.hasData ? Texts.get("Entries", Texts.revision) : ""
            size: 11; color: "#8E929C"
        }
        LabelHelper {
            id: entriesLabel
            objectName: "entriesLabel"
            anchors.right: chevron.left; anchors.rightMargin: 4
            y: 32
            text: row.hasData ? row.rowData.entries : ""
            size: 12; bold: true; color: "#EEEEEE"
        }
        LabelHelper {
            objectName: "startsLabel"
            anchors.left: parent.left; anchors.leftMargin: 12; y: 52
            width: parent.width - 60
            text: row.hasData ? row.rowData.starts : ""
            size: 11; color: "#8E929C"; horizontalAlign: "left"; elide: Text.ElideRight
        }
        ChevronRightIcon {
            id: chevron
            decorative: true
            anchors.right: parent.right; anchors.rightMargin: 6
            anchors.verticalCenter: parent.verticalCenter
            width: 22; height: 22
        }
        TapHandler { id: tap; onTapped: if (row.hasData) row.triggered() }
    }
}
