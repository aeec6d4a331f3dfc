import QtQuick
import Felt

KeyboardTestScreen {
    screenTag: "TEST_KeyboardIssue_DryScrollingExplicitWidth"
    titleKey: "DryScrolling"
    property alias scrollerCon: scrollerCon
    Flickable {
        id: scrollerCon
        objectName: "scrollerCon"
        anchors.top: parent.top; anchors.bottom: parent.bottom
        width: 320
        contentWidth: inputs.width; contentHeight: inputs.height
        clip: true
        KeyboardScrollingInputs { id: inputs; width: 320 }
    }
}
