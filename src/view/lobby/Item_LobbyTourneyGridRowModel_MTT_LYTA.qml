import QtQuick
import Felt
import FeltScreens

// One multi-table tournament: as the sit-and-go row, with entries and its start.
LobbyRowBase {
    id: row
    Accessible.name: row.nameOf(row.tournamentName, row.entranceTypesString, ticker.text, "")
    required property int index
    required property int tournamentID
    rowKey: tournamentID
    required property string tournamentName
    required property string entranceTypesString
    required property int entries
    required property double startDateTime
    required property var labelColor
    required property var iconKeys
    required property int roomTypeID
    required property bool isRanked
    readonly property bool isRankedShown: roomTypeID === 3
    readonly property alias starts: ticker
    MttStartTicker { id: ticker; startDateTime: row.startDateTime }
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
        anchors.left: parent.left; anchors.leftMargin: medal.width + 12; width: parent.width - (medal.width + 12) - 130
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
    Column {
        anchors.right: chevron.left; anchors.rightMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        width: 110
        spacing: row.lineGap
        Row {
            anchors.right: parent.right
            spacing: 2
            TimeIcon { id: startsIcon; decorative: true; visible: ticker.clockShown; width: visible ? 16 : 0; height: 16; color: Theme.yellow }
            LabelHelper { id: startsLabel; text: ticker.text; size: 12; bold: true; color: ticker.clockShown ? Theme.yellow : "#EEEEEE" }
        }
        LabelHelper { anchors.right: parent.right; text: row.entries; size: 11; color: "#9A9DA6" }
    }
    ChevronRightIcon { id: chevron; decorative: true; anchors.right: parent.right; width: 26; height: parent.height; color: "#777A84" }
}
