import QtQuick
import Felt

// The row's content: three labels and a chevron.
Item {
    id: item
    property var handData: null
    Row {
        anchors.fill: parent
        anchors.leftMargin: 12; anchors.rightMargin: 10
        spacing: 8
        LabelHelper {
            objectName: "handHistoryID"
            width: (parent.width - 40) * 0.26; height: parent.height
            horizontalAlign: "left"
            text: item.handData ? item.handData.handHistoryID : ""
            size: 13; bold: true; color: "#EEEEEE"
            elide: Text.ElideRight
        }
        LabelHelper {
            objectName: "dateStartedString"
            width: (parent.width - 40) * 0.38; height: parent.height
            horizontalAlign: "left"
            text: item.handData ? item.handData.dateStartedString : ""
            size: 12; color: "#AEB2BB"
            elide: Text.ElideRight
        }
        Item {
            width: (parent.width - 40) * 0.36; height: parent.height
            LabelHelper {
                objectName: "playerCardsString"
                visible: false
                text: item.handData ? item.handData.playerCardsString : ""
            }
            Row {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 3
                Repeater {
                    model: item.handData ? item.handData.cards : []
                    CardLabelHelper { cardIndex: modelData; size: 14 }
                }
            }
        }
        ChevronRightIcon { decorative: true; width: 24; height: parent.height; color: "#7D828C" }
    }
}
