import QtQuick
import Felt
import FeltScreens

// A finished tournament: its summary, who was paid, every entrant's result and the prizes.
TournamentLobbyBase {
    id: screen
    objectName: "TournamentViewCOMPLETED"
    logic: TournamentViewCOMPLETED {}
    readonly property TournamentViewCOMPLETED t: logic

    TourneyGroup {
        objectName: "summaryGroup"
        frame: screen.t
        Rectangle {
            width: parent.width; height: 110; radius: 14
            gradient: Gradient {
                GradientStop { position: 0; color: "#3A2F12" }
                GradientStop { position: 1; color: "#1E1A0E" }
            }
            border.color: "#6B5518"
            MedalIcon { objectName: "medalIcon"; visible: screen.t.isRanked; onTriggered: screen.t.medalIcon_clickHandler(); anchors.right: parent.right; anchors.top: parent.top; anchors.margins: 10; width: 32; height: 32 }
            LabelHelper { x: 16; y: 12; width: parent.width - 60; text: screen.tr("Finished"); size: 12; bold: true; color: Theme.yellow; horizontalAlign: "left" }
            LabelHelper { x: 16; y: 32; width: parent.width - 32; text: screen.t.tournamentName; size: 18; bold: true; color: "white"; horizontalAlign: "left"; elide: Text.ElideRight }
            Row {
                x: 16; y: 68; spacing: 28
                Column {
                    LabelHelper { text: screen.tr("PrizePool"); size: 11; color: "#C8B98A"; horizontalAlign: "left" }
                    LabelHelper { objectName: "prizePoolLabel"; text: screen.t.prizePoolText; size: 16; bold: true; color: "#7CE38B"; horizontalAlign: "left" }
                }
                Column {
                    LabelHelper { text: screen.tr("Entrants"); size: 11; color: "#C8B98A"; horizontalAlign: "left" }
                    LabelHelper { objectName: "entrantsLabel"; text: screen.t.entrantsString; size: 16; bold: true; color: "white"; horizontalAlign: "left" }
                }
                Column {
                    LabelHelper { text: screen.tr("PlacesPaid"); size: 11; color: "#C8B98A"; horizontalAlign: "left" }
                    LabelHelper { text: String(screen.t.placementsPaid); size: 16; bold: true; color: "white"; horizontalAlign: "left" }
                }
            }
        }
        TourneyCard {
            caption: screen.tr("Summary")
            TourneyInfoRow { caption: screen.tr("GameType"); value: screen.t.gameTypeString }
            TourneyInfoRow { caption: screen.tr("TournamentType"); value: screen.t.tournamentTypeString }
            TourneyInfoRow { objectName: "startedRow"; caption: screen.tr("Started"); value: screen.t.tournamentStartedString }
            TourneyInfoRow { caption: screen.tr("Ended"); value: screen.t.tournamentEndedString }
            TourneyInfoRow { caption: screen.tr("GPSRequired"); value: screen.t.isGPS ? screen.tr("Yes") : "" }
        }
        TourneyCard {
            caption: screen.tr("Description")
            visible: screen.t.tournamentDescription !== ""
            LabelHelper { width: parent.width; text: screen.t.tournamentDescription; size: 13; color: "#D5D8DE"; wrapMode: Text.Wrap; horizontalAlign: "left" }
        }
    }
    TourneyGroup {
        objectName: "payoutGroup"
        frame: screen.t
        TourneyListCard {
            caption: screen.tr("Payout")
            listName: "placementPaidListCmp"
            model: screen.t.placementPaidList
            emptyText: screen.tr("NoRecords")
            row: Component { PlacementPaidList_ItemRenderer_LYTA {} }
        }
        TourneyListCard {
            objectName: "bountyCard"
            visible: screen.t.isBountyNavVisible
            caption: screen.tr("Bounties")
            listName: "bountyListCmp"
            model: screen.t.bountyList
            row: Component { BountyList_ItemRenderer_LYTA {} }
        }
    }
    TourneyGroup {
        objectName: "completeResultsGroup"
        frame: screen.t
        TourneyListCard {
            caption: screen.tr("Results")
            listName: "completeResultsCmp"
            model: screen.t.playerList
            emptyText: screen.tr("NoRecords")
            row: Component { BuddyPlayerPlacementModel_ItemRenderer_LYTA {} }
        }
    }
    TourneyGroup {
        objectName: "prizesGroup"
        frame: screen.t
        TourneyListCard {
            caption: screen.tr("Prizes")
            listName: "prizeScheduleListCmp"
            model: screen.t.prizesForPlacementList
            emptyText: screen.tr("NoRecords")
            row: Component { PrizesForPlacementModel_ItemRenderer_LYTA {} }
        }
    }
}
