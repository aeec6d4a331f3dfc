import QtQuick
import Felt

// The look the room-setting popups share: a header with the room's name and a close
// X, the loading view, and the popup's own value and button when loaded.
DialogHeaderX {
    id: dialog
    property QtObject logic: null
    default property alias content: loadedColumn.data
    readonly property int rev: Texts.revision
    function tr(k) { return Texts.get(k, rev) }
    function close(dispose) { logic.close() }
    width: 320; height: 230
    closeIcon.Accessible.name: tr("Close")
    LoadingUI { objectName: "loading"; anchors.centerIn: parent; visible: dialog.logic.currentStateVesk === "loading" }
    Column {
        id: loadedColumn
        objectName: "loaded"
        visible: dialog.logic.currentStateVesk === "loaded"; enabled: visible
        anchors.fill: parent
        anchors.margins: 16
        spacing: 10
    }
}
