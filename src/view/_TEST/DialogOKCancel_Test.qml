import QtQuick
import Felt

// A sample of the OK/Cancel dialog base.
DialogOKCancel {
    id: dialog
    width: 250; height: 250
    title: "Big Testerino"
    okLabel: "Yes Sir!"
    cancelLabel: Texts.get("Cancel", Texts.revision)
    function ok() { PopupManager.removePopUp(dialog, true) }
    function cancel() { PopupManager.removePopUp(dialog, true) }
    LabelHelper { text: "DialogOKCancel_Test"; size: 14; color: "#EEEEEE" }
    LabelHelper { text: "OK and Cancel both close it."; size: 12; color: "#9AA0A6" }
}
