import QtQuick
import Felt

// A row that opens one page of a form (chevron right) or goes back (chevron left).
Rectangle {
    id: row
    property string text: ""
    property bool back: false
    signal triggered()
    width: parent ? parent.width : 300
    height: 44
    radius: 8
    color: tap.pressed ? "#2A2E37" : "#1F232B"
    border.color: "#2E333D"
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: row.triggered()
    // Anchored, so a right-to-left language puts the chevrons and the text on the other sides.
    ChevronLeftIcon { visible: row.back; anchors.left: parent.left; anchors.leftMargin: 8; anchors.verticalCenter: parent.verticalCenter; width: 18; height: 18 }
    LabelHelper {
        anchors.left: parent.left; anchors.leftMargin: row.back ? 32 : 12
        anchors.verticalCenter: parent.verticalCenter
        text: row.text; size: 14; color: "#EEEEEE"; horizontalAlign: "left"
    }
    ChevronRightIcon { decorative: true; visible: !row.back; anchors.right: parent.right; anchors.rightMargin: 8; anchors.verticalCenter: parent.verticalCenter; width: 18; height: 18 }
    TapHandler { id: tap; onTapped: row.triggered() }
}
