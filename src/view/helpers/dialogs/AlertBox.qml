import QtQuick
import Felt

// The alert box: title, plain-text message and an ordered row of buttons.
Rectangle {
    id: box
    property string title: ""
    property string message: ""
    property var buttonLabels: []
    signal buttonTriggered(int index)
    signal dismissed()
    // Back or Escape only takes the box away: its last button may act (Check,
    // at the fold question), and a key must never play or pay.
    function close(dispose) { dismissed() }
    width: 300
    height: content.implicitHeight + 32
    radius: 14
    color: Theme.dialogBackground
    border.color: "#3A3D46"

    Column {
        id: content
        x: 20; y: 16
        width: parent.width - 40
        spacing: 12
        LabelHelper {
            width: parent.width
            visible: box.title !== ""
            text: box.title
            size: 17; bold: true; color: Theme.yellow
            wrapMode: Text.WordWrap
        }
        LabelHelper {
            width: parent.width
            text: box.message
            size: 14
            wrapMode: Text.WordWrap
            lineHeight: 1.15
        }
        Item { width: 1; height: 4 }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 12
            Repeater {
                model: box.buttonLabels
                FormattedButton {
                    required property int index
                    required property string modelData
                    text: modelData
                    primary: index === 0
                    width: Math.max(96, implicitWidth)
                    onClicked: box.buttonTriggered(index)
                }
            }
        }
    }
}
