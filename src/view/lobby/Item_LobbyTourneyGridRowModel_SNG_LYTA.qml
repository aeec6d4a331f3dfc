import QtQuick
import Felt

// One sit-and-go: name in the server's colour, entrance options, icons, enrolment.
LobbyRowBase {
    id: row
    Accessible.name: row.nameOf(row.tournamentName, row.entranceTypesString, row.enrolledText, "")
    required property int index
    required property int tournamentID
    rowKey: tournamentID
    required property string tournamentName
    required property string entranceTypesString
    required property string enrolledText
    required property var labelColor
    required property var iconKeys
    required property int roomTypeID
    required property bool isRanked
    readonly property bool isRankedShown: roomTypeID === 3
    // A ranked league tournament's medal opens its league points.
    signal medalTapped()
    MedalIcon {
        decorative: !row.isRanked
        objectName: "medalIcon"
        onTriggered: row.medalTapped()
        id: medal
        visible: row.isRankedShown
        anchors.left: parent.left; anchors.leftMargin: 6; width: visible ? 26 : 0; height: parent.height
        color: row.isRanked ? Theme.yellow : "#666666"
    }
    Column {
        anchors.left: parent.left; anchors.leftMargin: medal.width + 12; width: parent.width - (medal.width + 12) - 100
        anchors.verticalCenter: parent.verticalCenter
        spacing: row.lineGap
        LabelHelper { width: parent.width; text: row.tournamentName; size: 15; bold: true; color: Theme.color(row.labelColor); horizontalAlign: "left"; elide: Text.ElideRight }
        Row {
            spacing: 6
            LabelHelper { text: "#" + row.tournamentID; size: 11; color: "#9A9DA6" }
            LabelHelper { text: row.entranceTypesString; size: 11; color: "#C9CBD2" }
            TourneyIconStrip { iconKeys: row.iconKeys }
        }
    }
    Rectangle {
        anchors.right: chevron.left; anchors.rightMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        width: 58; height: 24; radius: 12; color: "#2D3A66"
        LabelHelper { anchors.centerIn: parent; text: row.enrolledText; size: 12; bold: true; color: "white" }
    }
    ChevronRightIcon { id: chevron; decorative: true; anchors.right: parent.right; width: 26; height: parent.height; color: "#777A84" }
}
