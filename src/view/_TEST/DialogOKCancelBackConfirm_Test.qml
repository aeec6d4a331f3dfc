import QtQuick
import Felt

// A sample of the two-step dialog base: a buy view, then a confirm view.
DialogOKCancelBackConfirm {
    id: dialog
    width: 300; height: 250
    title: "Test 123"
    property string view: "buy"
    function showBuy() { view = "buy"; backButton.visible = false; confirmButton.visible = true }
    function showConfirm() { view = "confirm"; backButton.visible = true; confirmButton.visible = false }
    function confirm() { showConfirm() }
    function back() { showBuy() }
    function ok() { PopupManager.removePopUp(dialog, true) }
    function cancel() { PopupManager.removePopUp(dialog, true) }
    Component.onCompleted: showBuy()
    LabelHelper { id: buyView; objectName: "buyView"; visible: dialog.view === "buy"; text: "buyView"; size: 14; color: "#EEEEEE" }
    LabelHelper { id: confirmView; objectName: "confirmView"; visible: dialog.view === "confirm"; text: "confirmView"; size: 14; color: "#EEEEEE" }
}
