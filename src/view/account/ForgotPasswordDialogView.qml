import QtQuick
import Felt
import FeltScreens

// Asks the web service to mail help with a forgotten password.
ForgotDialogLook {
    id: dialog
    objectName: "ForgotPasswordDialog"
    title: Texts.get("ForgotPassword", Texts.revision)
    instruction: Texts.get("ForgotPasswordInstruction", Texts.revision)
    logic: ForgotPasswordDialog { dialog: dialog }
}
