import QtQuick
import Felt
import FeltScreens

// A refusal for lack of gold, with the way to the gold store.
DialogHeaderX {
    id: dialog
    objectName: "InsufficientGoldDialog"
    property alias logic: logic
    width: 320; height: 230
    title: Texts.get("InsufficientGoldTitle", Texts.revision)
    InsufficientGoldDialog { id: logic; dialog: dialog }
    Column {
        anchors.fill: parent; anchors.margins: 16; spacing: 14
        LabelHelper {
            objectName: "messageLabel"
            width: parent.width
            text: logic.message
            textFormat: Text.PlainText
            size: 15; wrapMode: Text.WordWrap
        }
        FormattedButton {
            objectName: "getMoreGoldButton"
            anchors.horizontalCenter: parent.horizontalCenter
            text: Texts.get("GetGold", Texts.revision)
            onClicked: logic.getMoreGold()
        }
    }
}
