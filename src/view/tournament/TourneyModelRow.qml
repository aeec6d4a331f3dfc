import QtQuick
import Felt

// A row of a running lobby's list: up to four labels drawn from the model's roles,
// a chevron when it can be tapped, and a hairline below.
Rectangle {
    id: row
    property string first: ""
    property string second: ""
    property string third: ""
    property string fourth: ""
    property color secondColor: "#F2F3F5"
    property bool secondBold: false
    property color thirdColor: "#7CE38B"
    property bool thirdBold: true
    // Set by the list the row is drawn in (TourneyModelList's tappableRows).
    readonly property bool tappable: ListView.view ? ListView.view.tappableRows === true : false
    readonly property real endMargin: ListView.view && ListView.view.endMargin !== undefined ? ListView.view.endMargin : 14
    property string accessibleName: ""
    signal tapped()
    width: ListView.view ? ListView.view.width : 300
    height: 40
    color: "transparent"
    TourneyLabel {
        objectName: "firstLabel"
        anchors.left: parent.left; anchors.leftMargin: 14; width: 52; height: 40
        text: row.first; size: 13; bold: true; color: Theme.yellow; horizontalAlign: "left"; elide: Text.ElideRight
    }
    TourneyLabel {
        objectName: "secondLabel"
        anchors.left: parent.left; anchors.leftMargin: 70; height: 40; width: row.width * 0.42 - 40
        text: row.second; size: 14; bold: row.secondBold; color: row.secondColor; horizontalAlign: "left"; elide: Text.ElideRight
    }
    TourneyLabel {
        objectName: "thirdLabel"
        anchors.right: fourthLabel.left; anchors.rightMargin: 10; height: 40; width: row.width * 0.24
        text: row.third; size: 13; bold: row.thirdBold; color: row.thirdColor; horizontalAlign: "right"; elide: Text.ElideRight
    }
    TourneyLabel {
        id: fourthLabel
        objectName: "fourthLabel"
        anchors.right: parent.right; anchors.rightMargin: row.endMargin
        height: 40; width: row.width * 0.2
        text: row.fourth; size: 13; color: "#D5D8DE"; horizontalAlign: "right"; elide: Text.ElideRight
    }
    TourneyLabel { visible: row.tappable; anchors.right: parent.right; anchors.rightMargin: 8; width: 14; height: 40; text: "›"; size: 18; bold: true; color: Theme.yellow }
    Rectangle { anchors.bottom: parent.bottom; x: 14; width: parent.width - 28; height: 1; color: "#262B36" }
    Accessible.role: row.tappable ? Accessible.Button : Accessible.Row
    Accessible.name: row.accessibleName
    Accessible.onPressAction: if (row.tappable) row.tapped()
    MouseArea { anchors.fill: parent; enabled: row.tappable; onClicked: row.tapped() }
}
