import QtQuick
import Felt

// A pop-up with a title header and a rule under it; subclasses put their own
// groups below (`groups`).
Rectangle {
    id: dialog
    property string title: "Please Set Me Now"
    property alias headerLayoutGroup: headerLayoutGroup
    property alias titleLabel: titleLabel
    property alias hRule: hRule
    default property alias groups: groupsColumn.data
    property alias groupsColumn: groupsColumn
    // The field that takes the keyboard when the pop-up opens, if any.
    property Item initialFocus: null
    width: 300
    height: 200
    // The height the dialog asked for; the pop-up manager sets it when the
    // stage is shorter, and the body then scrolls.
    property real requestedHeight: 0
    radius: 12
    color: Theme.dialogBackground
    border.color: "#3A3D46"
    border.width: 1
    clip: true

    function close(dispose) { PopupManager.removePopUp(dialog, dispose === undefined ? true : dispose) }

    Column {
        anchors.fill: parent
        Item {
            id: headerLayoutGroup
            width: parent.width
            height: 48
            TitleLabel {
                id: titleLabel
                anchors.fill: parent
                anchors.leftMargin: 16; anchors.rightMargin: 16
                anchors.topMargin: 2; anchors.bottomMargin: 2
                text: dialog.title
                size: 17
                bold: true
                color: Theme.yellow
            }
        }
        Rectangle { id: hRule; width: parent.width; height: 1; color: "#4A4D57" }
        Flickable {
            id: groupsScroller
            width: parent.width
            height: dialog.height - headerLayoutGroup.height - hRule.height
            contentWidth: width
            contentHeight: groupsColumn.height
            interactive: contentHeight > height + 0.5
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            Column {
                id: groupsColumn
                width: parent.width
            }
        }
    }
}
