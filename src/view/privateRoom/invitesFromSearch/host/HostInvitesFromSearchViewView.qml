import QtQuick
import Felt
import FeltScreens

// The room's open join requests from the room search, each approved or denied.
ScreenBase {
    id: screen
    objectName: "HostInvitesFromSearchView"
    logic: HostInvitesFromSearchView {}
    readonly property HostInvitesFromSearchView requests: logic
    color: "#1A1C22"
    focus: true
    Keys.onBackPressed: requests.backPressed()
    Keys.onEscapePressed: requests.backPressed()
    Keys.onMenuPressed: requests.menuPressed()

    ScreenHeader {
        id: header
        title: screen.tr("InvitesFromSearch")
        hasRefresh: true
        onRefreshClicked: requests.load()
        onCloseClicked: requests.close()
    }
    Item {
        anchors.top: header.bottom; anchors.bottom: parent.bottom
        width: parent.width
        LoadingUI { objectName: "loading"; anchors.centerIn: parent; visible: requests.currentStateVesk === "loading" }
        ListColumn {
            objectName: "loaded"
            visible: requests.currentStateVesk === "loaded"; enabled: visible
            ErrorMessageLabel { id: error; objectName: "errorMessageLabel"; width: parent.width; label: requests.responseMessage; visible: label !== "" }
            ListView {
                id: list
                objectName: "listCmp"
                anchors.top: error.visible ? error.bottom : parent.top; anchors.bottom: parent.bottom
                width: parent.width
                clip: true
                model: requests.requests
                delegate: HostInviteFromSearch_LYTA {
                    required property var modelData
                    required property int index
                    objectName: "requestRow" + index
                    width: list.width
                    request: modelData
                    onAccept: requests.HostInviteFromSearch_LYTA__Accept(index)
                    onDeny: requests.HostInviteFromSearch_LYTA__Deny(index)
                }
            }
            NoRecords { objectName: "noRecords"; anchors.centerIn: list; visible: requests.isNoRecords }
        }
    }
}
