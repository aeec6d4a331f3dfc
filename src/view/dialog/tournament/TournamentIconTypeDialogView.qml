import QtQuick
import QtQuick.Controls.Basic
import Felt
import FeltScreens

// The legend of the tournament icons.
DialogHeaderX {
    id: dialog
    objectName: "TournamentIconTypeDialog"
    property TournamentIconTypeDialog logic: TournamentIconTypeDialog {}
    readonly property int rev: Texts.revision
    function tr(k) { return Texts.get(k, rev) }
    width: 400; height: 280
    title: tr("TournamentTypes")
    function close(dispose) { logic.closePopUp() }
    ListView {
        id: listCmp
        objectName: "listCmp"
        anchors.fill: parent
        anchors.margins: 8
        clip: true
        spacing: 6
        model: dialog.logic.listCollection
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}
        delegate: TournamentIconType_ItemRenderer_LYTA {
            required property var modelData
            width: listCmp.width
            rowData: modelData
            moreInfoCaption: dialog.tr("MoreInfo")
            onMoreInfo: function(url) { dialog.logic.openMoreInfo(url) }
        }
    }
    NoRecords { width: parent.width; visible: dialog.logic.listCollection.length === 0 }
}
