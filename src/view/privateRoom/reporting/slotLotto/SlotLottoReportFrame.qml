import QtQuick
import Felt

// The frame of the lottery report screens: the header (menu, title, refresh
// where the screen has one, close), the loading look, the summary, the column
// captions, the list of rows and the no-records notice.
ScreenBase {
    id: frame
    property string title: ""
    property bool hasRefresh: false
    property Component rowDelegate: null
    property real rowHeight: 44
    default property alias summary: summaryColumn.data
    property alias captions: captionsRow.data
    property alias listCmp: listCmp
    readonly property bool loaded: logic && logic.currentStateVesk === "loaded"
    Keys.onBackPressed: logic.backPressed()
    Keys.onEscapePressed: logic.backPressed()

    Rectangle {
        id: header
        width: parent.width; height: 48
        color: "#282A32"
        MenuIcon {
            id: menuIcon
            anchors.left: parent.left; anchors.leftMargin: 6
            width: 38; height: 38
            anchors.verticalCenter: parent.verticalCenter
            Accessible.name: frame.tr("SlotLottoMenu")
            onTriggered: frame.logic.menuButton()
        }
        TitleLabel {
            objectName: "titleLabel"
            anchors.left: menuIcon.right; anchors.leftMargin: 8
            anchors.right: icons.left; anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            // Two lines of a taller script shrink to the header's height.
            height: parent.height
            text: frame.title
            size: 16; bold: true; color: "#EEEEEE"
            elide: Text.ElideRight
        }
        Row {
            id: icons
            anchors.right: parent.right; anchors.rightMargin: 6
            anchors.verticalCenter: parent.verticalCenter
            spacing: 6
            RefreshIcon {
                objectName: "refreshIcon"
                visible: frame.hasRefresh
                width: 38; height: 38
                Accessible.name: frame.tr("SlotLottoRefresh")
                onTriggered: frame.logic.refresh()
            }
            CloseXIcon {
                objectName: "closeIcon"
                width: 38; height: 38
                Accessible.name: frame.tr("SlotLottoCloseReport")
                onTriggered: frame.logic.closeButton()
            }
        }
    }
    LoadingUI {
        id: loading
        objectName: "loading"
        visible: frame.logic && frame.logic.currentStateVesk === "loading"
        anchors.top: header.bottom; anchors.bottom: parent.bottom
        width: parent.width
    }
    Item {
        id: loadedView
        objectName: "loaded"
        visible: frame.loaded
        anchors.top: header.bottom; anchors.bottom: parent.bottom
        anchors.margins: 10
        // On a wide stage the summary and the rows keep a list's width in the middle.
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width - 20, Theme.listWidth)
        Column {
            id: summaryColumn
            width: parent.width
            spacing: 4
        }
        Row {
            id: captionsRow
            anchors.top: summaryColumn.bottom; anchors.topMargin: 8
            width: parent.width
            height: 22
        }
        ListView {
            id: listCmp
            objectName: "listCmp"
            anchors.top: captionsRow.bottom; anchors.topMargin: 4
            anchors.bottom: parent.bottom
            width: parent.width
            clip: true
            model: frame.logic ? frame.logic.rows : []
            delegate: frame.rowDelegate
        }
        NoRecords {
            objectName: "noRecords"
            anchors.top: captionsRow.bottom; anchors.topMargin: 24
            anchors.horizontalCenter: parent.horizontalCenter
            visible: frame.logic ? frame.logic.isNoRecords : false
        }
    }
}
