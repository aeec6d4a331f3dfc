import QtQuick
import QtQuick.Controls.Basic
import Felt

// A long list of a running lobby, drawn by a list view over a C++ model so that
// only the rows on show exist and a pushed row is redrawn where it stands. A
// hidden list keeps its model and its rows: a reply rebinds the few rows it
// holds, and opening its tab then draws them as they are, where it was scrolled
// to, instead of making every row anew.
Item {
    id: box
    property string caption: ""
    property string listName: ""
    property var model: null
    property Component delegate: null
    property string emptyText: ""
    property string headFirst: ""
    property string headSecond: ""
    property string headThird: ""
    property string headFourth: ""
    // Whether the rows take taps and end in a chevron; the rows read it from
    // their list, so they and the headings can't disagree.
    property bool tappableRows: false
    // On a wide stage the card keeps a list's width in the middle.
    Rectangle {
        anchors.top: parent.top; anchors.bottom: parent.bottom; anchors.margins: 12
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width - 24, Theme.listWidth)
        radius: 12; color: "#1C2029"; border.color: "#262B36"
        LabelHelper {
            id: captionLabel
            anchors.left: parent.left; anchors.leftMargin: 14; y: 10
            text: box.caption.toUpperCase(); size: 11; bold: true; color: "#8E94A0"
        }
        // A heading that doesn't fit its column takes a second line (a
        // phone's narrow stack columns); the row of headings grows with it.
        Item {
            id: head
            y: 30; width: parent.width
            height: Math.max(22, thirdHead.implicitHeight, fourthHead.implicitHeight)
            LabelHelper { anchors.left: parent.left; anchors.leftMargin: 14; anchors.bottom: parent.bottom; width: 52; objectName: "headFirst"; text: box.headFirst; size: 11; color: "#8E94A0"; horizontalAlign: "left" }
            LabelHelper { anchors.left: parent.left; anchors.leftMargin: 70; anchors.bottom: parent.bottom; width: parent.width * 0.42 - 40; objectName: "headSecond"; text: box.headSecond; size: 11; color: "#8E94A0"; horizontalAlign: "left" }
            LabelHelper { id: thirdHead; anchors.right: fourthHead.left; anchors.rightMargin: 10; anchors.bottom: parent.bottom; width: parent.width * 0.24; objectName: "headThird"; text: box.headThird; size: 11; color: "#8E94A0"; horizontalAlign: "right"; fitsWords: true; maximumLineCount: 2; elide: Text.ElideRight }
            LabelHelper { id: fourthHead; anchors.right: parent.right; anchors.rightMargin: list.endMargin; anchors.bottom: parent.bottom; width: parent.width * 0.2; objectName: "headFourth"; text: box.headFourth; size: 11; color: "#8E94A0"; horizontalAlign: "right"; fitsWords: true; maximumLineCount: 2; elide: Text.ElideRight }
        }
        ListView {
            id: list
            objectName: box.listName
            anchors.top: head.bottom; anchors.bottom: parent.bottom; anchors.bottomMargin: 8
            width: parent.width
            clip: true
            model: box.model
            delegate: box.delegate
            reuseItems: true
            // What TourneyModelRow reads: whether it takes taps, and how far its
            // last column stands from the edge (clear of the chevron when it does).
            readonly property bool tappableRows: box.tappableRows
            readonly property real endMargin: box.tappableRows ? 26 : 14
            // Rows held beyond the edges would be rebound and laid out at every
            // update of a running tournament's tables, out of sight; rows that
            // scroll in come from the reuse pool instead.
            cacheBuffer: 0
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}
        }
        LabelHelper {
            anchors.centerIn: list
            visible: list.count === 0 && box.emptyText !== ""
            text: box.emptyText; size: 13; color: "#8E94A0"
        }
    }
}
