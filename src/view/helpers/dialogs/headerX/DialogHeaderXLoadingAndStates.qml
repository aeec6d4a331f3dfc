import QtQuick
import Felt
import FeltScreens

// A sample of the state-switch pattern (diagnostics only).
DialogHeaderX {
    id: dialog
    width: 300; height: 300
    title: "Please Log In"
    currentStatesVesk: [state1, state2, loading]
    function testLoading() {
        currentStateVesk = "loading"
        Scheduler.delayedCall(5, function() { dialog.currentStateVesk = "state1" }, dialog)
    }
    Column {
        id: state1; objectName: "state1"
        anchors.fill: parent; anchors.margins: 16; spacing: 10
        LabelHelper { text: "State 1"; size: 16 }
        FormattedButton { text: "State 2"; onClicked: dialog.currentStateVesk = "state2" }
    }
    Column {
        id: state2; objectName: "state2"
        anchors.fill: parent; anchors.margins: 16; spacing: 10
        LabelHelper { text: "State 2"; size: 16 }
        FormattedButton { text: "State 1"; onClicked: dialog.currentStateVesk = "state1" }
        FormattedButton { text: "Loading"; onClicked: dialog.testLoading() }
    }
    LoadingUI { id: loading; objectName: "loading"; anchors.fill: parent }
}
