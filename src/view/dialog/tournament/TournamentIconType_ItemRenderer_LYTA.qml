import QtQuick
import Felt

// One icon of the legend: image, name, description and the page behind it.
Rectangle {
    id: row
    property var rowData: null
    property string moreInfoCaption: ""
    readonly property bool hasData: rowData !== null && rowData !== undefined
    readonly property string moreInfoURL: hasData ? rowData.moreInfoURL : ""
    signal moreInfo(string url)
    height: Math.max(60, texts.implicitHeight + 20)
    radius: 10
    color: "#22262E"
    Rectangle {
        id: iconBox
        anchors.left: parent.left; anchors.leftMargin: 10
        width: 40; height: 40; radius: 8
        anchors.verticalCenter: parent.verticalCenter
        color: "#2C313B"
        Image {
            id: iconImage
            objectName: "iconImage"
            anchors.centerIn: parent
            width: 28; height: 28
            sourceSize: Qt.size(56, 56)
            asynchronous: true
            fillMode: Image.PreserveAspectFit
            // A failed load shows nothing; the texts stay.
            source: row.hasData && row.rowData.iconURL.length > 0 ? row.rowData.iconURL : ""
            visible: status === Image.Ready
        }
    }
    Column {
        id: texts
        anchors.left: iconBox.right; anchors.leftMargin: 12
        anchors.right: moreInfoButton.visible ? moreInfoButton.left : parent.right
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        LabelHelper {
            objectName: "iconNameLabel"
            width: parent.width
            text: row.hasData ? row.rowData.iconName : ""
            size: 14; bold: true; color: "#EEEEEE"; horizontalAlign: "left"; elide: Text.ElideRight
        }
        LabelHelper {
            objectName: "iconDescLabel"
            width: parent.width
            text: row.hasData ? row.rowData.iconDesc : ""
            size: 12; color: "#A9AEB8"; horizontalAlign: "left"; wrapMode: Text.WordWrap
        }
    }
    Rectangle {
        id: moreInfoButton
        objectName: "moreInfoButton"
        anchors.right: parent.right; anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        visible: row.moreInfoURL.length > 0
        width: visible ? moreLabel.implicitWidth + 22 : 0
        height: 30; radius: 15
        color: moreTap.pressed ? "#3A3220" : "transparent"
        border.color: Theme.yellow
        Accessible.role: Accessible.Button
        Accessible.name: row.moreInfoCaption
        LabelHelper { id: moreLabel; anchors.centerIn: parent; text: row.moreInfoCaption; size: 12; bold: true; color: Theme.yellow }
        TapHandler { id: moreTap; onTapped: row.moreInfo(row.moreInfoURL) }
    }
}
