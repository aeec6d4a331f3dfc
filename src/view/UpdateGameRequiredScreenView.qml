import QtQuick
import Felt
import FeltScreens

ScreenBase {
    id: screen
    logic: UpdateGameRequiredScreen {}
    color: "#262828"
    Column {
        anchors.centerIn: parent
        width: parent.width - 40
        spacing: 16
        SplashLogo { width: 140; height: 140; anchors.horizontalCenter: parent.horizontalCenter }
        Rectangle {
            width: parent.width
            height: panel.height + 32
            radius: 12
            color: Theme.dialogBackground
            border.color: "#3A3D46"
            Column {
                id: panel
                x: 16; y: 16
                width: parent.width - 32
                spacing: 12
                LabelHelper { width: parent.width; text: screen.tr("UpdateRequired"); size: 20; bold: true; color: Theme.yellow }
                LabelHelper { width: parent.width; text: screen.tr("UpdateRequiredDescription"); size: 14; wrapMode: Text.WordWrap }
                LabelHelper { width: parent.width; text: screen.tr("UpdateRequiredHowTo"); size: 13; color: "#AAAAAA"; wrapMode: Text.WordWrap }
                StandardDataField { objectName: "yourVersion"; width: parent.width; title: screen.tr("YourVersion"); value: screen.logic.yourVersion }
                StandardDataField { objectName: "newVersion"; width: parent.width; title: screen.tr("NewVersion"); value: screen.logic.newVersion }
            }
        }
    }
}
