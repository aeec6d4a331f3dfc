import QtQuick
import Felt
import FeltScreens

// Sound on or off, and the language chooser.
DialogSimple {
    id: dialog
    objectName: "SettingsDialog"
    property alias logic: logic
    width: 300; height: 240
    title: Texts.get("Settings", Texts.revision)
    SettingsDialog { id: logic; dialog: dialog }
    Column {
        id: myLayoutGroup
        width: dialog.width
        padding: 16
        spacing: 14
        FormattedCheck {
            id: soundCheck; objectName: "soundCheck"
            text: Texts.get("Sound", Texts.revision)
            checked: logic.sound
            onToggled: logic.soundChanged(checked)
        }
        FormattedButton {
            objectName: "updateLanguageButton"
            width: dialog.width - 32; height: 42
            text: Texts.get("UpdateLanguage", Texts.revision)
            onClicked: logic.updateLanguage()
        }
        FormattedButton {
            objectName: "okButton"
            width: dialog.width - 32; height: 42
            text: Texts.get("OK", Texts.revision)
            onClicked: logic.ok()
        }
    }
}
