import QtQuick
import Felt
import FeltDev

// The mini statistics through the run's data cache.
Rectangle {
    id: view
    objectName: "TEST_DataService"
    property QtObject logic: TEST_DataService { id: data }
    width: parent ? parent.width : 360
    height: parent ? parent.height : 640
    color: "#16181E"
    Image { id: tableImage; anchors.fill: parent; opacity: 0.15; fillMode: Image.PreserveAspectCrop }
    Column {
        id: contentLayoutGroup
        objectName: "contentLayoutGroup"
        x: 20; y: 70; width: parent.width - 40
        spacing: 10
        LabelHelper { objectName: "sourceLabel"; text: data.sourceMessage; size: 16; color: "#EEEEEE"; width: parent.width }
        LabelHelper { objectName: "nicknameLabel"; text: data.nickname; size: 16; color: "#EEEEEE"; width: parent.width }
        MoneyFormatLabel { objectName: "goldLabel"; money: data.gold; size: 16; width: parent.width }
        MoneyFormatLabel { objectName: "chipsLabel"; money: data.chips; size: 16; width: parent.width }
        LoadingUI { id: loadingUI; objectName: "loadingUI"; width: parent.width; height: visible ? 120 : 0; visible: data.loading }
    }
    Row {
        anchors.bottom: parent.bottom; anchors.bottomMargin: 20; anchors.horizontalCenter: parent.horizontalCenter
        spacing: 10
        FormattedButton { objectName: "destroyProgressButton"; text: "DataService.destroy"; onClicked: data.destroyProgressButton() }
        FormattedButton { objectName: "closeButton"; text: "Close"; onClicked: data.close() }
    }
}
