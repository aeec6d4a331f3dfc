import QtQuick
import Felt

KeyboardTestScreen {
    screenTag: "TEST_KeyboardIssue_DryScrollingExplicitWidth999"
    titleKey: "DryScrolling"
    property alias scrollerCon: scrollerCon
    Flickable {
        id: scrollerCon
        objectName: "scrollerCon"
        anchors.fill: parent
        contentWidth: inputs.width; contentHeight: inputs.height
        clip: true
        KeyboardScrollingInputs { id: inputs; width: 999 }
    }
}
