import QtQuick
import Felt
import FeltScreens

// A pop-up with a coloured header and a close X. Subclasses with several
// looks list their groups in `currentStatesVesk` and switch them by setting
// `currentStateVesk` to a group's objectName; a name no group has hides all.
// A dialog that must outlive the key or tap that ends it (the cash-out
// requests) sets `closeDelay`: close() then removes it that many seconds
// later on the frame clock, unless it has left the pop-up layer by then.
Rectangle {
    id: dialog
    property string title: "Please Set Me Now"
    property color headerBackgroundColor: "#34353D"
    property alias headerLayoutGroup: headerLayoutGroup
    property alias titleLabel: titleLabel
    property alias closeIcon: closeIcon
    property var currentStatesVesk: []
    property string currentStateVesk: ""
    default property alias groups: body.flickableData
    property alias body: body
    width: 300
    height: 200
    // The height the dialog asked for; the pop-up manager sets it when the
    // stage is shorter, and the body then scrolls.
    property real requestedHeight: 0
    radius: 12
    color: Theme.dialogBackground
    border.color: "#3A3D46"
    clip: true

    property real closeDelay: 0

    function close(dispose) {
        var d = dispose === undefined ? true : dispose
        if (closeDelay > 0) {
            DialogUtils.removeAfter(dialog, closeDelay, d)
            return
        }
        PopupManager.removePopUp(dialog, d)
    }
    function applyState() {
        for (var i = 0; i < currentStatesVesk.length; ++i) {
            var g = currentStatesVesk[i]
            var on = g.objectName === currentStateVesk
            g.visible = on
            g.enabled = on
        }
    }
    onCurrentStateVeskChanged: applyState()
    onCurrentStatesVeskChanged: applyState()

    Rectangle {
        id: headerLayoutGroup
        width: parent.width
        height: 48
        color: dialog.headerBackgroundColor
        radius: dialog.radius
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: dialog.radius; color: parent.color }
        TitleLabel {
            id: titleLabel
            anchors.left: parent.left; anchors.leftMargin: 16
            anchors.right: closeIcon.left
            anchors.verticalCenter: parent.verticalCenter
            height: parent.height - 4
            text: dialog.title
            size: 17; bold: true; color: "white"
            horizontalAlign: "left"
        }
        CloseXIcon {
            id: closeIcon
            width: 44; height: 44
            anchors.right: parent.right; anchors.rightMargin: 2
            anchors.verticalCenter: parent.verticalCenter
            Accessible.name: Texts.get("Access_Close", Texts.revision)
            onTriggered: dialog.close()
        }
    }
    Flickable {
        id: body
        anchors.top: headerLayoutGroup.bottom
        anchors.left: parent.left; anchors.right: parent.right; anchors.bottom: parent.bottom
        contentWidth: width
        contentHeight: Math.max(height, dialog.requestedHeight - headerLayoutGroup.height)
        interactive: contentHeight > height + 0.5
        boundsBehavior: Flickable.StopAtBounds
        clip: true
    }
}
