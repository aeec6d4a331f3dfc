import QtQuick
import Felt
import FeltDev

// A developer view on the stage: no header, a close button, its tag in group TESTING.
Rectangle {
    id: view
    property alias screenTag: devLogic.screenTag
    property QtObject logic: DevScreenLogic { id: devLogic; keyHandlers: false }
    property alias devLogic: devLogic
    property alias closeButton: closeButton
    objectName: screenTag
    width: parent ? parent.width : 360
    height: parent ? parent.height : 640
    color: "#16181E"
    function close() { devLogic.close() }
    FormattedButton {
        id: closeButton
        objectName: "closeButton"
        z: 10
        anchors.bottom: parent.bottom; anchors.bottomMargin: 16; anchors.horizontalCenter: parent.horizontalCenter
        text: "Close " + view.screenTag
        onClicked: view.close()
    }
}
