import QtQuick
import Felt

// Shown by the connection guards when no usable connection exists, and by
// the web forms (with their own message) when the web service gave no answer.
DialogHeaderX {
    id: dialog
    property string messageKey: "NetworkErrorMessage"
    width: 300; height: 200
    title: Texts.get("NetworkError", Texts.revision)
    currentStatesVesk: [state1]
    Component.onCompleted: currentStateVesk = "state1"
    Column {
        id: state1
        objectName: "state1"
        anchors.fill: parent
        anchors.margins: 16
        spacing: 14
        LabelHelper {
            width: parent.width
            objectName: "messageLabel"
            text: Texts.get(dialog.messageKey, Texts.revision)
            wrapMode: Text.WordWrap
            size: 14
        }
        FormattedButton {
            anchors.horizontalCenter: parent.horizontalCenter
            text: Texts.get("OK", Texts.revision)
            width: 110
            onClicked: dialog.close()
        }
    }
}
