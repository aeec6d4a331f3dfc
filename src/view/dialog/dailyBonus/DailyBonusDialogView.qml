import QtQuick
import Felt
import FeltScreens

// What the daily bonus paid, one line per currency.
Rectangle {
    id: dialog
    objectName: "DailyBonusDialog"
    property DailyBonusDialog logic: DailyBonusDialog {}
    width: 500; height: 300
    radius: 16
    gradient: Gradient {
        GradientStop { position: 0; color: "#15644A" }
        GradientStop { position: 1; color: "#062519" }
    }
    border.color: Theme.yellow; border.width: 2
    Rectangle { id: backgroundImage; anchors.fill: parent; anchors.margins: 10; radius: 12; color: "transparent"; border.color: "#FFC40044" }
    Column {
        id: rewardLayoutGroup
        anchors.centerIn: parent
        width: parent.width - 80
        height: dialog.logic.rewardLayoutGroupHeight
        spacing: 8
        LabelHelper { id: titleLabel; width: parent.width; text: Texts.get("DailyBonus", Texts.revision); size: 26; bold: true; color: Theme.yellow }
        Repeater {
            objectName: "rewards"
            model: dialog.logic.rewardsListCollection
            Row {
                required property var modelData
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 12
                Image { width: 34; height: 34; sourceSize: Qt.size(68, 68); source: Theme.asset(modelData.texture) }
                LabelHelper { anchors.verticalCenter: parent.verticalCenter; text: modelData.currencyString; size: 20; bold: true; color: modelData.color }
            }
        }
    }
    CloseXIcon { id: closeIcon; objectName: "closeIcon"; anchors.right: parent.right; anchors.top: parent.top; anchors.margins: 6; width: 44; height: 44; Accessible.name: Texts.get("Access_Close", Texts.revision); onTriggered: dialog.logic.close() }
}
