import QtQuick
import Felt
import FeltScreens

// Every setting of a tournament on four pages: summary, entry rules, the blind
// schedule and the prize schedules with a picker.
TournamentLobbyBase {
    id: screen
    objectName: "TournamentInfo"
    logic: TournamentInfo {}
    readonly property TournamentInfo t: logic

    TourneyGroup {
        objectName: "summaryGroup"
        frame: screen.t
        Rectangle {
            width: parent.width; height: 90; radius: 14
            gradient: Gradient {
                GradientStop { position: 0; color: "#2C2F4A" }
                GradientStop { position: 1; color: "#181A2A" }
            }
            border.color: "#454A78"
            MedalIcon { objectName: "medalIcon"; visible: screen.t.isRanked; onTriggered: screen.t.medalIcon_clickHandler(); anchors.right: parent.right; anchors.top: parent.top; anchors.margins: 10; width: 30; height: 30 }
            LabelHelper { x: 16; y: 12; width: parent.width - 60; text: screen.tr("Summary"); size: 12; bold: true; color: "#A9B0FF"; horizontalAlign: "left" }
            LabelHelper { x: 16; y: 32; width: parent.width - 60; text: screen.t.tournamentName; size: 18; bold: true; color: "white"; horizontalAlign: "left"; elide: Text.ElideRight }
            LabelHelper { x: 16; y: 64; width: parent.width - 32; text: screen.t.gameTypeString; size: 13; color: "#C9CCE8"; horizontalAlign: "left"; elide: Text.ElideRight }
        }
        TourneyCard {
            caption: screen.tr("Summary")
            TourneyInfoRow { caption: screen.tr("TournamentType"); value: screen.t.tournamentTypeString }
            TourneyInfoRow { objectName: "buyInRow"; caption: screen.tr("BuyIn"); value: screen.t.buyInString }
            TourneyInfoRow { objectName: "prizePoolRow"; caption: screen.tr("PrizePool"); value: screen.t.prizeScheduleCurrent_prizePoolString; valueColor: "#7CE38B" }
            TourneyInfoRow { caption: screen.tr("StartsWhen"); value: screen.t.startsWhen }
            TourneyInfoRow { caption: screen.tr("EndsWhen"); value: screen.t.endsWhen }
            TourneyInfoRow { caption: screen.tr("StartingChips"); value: screen.t.startingChips }
            TourneyInfoRow { caption: screen.tr("GPSRequired"); value: screen.t.isGPS ? screen.tr("Yes") : "" }
        }
        TourneyCard {
            caption: screen.tr("Description")
            visible: screen.t.tournamentDescription !== ""
            LabelHelper { width: parent.width; text: screen.t.tournamentDescription; size: 13; color: "#D5D8DE"; wrapMode: Text.Wrap; horizontalAlign: "left" }
        }
    }
    TourneyGroup {
        objectName: "infoGroup"
        frame: screen.t
        TourneyCard {
            caption: screen.tr("Entry")
            TourneyInfoRow { caption: screen.tr("Players"); value: screen.t.minPlayers + " – " + screen.t.maxPlayers }
            TourneyInfoRow { caption: screen.tr("PlayersPerTable"); value: String(screen.t.maxPlayersPerTable) }
            TourneyInfoRow { objectName: "unregistrationRow"; caption: screen.tr("Unregister"); value: screen.t.unregistrationString }
            TourneyInfoRow { objectName: "infoLabel"; caption: screen.tr("EntryRules"); value: screen.t.infoLabel }
            TourneyInfoRow { objectName: "breaksRow"; caption: screen.tr("Breaks"); value: screen.t.breaksString }
            TourneyInfoRow { caption: screen.tr("TimeBank"); value: screen.t.timebankString }
            TourneyInfoRow { caption: screen.tr("Bounty"); value: screen.t.bountyKnockoutString }
            TourneyInfoRow { caption: screen.tr("AllInProtection"); value: screen.t.isAllInDisconnectionProtection ? screen.tr("Yes") : "" }
        }
        TourneyCard {
            caption: screen.tr("WaysToEnter")
            visible: screen.t.entranceTypesAllowedList.length > 0
            Repeater {
                objectName: "entranceTypesAllowedListCmp"
                model: screen.t.entranceTypesAllowedList
                delegate: EntranceTypeModel_Mini_ItemRenderer_LYTA {
                    required property int index
                    required property var modelData
                    objectName: "entrance_" + index
                    rowIndex: index; rowData: modelData
                    onTapped: (i) => screen.t.entranceTapped(i)
                }
            }
        }
    }
    TourneyGroup {
        objectName: "blindsGroup"
        frame: screen.t
        TourneyCard {
            caption: screen.tr("Blinds")
            Row {
                width: parent.width; height: 20
                LabelHelper { width: parent.width * 0.2; text: screen.tr("Level"); size: 11; color: "#8E94A0"; horizontalAlign: "left" }
                LabelHelper { width: parent.width * 0.36; text: screen.tr("Blinds"); size: 11; color: "#8E94A0"; horizontalAlign: "left" }
                LabelHelper { width: parent.width * 0.22; text: screen.tr("Ante"); size: 11; color: "#8E94A0"; horizontalAlign: "right" }
                LabelHelper { width: parent.width * 0.22; text: screen.tr("Minutes"); size: 11; color: "#8E94A0"; horizontalAlign: "right" }
            }
            Column {
                objectName: "blindsCmp"
                width: parent.width
                Repeater {
                    model: screen.t.blindSchedules
                    delegate: BlindsLevelModel_ItemRenderer_LYTA {
                        required property int index
                        required property var modelData
                        objectName: "blindsRow_" + index
                        rowData: modelData
                    }
                }
            }
        }
    }
    TourneyGroup {
        objectName: "prizesGroup"
        frame: screen.t
        TourneyCard {
            caption: screen.tr("PrizeSchedule")
            visible: screen.t.prizesSchedulesLength > 0
            Flow {
                objectName: "prizeSchedulesPickerList"
                width: parent.width; spacing: 8
                Repeater {
                    model: screen.t.prizeScheduleLabels
                    delegate: Rectangle {
                        required property int index
                        required property var modelData
                        readonly property bool selected: index === screen.t.selectedPrizeScheduleIndex
                        objectName: "schedulePick_" + index
                        width: pickLabel.implicitWidth + 24; height: 32; radius: 16
                        color: selected ? Theme.yellow : "#2A2F3A"
                        Accessible.role: Accessible.RadioButton
                        Accessible.name: modelData
                        Accessible.checked: selected
                        Accessible.onPressAction: screen.t.chooseSchedule(index)
                        LabelHelper { id: pickLabel; anchors.centerIn: parent; text: modelData; size: 12; bold: selected; color: selected ? "#1A1400" : "#D5D8DE" }
                        MouseArea { anchors.fill: parent; onClicked: screen.t.chooseSchedule(index) }
                    }
                }
            }
            TourneyInfoRow { caption: screen.tr("PrizePool"); value: screen.t.prizeScheduleCurrent_prizePoolString; valueColor: "#7CE38B" }
            TourneyInfoRow { objectName: "satelliteTicketsDataField"; caption: screen.tr("SatelliteTickets"); value: screen.t.prizeScheduleCurrent_satelliteTicketsString; tappable: true; onTapped: screen.t.satelliteTicketsTapped() }
        }
        TourneyListCard {
            caption: screen.tr("Prizes")
            listName: "prizeScheduleListCmp"
            model: screen.t.prizeScheduleCurrent_prizesForPlacementList
            emptyText: screen.tr("NoRecords")
            row: Component { PrizesForPlacementModel_ItemRenderer_LYTA {} }
        }
    }
}
