import QtQuick
import Felt

// A caption, a value and a chevron; only the chevron is tappable.
Row {
    id: row
    property var title: null
    property var value: null
    property string horizontalAlign: "left"
    property int size: 14
    property bool titleBold: false
    property bool valueBold: false
    property alias moreIcon: moreIcon
    signal triggered()
    width: 300
    height: 36
    LabelHelper {
        width: row.width / 2; height: row.height
        text: row.title === null ? "" : row.title
        size: row.size; bold: row.titleBold; color: "#A9AEB8"
        horizontalAlign: row.horizontalAlign
    }
    Row {
        width: row.width / 2; height: row.height
        LabelHelper {
            width: parent.width - moreIcon.width; height: row.height
            text: row.value === null ? "" : row.value
            size: row.size; bold: row.valueBold
            horizontalAlign: row.horizontalAlign
        }
        ChevronRightIcon {
            id: moreIcon
            width: 32; height: row.height
            color: Theme.yellow
            onTriggered: row.triggered()
        }
    }
}
