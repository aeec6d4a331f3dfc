import QtQuick
import Felt

// The exchange line: green when the ticket can be traded, grey otherwise.
Rectangle {
    id: badge
    property string text: ""
    property bool isExchangeable: false
    width: parent ? parent.width : 300
    height: label.implicitHeight + 20
    radius: 10
    color: isExchangeable ? "#123B2A" : "#262A32"
    border.color: isExchangeable ? "#2F8F5E" : "#343944"
    LabelHelper {
        id: label
        objectName: "exchangeLabel"
        x: 12; width: parent.width - 24
        anchors.verticalCenter: parent.verticalCenter
        text: badge.text
        size: 13; bold: badge.isExchangeable; color: badge.isExchangeable ? "#7CF0B4" : "#A9AEB8"
        horizontalAlign: "left"; wrapMode: Text.WordWrap
    }
}
