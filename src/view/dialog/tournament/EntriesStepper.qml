import QtQuick
import Felt

// The number of entries: minus, the value, plus; the logic bounds the value.
Row {
    id: stepper
    property int value: 1
    property int maximum: 1
    signal up()
    signal down()
    spacing: 6
    component StepKey: Rectangle {
        id: key
        property string glyph
        property bool active: true
        signal hit()
        width: 32; height: 32; radius: 16
        color: active ? (area.pressed ? "#D9A600" : Theme.yellow) : "#3A3C44"
        LabelHelper { anchors.centerIn: parent; text: key.glyph; size: 18; bold: true; color: key.active ? "#1B1B1B" : "#777777" }
        MouseArea { id: area; anchors.fill: parent; enabled: key.active; onClicked: key.hit() }
    }
    StepKey { objectName: "stepDown"; glyph: "−"; active: stepper.value > 1; onHit: stepper.down() }
    Rectangle {
        width: 44; height: 32; radius: 6
        color: "#15161B"; border.color: "#4A4D57"
        LabelHelper { objectName: "stepValue"; anchors.centerIn: parent; text: String(Math.max(1, stepper.value)); size: 16; bold: true; color: "white" }
    }
    StepKey { objectName: "stepUp"; glyph: "+"; active: stepper.value < stepper.maximum; onHit: stepper.up() }
}
