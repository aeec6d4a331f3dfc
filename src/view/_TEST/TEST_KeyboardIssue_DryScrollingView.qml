import QtQuick
import Felt

KeyboardTestScreen {
    screenTag: "TEST_KeyboardIssue_DryScrolling"
    titleKey: "DryScrolling"
    property alias scrollerCon: scrollerCon
    Flickable {
        id: scrollerCon
        objectName: "scrollerCon"
        anchors.fill: parent
        contentHeight: inputs.height
        clip: true
        KeyboardScrollingInputs { id: inputs; width: scrollerCon.width }
    }
}
