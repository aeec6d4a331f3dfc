import QtQuick
import Felt

KeyboardTestScreen {
    screenTag: "TEST_KeyboardIssue_DryAnchorScrolling"
    titleKey: "Dry"
    property alias scrollerCon: scrollerCon
    Flickable {
        id: scrollerCon
        objectName: "scrollerCon"
        anchors.fill: parent
        contentHeight: 9 * 60 + 10
        clip: true
        Repeater {
            model: 9
            Loader {
                anchors.left: parent.left; anchors.right: parent.right; anchors.margins: 10
                y: 10 + index * 60
                height: 40
                sourceComponent: index % 3 === 2 ? plain : formatted
                property string inputName: "textInput" + (index + 1)
                onLoaded: { item.objectName = inputName; item.prompt = inputName }
            }
        }
    }
    Component { id: formatted; FormattedTextInput { Accessible.name: prompt } }
    Component { id: plain; PlainInput {} }
}
