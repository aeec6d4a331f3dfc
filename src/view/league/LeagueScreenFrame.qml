import QtQuick
import Felt

// The frame of the league screens and the jackpot report: the header (menu,
// the scheduled-update notice where asked, title, refresh where the screen has
// one, close), the loading look, and the content of the shown state: a caption
// row over the list `listCmp` with its no-records marker, or a screen's own.
ScreenBase {
    id: frame
    property bool hasRefresh: true
    property bool hasShutdownWidget: false
    property string contentState: "state1"
    property Component rowDelegate: null
    property real rowHeight: 44
    property bool showList: true
    // What stands above the caption row (the jackpot summary, the knockout points).
    default property alias summary: summaryColumn.data
    property alias captions: captionsRow.data
    property alias listCmp: listCmp
    property alias content: contentGroup
    // Groups of a screen's other states, below the header.
    property alias overlays: overlayItem.data
    readonly property string state_: logic ? logic.currentStateVesk : ""
    Keys.onBackPressed: logic.backPressed()
    Keys.onEscapePressed: logic.backPressed()

    RoomScreenHeader {
        id: header
        title: frame.logic ? frame.logic.title : ""
        hasRefresh: frame.hasRefresh
        hasShutdownWidget: frame.hasShutdownWidget
        onRefreshClicked: frame.logic.refresh()
        onCloseClicked: frame.logic.close()
    }
    LoadingUI {
        objectName: "loading"
        visible: frame.state_ === "loading"
        anchors.top: header.bottom; anchors.bottom: parent.bottom
        width: parent.width
    }
    Item {
        id: contentGroup
        objectName: frame.contentState
        visible: frame.state_ === frame.contentState
        enabled: visible
        anchors.top: header.bottom; anchors.bottom: parent.bottom
        anchors.left: parent.left; anchors.right: parent.right
        anchors.margins: 10
        Column {
            id: summaryColumn
            width: parent.width
            spacing: 4
        }
        Row {
            id: captionsRow
            visible: frame.showList
            anchors.top: summaryColumn.bottom; anchors.topMargin: summaryColumn.height > 0 ? 8 : 0
            x: 10; width: parent.width - 20
            height: 22
        }
        ListView {
            id: listCmp
            objectName: "listCmp"
            visible: frame.showList
            anchors.top: captionsRow.bottom; anchors.topMargin: 4
            anchors.bottom: parent.bottom
            width: parent.width
            clip: true
            reuseItems: true
            boundsBehavior: Flickable.StopAtBounds
            model: frame.logic ? frame.logic.listCollection : null
            delegate: frame.rowDelegate
        }
        NoRecords {
            objectName: "noRecords"
            anchors.top: captionsRow.bottom; anchors.topMargin: 24
            anchors.horizontalCenter: parent.horizontalCenter
            visible: frame.showList && frame.logic ? frame.logic.isNoRecords : false
        }
    }
    Item {
        id: overlayItem
        anchors.top: header.bottom; anchors.bottom: parent.bottom
        anchors.left: parent.left; anchors.right: parent.right
    }
}
