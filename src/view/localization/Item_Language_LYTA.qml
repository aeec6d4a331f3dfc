import QtQuick
import FeltStart

// One row of the language picker: the picture of the language's name in its
// own script. The row shows no text; its own name stands in only for a picture
// that can't be read.
Rectangle {
    id: row
    property var entry: null
    property bool selected: false
    property int index: -1
    // Gives the picture of an image name at a density (the chooser's logic).
    property var pictureOf: null
    // A row given no entry keeps the picture it has.
    property string picture: ""
    signal triggered()
    function showEntry() {
        if (entry && pictureOf)
            picture = pictureOf(entry.image, Screen.devicePixelRatio)
    }
    onEntryChanged: showEntry()
    Component.onCompleted: showEntry()
    height: 46
    radius: 8
    color: selected ? "#3A3210" : (area.pressed ? "#30333D" : "#262830")
    border.color: selected ? Theme.yellow : "#33363F"
    border.width: selected ? 2 : 1
    Accessible.role: Accessible.ListItem
    Accessible.name: entry ? entry.label : ""
    Accessible.onPressAction: row.triggered()
    // A 32 px strip, drawn for the screen's density.
    Image {
        id: namePicture
        objectName: "languagePicture"
        anchors.left: parent.left; anchors.leftMargin: 15
        anchors.verticalCenter: parent.verticalCenter
        height: 32
        width: implicitHeight > 0 ? implicitWidth * height / implicitHeight : 0
        fillMode: Image.PreserveAspectFit
        source: row.picture
        smooth: true
    }
    Loader {
        active: namePicture.status === Image.Error
        anchors.left: parent.left; anchors.leftMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        sourceComponent: Text {
            text: row.entry ? row.entry.label : ""
            textFormat: Text.PlainText
            color: "#EEEEEE"
            font.pixelSize: 17
            font.family: Theme.fontFamily
        }
    }
    MouseArea {
        id: area
        anchors.fill: parent
        onReleased: row.triggered()
    }
}
