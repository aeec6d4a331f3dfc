import QtQuick
import Felt
import FeltScreens

// An announced tournament: what it will be, when registration opens and when it starts.
TournamentLobbyBase {
    id: screen
    objectName: "TournamentViewANNOUNCED"
    logic: TournamentViewANNOUNCED {}
    readonly property TournamentViewANNOUNCED t: logic

    TourneyGroup {
        objectName: "summaryGroup"
        frame: screen.t
        // The two clocks up front, as a hero panel.
        Rectangle {
            width: parent.width; height: 128; radius: 14
            gradient: Gradient {
                GradientStop { position: 0; color: "#1F5B3F" }
                GradientStop { position: 1; color: "#0F2E21" }
            }
            border.color: "#2E7A55"
            LabelHelper {
                x: 16; y: 12; width: parent.width - 32
                text: screen.t.tournamentName; size: 18; bold: true; color: "white"; horizontalAlign: "left"; elide: Text.ElideRight
            }
            LabelHelper {
                x: 16; y: 38; width: parent.width - 32
                text: [screen.t.gameTypeString, screen.t.tournamentTypeString].filter(x => x !== "").join("  ·  ")
                size: 12; color: "#BFE5D0"; horizontalAlign: "left"; elide: Text.ElideRight
            }
            Row {
                x: 16; y: 66; width: parent.width - 32; spacing: 12
                Repeater {
                    model: [
                        { caption: screen.tr("RegistrationOpensIn"), counter: screen.t.registrationOpensWidget, name: "registrationOpensWidget" },
                        { caption: screen.tr("StartsIn"), counter: screen.t.tournamentStartsWidget, name: "tournamentStartsWidget" }
                    ]
                    delegate: Rectangle {
                        required property var modelData
                        width: (parent.width - 12) / 2; height: 50; radius: 10
                        color: "#0B2118"
                        LabelHelper { x: 10; y: 6; width: parent.width - 20; text: modelData.caption; size: 11; color: "#9FD3B6"; horizontalAlign: "left"; elide: Text.ElideRight }
                        LabelHelper {
                            objectName: modelData.name
                            x: 10; y: 24; width: parent.width - 20
                            text: modelData.counter.text !== "" ? modelData.counter.text.trim() : "—"
                            size: 16; bold: true; color: Theme.yellow; horizontalAlign: "left"; elide: Text.ElideRight
                        }
                    }
                }
            }
        }
        TourneyCard {
            caption: screen.tr("Schedule")
            TourneyInfoRow { caption: screen.tr("RegistrationOpens"); value: screen.t.registationOpensDateTimeString }
            TourneyInfoRow { caption: screen.tr("Starts"); value: screen.t.startDateTimeString }
            TourneyInfoRow { caption: screen.tr("StartsWhen"); value: screen.t.startsWhen }
            TourneyInfoRow { caption: screen.tr("EndsWhen"); value: screen.t.endsWhen }
            TourneyInfoRow { caption: screen.tr("SeatsAvailableBefore"); value: screen.t.seatsAvailableTimeBeforeTourneyStartsString.trim() }
        }
        TourneyCard {
            caption: screen.tr("PrizePool")
            TourneyInfoRow { objectName: "prizePoolRow"; caption: screen.tr("PrizePool"); value: screen.t.prizeScheduleCurrent_prizePoolString; valueColor: "#7CE38B" }
            TourneyInfoRow { caption: screen.tr("Bounty"); value: screen.t.prizeScheduleCurrent_bountyKnockoutString }
            TourneyInfoRow { objectName: "satelliteTicketsDataField"; caption: screen.tr("SatelliteTickets"); value: screen.t.prizeScheduleCurrent_satelliteTicketsString; tappable: true; onTapped: screen.t.satelliteTicketsTapped() }
            TourneyInfoRow { caption: screen.tr("PrizeSchedule"); value: screen.t.isPrizeScheduleSet ? screen.t.prizeScheduleCurrent_label : screen.tr("PrizeScheduleNotSet") }
        }
        TourneyCard {
            caption: screen.tr("Entry")
            TourneyInfoRow { objectName: "buyInRow"; caption: screen.tr("BuyIn"); value: screen.t.buyInString }
            TourneyInfoRow { caption: screen.tr("StartingChips"); value: screen.t.startingChips }
            TourneyInfoRow { caption: screen.tr("Players"); value: screen.t.minPlayers + " – " + screen.t.maxPlayers }
            TourneyInfoRow { caption: screen.tr("PlayersPerTable"); value: String(screen.t.maxPlayersPerTable) }
            TourneyInfoRow { objectName: "infoLabel"; caption: screen.tr("EntryRules"); value: screen.t.infoLabel }
            TourneyInfoRow { caption: screen.tr("GPSRequired"); value: screen.t.isGPS ? screen.tr("Yes") : "" }
            Column {
                width: parent.width
                visible: screen.t.entranceTypesAllowedList.length > 0
                LabelHelper { text: screen.tr("WaysToEnter"); size: 13; color: "#9AA0AC"; height: 22 }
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
        TourneyCard {
            caption: screen.tr("Description")
            visible: screen.t.tournamentDescription !== ""
            LabelHelper { width: parent.width; text: screen.t.tournamentDescription; size: 13; color: "#D5D8DE"; wrapMode: Text.Wrap; horizontalAlign: "left" }
        }
        GradientButton {
            objectName: "completeTourneyInfoButton"
            width: parent.width; height: 48
            topColor: "#FFD54A"; bottomColor: "#E0A800"; borderColor: "#8A6A00"; borderSize: 1
            downEndColor: "#000000"; disabledEndColor: "#555555"; disabledFontEndColor: "#888888"
            text: screen.tr("CompleteTournamentInfo"); size: 15; bold: true; color: "#1A1400"
            onTriggered: screen.t.tournamentInfoButton_clickHandler()
        }
    }
}
