import QtQuick
import Felt
import FeltScreens

// Another entry or one less: each button sends its query, whose reply opens the
// registration dialog.
DialogHeaderX {
    id: dialog
    objectName: "SelectRegisterUnregisterDialog"
    property SelectRegisterUnregisterDialog logic: SelectRegisterUnregisterDialog {}
    readonly property int rev: Texts.revision
    function tr(k) { return Texts.get(k, rev) }
    function setup(gameTypeID, gameTourneyID, IP_Port) { logic.setup(gameTypeID, gameTourneyID, IP_Port) }
    width: 300; height: 180
    title: tr("RegisterUnregister")
    function close(dispose) { logic.close() }
    LabelHelper {
        objectName: "chooserMessage"
        anchors.top: parent.top; anchors.topMargin: 16
        anchors.left: parent.left; anchors.right: parent.right; anchors.leftMargin: 16; anchors.rightMargin: 16
        text: dialog.tr("AddOrRemoveEntry")
        size: 14; color: "#EEEEEE"
        wrapMode: Text.WordWrap
    }
    Row {
        anchors.bottom: parent.bottom; anchors.bottomMargin: 16
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 12
        FormattedButton { objectName: "unregisterButton"; primary: false; text: dialog.tr("Unregister"); onClicked: dialog.logic.unregisterButton_clickHandler() }
        FormattedButton { objectName: "registerButton"; text: dialog.tr("Register"); onClicked: dialog.logic.registerButton_clickHandler() }
    }
}
