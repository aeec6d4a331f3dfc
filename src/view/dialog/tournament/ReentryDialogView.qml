import QtQuick
import Felt
import FeltScreens

// Re-entering a tournament: the entrance options the server allows; OK re-enters.
DialogOKCancel {
    id: dialog
    objectName: "ReentryDialog"
    property ReentryDialog logic: ReentryDialog {}
    readonly property int rev: Texts.revision
    function tr(k) { return Texts.get(k, rev) }
    width: 300
    height: 260 + Math.max(0, optionsList.count - 3) * 46
    title: tr("ReEntry")
    okLabel: tr("ReEntry")
    cancelLabel: tr("Cancel")
    function close(dispose) { logic.close() }
    Component.onCompleted: okButton.objectName = "okButton"
    onOkRequested: logic.reentryButton_clickHandler()
    onCancelRequested: logic.cancel()
    LabelHelper {
        objectName: "tournamentNameLabel"
        width: parent.width
        text: dialog.logic.tournamentName
        size: 14; bold: true; color: "white"
        elide: Text.ElideRight
    }
    LabelHelper {
        width: parent.width
        text: dialog.tr("ChooseReentryOption")
        size: 12; color: "#A9AEB8"
        wrapMode: Text.WordWrap
    }
    ListView {
        id: optionsList
        objectName: "listCmp"
        width: parent.width
        height: Math.min(count, 4) * 46 - 6
        spacing: 6
        clip: true
        interactive: count > 4
        model: dialog.logic.listCollection
        delegate: RegisterUnregister_ItemRenderer_LYTA {
            required property var modelData
            required property int index
            objectName: "optionRow_" + index
            width: optionsList.width
            data_: modelData
            selected: index === dialog.logic.selectedIndex
            onTriggered: dialog.logic.listCmp_triggeredHandler(index)
        }
    }
}
