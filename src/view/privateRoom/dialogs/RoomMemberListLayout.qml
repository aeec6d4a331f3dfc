import QtQuick
import Felt
import FeltScreens

// The look the member and chip lists share: header with refresh and close, column
// heads, the loading view and the list of rows.
ScreenBase {
    id: screen
    readonly property RoomMemberListScreen list: logic
    property var heads: []          // [{ key, width (share of the row) }]
    property alias rowDelegate: listView.delegate
    property alias listView: listView
    color: "#1A1C22"
    focus: true
    Keys.onBackPressed: list.backPressed()
    Keys.onEscapePressed: list.backPressed()
    Keys.onMenuPressed: list.menuPressed()

    ScreenHeader {
        id: header
        title: screen.rev >= 0 ? list.title : ""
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
            visible: list.currentStateVesk === "loaded"; enabled: visible
            Row {
                id: headRow
                x: 12; width: parent.width - 24; height: 30
                Repeater {
                    model: screen.heads
                    LabelHelper {
                        required property var modelData
                        width: headRow.width * modelData.width; height: headRow.height
                        text: screen.tr(modelData.key)
                        size: 11; color: "#8E929C"; horizontalAlign: "left"; elide: Text.ElideRight
                    }
                }
            }
            ListView {
                id: listView
                objectName: "list"
                anchors.top: headRow.bottom; anchors.bottom: parent.bottom
                width: parent.width
                clip: true
                reuseItems: true
                model: list.rows
            }
        }
    }
}
