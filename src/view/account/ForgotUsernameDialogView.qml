import QtQuick
import Felt
import FeltScreens

// Asks the web service to mail the forgotten user name.
ForgotDialogLook {
    id: dialog
    objectName: "ForgotUsernameDialog"
    title: Texts.get("ForgotUsername", Texts.revision)
    instruction: Texts.get("ForgotUsernameInstruction", Texts.revision)
    logic: ForgotUsernameDialog { dialog: dialog }
}
