import QtQuick
import Felt
import FeltScreens

// Registration or unregistration: the entrance option and, in multi-entry
// tournaments, the number of entries. Its look is one of eight states.
DialogHeaderX {
    id: dialog
    objectName: "RegisterUnregisterDialog"
    property RegisterUnregisterDialog logic: RegisterUnregisterDialog {}
    readonly property int rev: Texts.revision
    function tr(k) { return Texts.get(k, rev) }
    width: 320
    // The states with both the list and the entries group are the tall ones; a long list grows it.
    height: Math.max(dialog.logic.dialogHeight, headerLayoutGroup.height + content.implicitHeight + 28 + 64)
    title: dialog.logic.tournamentName.length > 0 ? dialog.logic.tournamentName : dialog.tr("Register")
    function close(dispose) { logic.close() }
    Column {
        id: content
        anchors.fill: parent; anchors.margins: 14
        spacing: 10
        LabelHelper {
            id: regUnregLabel
            objectName: "regUnregLabel"
            width: parent.width
            text: dialog.logic.regUnregLabel
            size: 16; bold: true; color: "white"
            wrapMode: Text.WordWrap
        }
        Row {
            objectName: "singleOptionGroup"
            visible: dialog.logic.singleOptionVisible
            width: parent.width; height: 44
            Spacer { objectName: "singleOptionSpacer"; visible: singleOptionLabel.visible; width: 0; height: 1 }
            Rectangle {
                width: parent.width; height: parent.height; radius: 8
                color: "#2E2A1C"; border.color: Theme.yellow; border.width: 1
                LabelHelper {
                    id: singleOptionLabel
                    objectName: "singleOptionLabel"
                    anchors.fill: parent; anchors.leftMargin: 12; anchors.rightMargin: 12
                    visible: dialog.logic.singleOptionVisible
                    text: dialog.logic.singleOptionlobbyGridLabel
                    size: 15; bold: true; color: Theme.yellow
                    elide: Text.ElideRight
                }
            }
        }
        ListView {
            id: optionsList
            objectName: "listCmp"
            visible: dialog.logic.listVisible
            width: parent.width
            height: visible ? Math.min(count, 4) * 46 - 6 : 0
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
        Item {
            id: entriesLayoutGroup
            objectName: "entriesLayoutGroup"
            visible: dialog.logic.entriesVisible
            width: parent.width; height: visible ? 52 : 0
            Column {
                anchors.left: parent.left; anchors.verticalCenter: parent.verticalCenter
                spacing: 2
                LabelHelper { objectName: "entriesLabel"; text: dialog.logic.entriesLabel; size: 14; bold: true; color: "#EEEEEE"; horizontalAlign: "left" }
                LabelHelper { objectName: "entriesAllowedLabel"; text: Texts.arg("MaxEntriesX", [String(dialog.logic.numEntriesAllowed)], dialog.rev); visible: dialog.logic.numEntriesAllowed > 0; size: 11; color: "#A9AEB8"; horizontalAlign: "left" }
            }
            EntriesStepper {
                id: numEntriesInput
                objectName: "numEntriesInput"
                anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter
                value: dialog.logic.numEntries
                maximum: dialog.logic.numericStepperMax
                onUp: dialog.logic.stepUp()
                onDown: dialog.logic.stepDown()
            }
        }
    }
    Row {
        anchors.bottom: parent.bottom; anchors.bottomMargin: 14
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 12
        FormattedButton {
            objectName: "unregisterButton"
            visible: dialog.logic.unregisterVisible
            primary: !dialog.logic.registerVisible
            text: dialog.tr("Unregister")
            onClicked: dialog.logic.unregisterButton_clickHandler()
        }
        FormattedButton {
            objectName: "registerButton"
            visible: dialog.logic.registerVisible
            text: dialog.tr("Register")
            onClicked: dialog.logic.registerButton_clickHandler()
        }
    }
}
