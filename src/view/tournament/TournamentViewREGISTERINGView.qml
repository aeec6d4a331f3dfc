import QtQuick
import Felt
import FeltScreens

// A tournament open for registration: summary with the registration control,
// the entry rules, the entries so far and the prize schedules.
TournamentLobbyBase {
    id: screen
    objectName: "TournamentViewREGISTERING"
    logic: TournamentViewREGISTERING {}
    readonly property TournamentViewREGISTERING t: logic

    TourneyGroup {
        objectName: "summaryGroup"
        frame: screen.t
        Rectangle {
            width: parent.width; height: 156; radius: 14
            gradient: Gradient {
                GradientStop { position: 0; color: "#1F5B3F" }
                GradientStop { position: 1; color: "#0F2E21" }
            }
            border.color: "#2E7A55"
            MedalIcon { objectName: "medalIcon"; visible: screen.t.isRanked; onTriggered: screen.t.medalIcon_clickHandler(); anchors.right: parent.right; anchors.top: parent.top; anchors.margins: 10; width: 30; height: 30 }
            LabelHelper { x: 16; y: 12; width: parent.width - 60; text: screen.tr("RegistrationOpen"); size: 12; bold: true; color: "#7CE38B"; horizontalAlign: "left" }
            LabelHelper { x: 16; y: 32; width: parent.width - 60; text: screen.t.tournamentName; size: 18; bold: true; color: "white"; horizontalAlign: "left"; elide: Text.ElideRight }
            LabelHelper { objectName: "entrantsLabel"; x: 16; y: 64; width: parent.width - 32; text: screen.t.entrantsString; size: 13; color: "#BFE5D0"; horizontalAlign: "left"; elide: Text.ElideRight }
            Item {
                x: 16; y: 94; width: parent.width - 32; height: 48
                GradientButton {
                    objectName: "registerButton"
                    visible: screen.t.registerButtonVisibility
                    anchors.fill: parent
                    topColor: "#FFD54A"; bottomColor: "#E0A800"; borderColor: "#8A6A00"; borderSize: 1
                    downEndColor: "#000000"; disabledEndColor: "#555555"; disabledFontEndColor: "#888888"
                    text: screen.tr("Register"); size: 16; bold: true; color: "#1A1400"
                    onTriggered: screen.t.registerButton_clickHandler()
                }
                GradientButton {
                    objectName: "unregisterButton"
                    visible: screen.t.unregisterButtonVisibility
                    anchors.fill: parent
                    topColor: "#4A505C"; bottomColor: "#343842"; borderColor: "#22252C"; borderSize: 1
                    downEndColor: "#000000"; disabledEndColor: "#555555"; disabledFontEndColor: "#888888"
                    text: screen.tr("Unregister"); size: 16; bold: true; color: "white"
                    onTriggered: screen.t.unregisterButton_clickHandler()
                }
                GradientButton {
                    objectName: "registerUnregisterButton"
                    visible: screen.t.registerUnregisterButtonVisibility
                    anchors.fill: parent
                    topColor: "#FFD54A"; bottomColor: "#E0A800"; borderColor: "#8A6A00"; borderSize: 1
                    downEndColor: "#000000"; disabledEndColor: "#555555"; disabledFontEndColor: "#888888"
                    text: screen.tr("Register") + " / " + screen.tr("Unregister"); size: 16; bold: true; color: "#1A1400"
                    onTriggered: screen.t.registerUnregisterButton_clickHandler()
                }
            }
        }
        TourneyCard {
            caption: screen.tr("Summary")
            TourneyInfoRow { caption: screen.tr("GameType"); value: screen.t.gameTypeString }
            TourneyInfoRow { caption: screen.tr("TournamentType"); value: screen.t.tournamentTypeString }
            TourneyInfoRow { objectName: "buyInRow"; caption: screen.tr("BuyIn"); value: screen.t.buyInString }
            TourneyInfoRow { objectName: "prizePoolRow"; caption: screen.tr("PrizePool"); value: screen.t.prizeScheduleCurrent_prizePoolString; valueColor: "#7CE38B" }
            TourneyInfoRow { caption: screen.tr("Bounty"); value: screen.t.prizeScheduleCurrent_bountyKnockoutString }
            TourneyInfoRow { objectName: "satelliteTicketsDataField"; caption: screen.tr("SatelliteTickets"); value: screen.t.prizeScheduleCurrent_satelliteTicketsString; tappable: true; onTapped: screen.t.satelliteTicketsTapped() }
            TourneyInfoRow { caption: screen.tr("StartsWhen"); value: screen.t.startsWhen }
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
            TourneyInfoRow { caption: screen.tr("StartingChips"); value: screen.t.startingChips }
            TourneyInfoRow { caption: screen.tr("Players"); value: screen.t.minPlayers + " – " + screen.t.maxPlayers }
            TourneyInfoRow { caption: screen.tr("PlayersPerTable"); value: String(screen.t.maxPlayersPerTable) }
            TourneyInfoRow { caption: screen.tr("PlacesPaid"); value: String(screen.t.placementsPaid) }
            TourneyInfoRow { caption: screen.tr("EndsWhen"); value: screen.t.endsWhen }
            TourneyInfoRow { objectName: "unregistrationRow"; caption: screen.tr("Unregister"); value: screen.t.unregistrationString }
            TourneyInfoRow { objectName: "infoLabel"; caption: screen.tr("EntryRules"); value: screen.t.infoLabel }
            TourneyInfoRow { caption: screen.tr("GPSRequired"); value: screen.t.isGPS ? screen.tr("Yes") : "" }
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
        objectName: "playersGroup"
        frame: screen.t
        TourneyListCard {
            caption: screen.t.entrantsString
            listName: "playersListCmp"
            model: screen.t.playerList
            emptyText: screen.tr("NoRecords")
            row: Component { Nickname_ItemRenderer_LYTA {} }
        }
    }
    TourneyGroup {
        objectName: "prizesGroup"
        frame: screen.t
        TourneyCard {
            caption: screen.tr("PrizeSchedule")
            visible: screen.t.prizesSchedulesLength > 1
            Flow {
                objectName: "prizeSchedulesPickerList"
                width: parent.width; spacing: 8
                Repeater {
                    model: screen.t.prizeScheduleLabels
                    delegate: Rectangle {
                        required property int index
                        required property var modelData
                        readonly property bool selected: index === screen.t.selectedPrizeScheduleIndex
                        width: pickLabel.implicitWidth + 24; height: 32; radius: 16
                        color: selected ? Theme.yellow : "#2A2F3A"
                        LabelHelper { id: pickLabel; anchors.centerIn: parent; text: modelData; size: 12; bold: selected; color: selected ? "#1A1400" : "#D5D8DE" }
                        MouseArea { anchors.fill: parent; onClicked: screen.t.chooseSchedule(index) }
                    }
                }
            }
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
