import QtQuick
import Felt
import FeltScreens

// One found room: the server's answer about joining it, and asking the host or
// withdrawing an open request.
DialogHeaderX {
    id: dialog
    objectName: "InviteFromSearchViewDialog"
    property InviteFromSearchViewDialog logic: InviteFromSearchViewDialog {}
    readonly property int rev: Texts.revision
    function tr(k) { return Texts.get(k, rev) }
    width: 300; height: 200
    title: logic.roomName
    closeIcon.Accessible.name: tr("Close")
    currentStatesVesk: [loading, alreadyJoined, insufficientGold, unansweredInvite, querySuccess, askToJoinSuccess]
    currentStateVesk: logic.currentStateVesk
    function close(dispose) { logic.close() }

    component Kind: LabelHelper {
        width: parent.width
        text: dialog.logic.roomOrLeague
        size: 12; color: "#9EA3AD"; horizontalAlign: "left"
    }
    component StateText: LabelHelper {
        width: parent.width
        text: dialog.logic.responseMessage
        size: 14; color: "#EEEEEE"; wrapMode: Text.WordWrap; horizontalAlign: "left"
    }
    LoadingUI { id: loading; objectName: "loading"; anchors.centerIn: parent }
    Column {
        id: alreadyJoined; objectName: "error__alreadyJoined"
        anchors.fill: parent; anchors.margins: 16; spacing: 10
        Kind {}
        StateText { objectName: "alreadyJoinedText" }
    }
    Column {
        id: insufficientGold; objectName: "error__insufficientGold"
        anchors.fill: parent; anchors.margins: 16; spacing: 10
        Kind {}
        StateText { objectName: "insufficientGoldText" }
    }
    Column {
        id: unansweredInvite; objectName: "error__unansweredInvite"
        anchors.fill: parent; anchors.margins: 16; spacing: 10
        Kind {}
        StateText { objectName: "unansweredInviteText" }
        FormattedButton { objectName: "cancelInviteButton"; width: parent.width; height: 42; primary: false; text: dialog.tr("WithdrawRequest"); onClicked: dialog.logic.cancelInviteButton_triggeredHandler() }
    }
    Column {
        id: querySuccess; objectName: "querySuccess"
        anchors.fill: parent; anchors.margins: 16; spacing: 10
        Kind {}
        StateText { objectName: "querySuccessText" }
        FormattedButton { objectName: "askToJoinButton"; width: parent.width; height: 42; text: dialog.tr("AskToJoin"); onClicked: dialog.logic.askToJoinButton_triggeredHandler() }
    }
    Column {
        id: askToJoinSuccess; objectName: "askToJoinSuccess"
        anchors.fill: parent; anchors.margins: 16; spacing: 10
        Kind {}
        StateText { objectName: "askToJoinSuccessText" }
    }
}
