import QtQuick
import Felt

// One leaderboard row: rank, avatar, nickname and chips.
Rectangle {
    id: row
    property int rowIndex: -1
    property var rowData: null
    readonly property int rankValue: rowData ? parseInt(rowData.rank) : 0
    width: ListView.view ? ListView.view.width : 360
    height: 56
    color: rowIndex % 2 === 0 ? "#1B1E24" : "#20232A"

    Rectangle {
        id: rankBadge
        // Anchored, so a right-to-left language puts the rank on the right.
        anchors.left: parent.left; anchors.leftMargin: 10
        width: 34; height: 34; radius: 17
        anchors.verticalCenter: parent.verticalCenter
        color: row.rankValue === 1 ? "#E0B100" : row.rankValue === 2 ? "#B9BEC7" : row.rankValue === 3 ? "#C07A3A" : "transparent"
        LabelHelper {
            objectName: "rank"
            anchors.centerIn: parent
            text: row.rowData ? row.rowData.rank : ""
            size: 14; bold: true
            color: row.rankValue >= 1 && row.rankValue <= 3 ? "#1B1B1B" : "#AEB2BB"
        }
    }
    AvatarDisplay {
        id: avatar
        objectName: "avatar"
        anchors.left: rankBadge.right; anchors.leftMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        width: 42; height: 42
        visible: row.rowData !== null
        source: row.rowData ? row.rowData.avatar : null
    }
    LabelHelper {
        objectName: "nickname"
        identifies: true
        anchors.left: avatar.right; anchors.leftMargin: 10
        anchors.right: chips.left; anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlign: "left"
        text: row.rowData ? row.rowData.nickname : ""
        size: 14; bold: row.rankValue >= 1 && row.rankValue <= 3; color: "#EEEEEE"
        elide: Text.ElideRight
    }
    LabelHelper {
        id: chips
        objectName: "chips"
        anchors.right: parent.right; anchors.rightMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlign: "right"
        text: row.rowData ? row.rowData.chips : ""
        size: 14; bold: true; color: Theme.yellow
    }
}
