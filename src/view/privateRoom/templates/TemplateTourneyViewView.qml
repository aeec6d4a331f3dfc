import QtQuick
import Felt
import FeltScreens

// The host's templates of one kind: each row selects into the form or deletes.
ScreenBase {
    id: screen
    objectName: "TemplateTourneyView"
    logic: TemplateTourneyView {}
    readonly property TemplateTourneyView list: logic
    color: "#1A1C22"
    focus: true
    Keys.onBackPressed: list.backPressed()
    Keys.onEscapePressed: list.backPressed()
    Keys.onMenuPressed: list.menuPressed()

    ScreenHeader {
        id: header
        title: screen.rev >= 0 ? screen.tr("TourneyTemplates") : ""
        hasRefresh: true
        onRefreshClicked: list.load()
        onCloseClicked: list.close()
    }
    Item {
        anchors.top: header.bottom; anchors.bottom: parent.bottom
        width: parent.width
        LoadingUI { objectName: "loading"; anchors.centerIn: parent; visible: list.currentStateVesk === "loading" }
        ListColumn {
            objectName: "loaded"
            visible: list.currentStateVesk === "loaded"
            NoRecords { anchors.centerIn: parent; visible: list.isNoRecords }
            ListView {
                id: listCmp
                objectName: "listCmp"
                anchors.fill: parent; anchors.margins: 12
                spacing: 6
                clip: true
                model: list.rows
                delegate: TemplateTourney_LYTA {
                    width: listCmp.width
                    onSelected: list.selectRow(index)
                    onDeleted: list.deleteRow(index)
                }
            }
        }
    }
}
