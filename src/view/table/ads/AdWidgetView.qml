import QtQuick
import Felt
import FeltScreens

// The pause before the next hand: its countdown and the slot it allows.
Rectangle {
    id: ad
    property AdWidget widget
    visible: widget ? widget.visible : false
    width: Math.max(240, column.implicitWidth + 28)
    height: column.implicitHeight + 16
    radius: 8
    color: "#CC101216"
    border.color: widget && widget.isAd ? Theme.yellow : "#5A5F6B"; border.width: 1
    Column {
        id: column
        anchors.centerIn: parent
        spacing: 2
        LabelHelper { id: titleLabel; objectName: "titleLabel"; anchors.horizontalCenter: parent.horizontalCenter; text: Texts.get("BetweenHands", Texts.revision); size: 13; bold: true; color: Theme.yellow }
        LabelHelper { objectName: "messageLabel"; anchors.horizontalCenter: parent.horizontalCenter; text: ad.widget ? ad.widget.message : ""; size: 13; color: "#FFFFFF" }
        LabelHelper { objectName: "slotLabel"; anchors.horizontalCenter: parent.horizontalCenter; text: ad.widget ? ad.widget.adSlotShown : ""; size: 11; color: ad.widget && ad.widget.isAd ? "#C9CCD3" : "#7D828C" }
    }
}
