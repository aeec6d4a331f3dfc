import QtQuick
import Felt
import FeltScreens

// The ban popup of one member: loading until the server says whether he is
// banned, then unban, or ban and boot-and-ban.
DialogHeaderX {
    id: dialog
    objectName: "BanBootPlayerDialog"
    property BanBootPlayerDialog logic: BanBootPlayerDialog {}
    readonly property int rev: Texts.revision
    function tr(k) { return Texts.get(k, rev) }
    function close(dispose) { logic.close() }
    width: 340; height: 240
    title: tr("BanBootPlayers")
    closeIcon.Accessible.name: tr("Close")
    currentStatesVesk: [loadedBanned, loadedNotBanned, loading]
    currentStateVesk: logic.currentStateVesk

    Item {
        id: loading
        objectName: "loading"
        anchors.fill: parent
        LoadingUI { anchors.centerIn: parent }
    }
    Column {
        id: loadedBanned
        objectName: "loadedBanned"
        anchors.fill: parent; anchors.margins: 16; spacing: 14
        LabelHelper { width: parent.width; text: Texts.arg("XIsBanned", [dialog.logic.nickname], dialog.rev); size: 14; color: "#EEEEEE"; wrapMode: Text.WordWrap }
        FormattedButton { objectName: "unbanButton"; width: parent.width; height: 44; text: dialog.tr("Unban"); onClicked: dialog.logic.unbanButton_triggeredHandler() }
    }
    Column {
        id: loadedNotBanned
        objectName: "loadedNotBanned"
        anchors.fill: parent; anchors.margins: 16; spacing: 10
        LabelHelper { width: parent.width; text: Texts.arg("XIsNotBanned", [dialog.logic.nickname], dialog.rev); size: 14; color: "#EEEEEE"; wrapMode: Text.WordWrap }
        FormattedButton { objectName: "banButton"; width: parent.width; height: 42; text: dialog.tr("Ban"); onClicked: dialog.logic.banButton_triggeredHandler() }
        FormattedButton { objectName: "bootAndBanButton"; width: parent.width; height: 42; primary: false; text: dialog.tr("BootAndBan"); onClicked: dialog.logic.bootAndBanButton_triggeredHandler() }
    }
}
