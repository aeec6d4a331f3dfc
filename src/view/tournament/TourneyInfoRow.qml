import QtQuick
import Felt

// One caption and its value; hidden while the value is empty.
Item {
    id: row
    property string caption: ""
    property string value: ""
    property color valueColor: "#F2F3F5"
    // A tappable row shows a chevron and raises tapped().
    property bool tappable: false
    signal tapped()
    width: parent ? parent.width : 300
    height: visible ? Math.max(20, captionLabel.implicitHeight, valueLabel.implicitHeight) : 0
    visible: value !== ""
    // Anchored, so a right-to-left language swaps the caption and the value.
    TourneyLabel {
        id: captionLabel
        anchors.left: parent.left
        width: parent.width * 0.42; height: Math.max(20, implicitHeight)
        text: row.caption; size: 13; color: "#9AA0AC"; horizontalAlign: "left"; elide: Text.ElideRight
    }
    TourneyLabel {
        id: valueLabel
        anchors.right: parent.right
        anchors.rightMargin: row.tappable ? 18 : 0
        width: parent.width * 0.58 - anchors.rightMargin
        text: row.value; size: 13; bold: true; color: row.valueColor
        horizontalAlign: "right"
        // Lines break between words only; a word or number too wide is drawn smaller.
        wrapMode: Text.WordWrap
        font.pixelSize: WordFit.size(text, Theme.fontFamily, bold, size, width)
    }
    TourneyLabel { visible: row.tappable; anchors.right: parent.right; width: 14; height: 20; text: "›"; size: 18; bold: true; color: Theme.yellow }
    Accessible.role: row.tappable ? Accessible.Button : Accessible.StaticText
    Accessible.name: row.caption + " " + row.value
    // A short row still takes a finger's tap: its touch reaches above and below it.
    MouseArea {
        readonly property real reach: Math.max(0, 32 - row.height) / 2
        anchors.fill: parent; anchors.topMargin: -reach; anchors.bottomMargin: -reach
        enabled: row.tappable; onClicked: row.tapped()
    }
}
