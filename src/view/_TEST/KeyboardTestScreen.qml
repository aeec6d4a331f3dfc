import QtQuick
import QtQuick.Controls.Basic
import Felt
import FeltDev

// A keyboard test screen: inputs of three kinds in some container, nothing sent.
ScreenBase {
    id: screen
    property alias screenTag: devLogic.screenTag
    property string titleKey: ""
    default property alias content: body.data
    property alias body: body
    logic: DevScreenLogic { id: devLogic; screenGroup: "PUBLIC_LOBBY" }
    objectName: screenTag
    focus: true
    Keys.onBackPressed: devLogic.backPressed()
    Keys.onEscapePressed: devLogic.backPressed()
    Keys.onMenuPressed: devLogic.menuPressed()

    DevPanelHeader {
        id: header
        title: screen.tr(screen.titleKey)
        onCloseRequested: devLogic.close()
    }
    Item {
        id: body
        anchors.top: header.bottom; anchors.bottom: parent.bottom
        width: parent.width
    }
}
