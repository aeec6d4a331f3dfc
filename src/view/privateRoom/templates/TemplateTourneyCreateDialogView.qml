import QtQuick
import Felt
import FeltScreens

// The name a template is saved under.
DialogHeaderX {
    id: dialog
    objectName: "TemplateTourneyCreateDialog"
    property TemplateTourneyCreateDialog logic: TemplateTourneyCreateDialog {}
    readonly property int rev: Texts.revision
    function tr(k) { return Texts.get(k, rev) }
    function close(dispose) { logic.cancel() }
    title: tr("TemplateName")
    width: 300; height: 220
    closeIcon.Accessible.name: tr("Cancel")
    Column {
        anchors.fill: parent; anchors.margins: 16
        spacing: 10
        FormattedTextInput {
            id: templateNameInput
            objectName: "templateNameInput"
            width: parent.width
            prompt: dialog.tr("TemplateName")
            errorString: dialog.logic.nameError
            onEnter: dialog.logic.ok(text)
        }
        LabelHelper { width: parent.width; visible: text !== ""; text: dialog.logic.nameError; size: 12; color: "#FF6E6E"; horizontalAlign: "left" }
        Row {
            width: parent.width; spacing: 10
            FormattedButton { objectName: "cancelButton"; width: (parent.width - 10) / 2; height: 40; primary: false; text: dialog.tr("Cancel"); onClicked: dialog.logic.cancel() }
            FormattedButton { objectName: "okButton"; width: (parent.width - 10) / 2; height: 40; text: dialog.tr("Save"); onClicked: dialog.logic.ok(templateNameInput.text) }
        }
    }
}
