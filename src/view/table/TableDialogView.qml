import QtQuick
import QtQuick.Controls.Basic
import Felt
import FeltScreens

// A message in a scrolling area with an optional OK button; no title row.
DialogSimple {
    id: dialog
    width: 250
    height: 200
    property alias logic: logic
    property alias myLayoutGroup: myLayoutGroup
    property alias messageLabel: messageLabel
    property alias okButton: okButton
    headerLayoutGroup.visible: false
    headerLayoutGroup.height: 0
    hRule.visible: false

    TableDialog { id: logic }

    Flickable {
        id: myLayoutGroup
        width: dialog.width
        height: dialog.height - (okButton.visible ? 60 : 0)
        contentWidth: width
        contentHeight: messageLabel.height + 24
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}
        LabelHelper {
            id: messageLabel
            x: 14; y: 12
            width: myLayoutGroup.width - 28
            text: logic.text
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            size: 14
        }
    }
    Item {
        width: dialog.width
        height: 60
        visible: logic.isShowOkButton
        FormattedButton {
            id: okButton
            anchors.centerIn: parent
            visible: logic.isShowOkButton
            text: Texts.get("OK", Texts.revision)
            onClicked: logic.okButton_clickHandler()
        }
    }
}
