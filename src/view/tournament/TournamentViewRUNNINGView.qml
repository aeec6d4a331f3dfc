import QtQuick
import Felt
import FeltScreens

// A running tournament: the live summary with the re-entry button, its tables
// (a tap shows one table's players and lets the player watch it), the ranking
// and the payout.
TournamentLobbyBase {
    id: screen
    objectName: "TournamentViewRUNNING"
    logic: TournamentViewRUNNING {}
    readonly property TournamentViewRUNNING t: logic

    component GroupBox: Item {
        anchors.fill: parent
        visible: screen.t.currentStateVesk === objectName
        enabled: visible
    }

    TourneyGroup {
        objectName: "summaryGroup"
        frame: screen.t
        Rectangle {
            width: parent.width; height: screen.t.reentryButtonVisible ? 182 : 124; radius: 14
            gradient: Gradient {
                GradientStop { position: 0; color: "#123E5C" }
                GradientStop { position: 1; color: "#0B2236" }
            }
            border.color: "#1F6690"
            LabelHelper { x: 16; y: 12; width: parent.width - 32; text: screen.tr("Running"); size: 12; bold: true; color: "#6CC7FF"; horizontalAlign: "left" }
            LabelHelper { x: 16; y: 32; width: parent.width - 32; text: screen.t.tournamentName; size: 18; bold: true; color: "white"; horizontalAlign: "left"; elide: Text.ElideRight }
            LabelHelper { objectName: "levelLabel"; x: 16; y: 64; width: parent.width - 32; text: screen.t.levelString; size: 14; bold: true; color: Theme.yellow; horizontalAlign: "left"; elide: Text.ElideRight }
            LabelHelper { objectName: "entrantsLabel"; x: 16; y: 90; width: parent.width - 32; text: screen.t.entrantsString; size: 13; color: "#BFD9EA"; horizontalAlign: "left"; elide: Text.ElideRight }
            GradientButton {
                objectName: "reentryButton"
                visible: screen.t.reentryButtonVisible
                x: 16; y: 122; width: parent.width - 32; height: 46
                topColor: "#FFD54A"; bottomColor: "#E0A800"; borderColor: "#8A6A00"; borderSize: 1
                downEndColor: "#000000"; disabledEndColor: "#555555"; disabledFontEndColor: "#888888"
                text: screen.tr("ReEntry"); size: 16; bold: true; color: "#1A1400"
                onTriggered: screen.t.reentryButton_clickHandler()
            }
        }
        TourneyCard {
            caption: screen.tr("Clock")
            TourneyInfoRow { objectName: "startedRow"; caption: screen.tr("Started"); value: screen.t.startedString }
            TourneyInfoRow { objectName: "nextLevelRow"; caption: screen.tr("NextLevel"); value: screen.t.nextLevelString }
            TourneyInfoRow { objectName: "nextBreakRow"; caption: screen.tr("NextBreak"); value: screen.t.nextBreakString }
        }
        TourneyCard {
            caption: screen.tr("Stacks")
            TourneyInfoRow { objectName: "largestStackRow"; caption: screen.tr("LargestStack"); value: screen.t.largestStackString }
            TourneyInfoRow { caption: screen.tr("AverageStack"); value: screen.t.averageStackString }
            TourneyInfoRow { caption: screen.tr("SmallestStack"); value: screen.t.smallestStackString }
        }
        TourneyCard {
            caption: screen.tr("Summary")
            TourneyInfoRow { caption: screen.tr("GameType"); value: screen.t.gameTypeString }
            TourneyInfoRow { objectName: "prizePoolRow"; caption: screen.tr("PrizePool"); value: screen.t.prizeScheduleCurrent_prizePoolString; valueColor: "#7CE38B" }
            TourneyInfoRow { caption: screen.tr("Bounty"); value: screen.t.prizeScheduleCurrent_bountyKnockoutString }
            TourneyInfoRow { caption: screen.tr("GPSRequired"); value: screen.t.isGPS ? screen.tr("Yes") : "" }
        }
        TourneyCard {
            caption: screen.tr("Description")
            visible: screen.t.tournamentDescription !== ""
            LabelHelper { width: parent.width; text: screen.t.tournamentDescription; size: 13; color: "#D5D8DE"; wrapMode: Text.Wrap; horizontalAlign: "left" }
        }
    }

    GroupBox {
        objectName: "tablesGroup"
        TourneyModelList {
            anchors.fill: parent
            caption: screen.tr("Tables")
            listName: "tablesCmp"
            model: screen.t.tables
            emptyText: screen.tr("NoRecords")
            headFirst: screen.tr("Table"); headSecond: screen.tr("Players")
            headThird: screen.tr("LargestStack"); headFourth: screen.tr("SmallestStack")
            tappableRows: true
            delegate: TourneyModelRow {
                required property int index
                required property string tableLabel
                required property string plrsLabel
                required property string largestStackLabel
                required property string smallestStackLabel
                objectName: "tableRow_" + tableLabel
                first: tableLabel; second: plrsLabel; third: largestStackLabel; fourth: smallestStackLabel
                accessibleName: screen.tr("Table") + " " + tableLabel
                onTapped: screen.t.tablesCmp_triggeredHandler(index)
            }
        }
    }

    GroupBox {
        objectName: "tableDetailGroup"
        Item {
            id: detailHead
            width: parent.width; height: 56
            GradientButton {
                objectName: "tableDetailBackButton"
                anchors.left: parent.left; anchors.leftMargin: 12
                y: 8; width: 96; height: 40
                topColor: "#4A505C"; bottomColor: "#343842"; borderColor: "#22252C"; borderSize: 1
                downEndColor: "#000000"; disabledEndColor: "#555555"; disabledFontEndColor: "#888888"
                text: "‹ " + screen.tr("Back"); size: 14; bold: true; color: "white"
                Accessible.name: screen.tr("Back")
                onTriggered: screen.t.tableDetailBack()
            }
            LabelHelper {
                objectName: "tableDetailTitle"
                anchors.left: parent.left; anchors.leftMargin: 118; anchors.right: watch.left; anchors.rightMargin: 8
                height: parent.height
                text: screen.t.tableDetailTitle; size: 16; bold: true; color: "white"; horizontalAlign: "left"
            }
            GradientButton {
                id: watch
                objectName: "viewTableButton"
                anchors.right: parent.right; anchors.rightMargin: 12
                y: 8; width: 120; height: 40
                topColor: "#FFD54A"; bottomColor: "#E0A800"; borderColor: "#8A6A00"; borderSize: 1
                downEndColor: "#000000"; disabledEndColor: "#555555"; disabledFontEndColor: "#888888"
                text: screen.tr("WatchTable"); size: 14; bold: true; color: "#1A1400"
                onTriggered: screen.t.viewTableButton_triggeredHandler()
            }
        }
        TourneyModelList {
            anchors.top: detailHead.bottom; anchors.bottom: parent.bottom
            width: parent.width
            caption: screen.tr("Players")
            listName: "tableDetailCmp"
            model: screen.t.tableDetailPlayerList
            emptyText: screen.tr("NoRecords")
            headSecond: screen.tr("Player"); headThird: screen.tr("Chips")
            delegate: TourneyModelRow {
                required property string playerLabel
                required property string chipsLabel
                objectName: "detailRow_" + playerLabel
                second: playerLabel; third: chipsLabel
                accessibleName: playerLabel + " " + chipsLabel
            }
        }
    }

    GroupBox {
        objectName: "rankingGroup"
        TourneyModelList {
            anchors.fill: parent
            caption: screen.tr("Ranking")
            listName: "rankingCmp"
            model: screen.t.playerList
            emptyText: screen.tr("NoRecords")
            headFirst: screen.tr("Rank"); headSecond: screen.tr("Player"); headThird: screen.tr("Chips")
            delegate: TourneyModelRow {
                required property string rankLabel
                required property string playerLabel
                required property string chipsLabel
                required property color nicknameColor
                required property bool bold
                objectName: "rankingRow_" + playerLabel
                first: rankLabel; second: playerLabel; third: chipsLabel
                // The player and the chips take the entry's style; the rank keeps its own.
                secondColor: nicknameColor; secondBold: bold
                thirdColor: nicknameColor; thirdBold: bold
                accessibleName: rankLabel + " " + playerLabel + " " + chipsLabel
            }
        }
    }

    TourneyGroup {
        objectName: "payoutGroup"
        frame: screen.t
        TourneyCard {
            caption: screen.tr("PrizePool")
            TourneyInfoRow { caption: screen.tr("PrizePool"); value: screen.t.prizeScheduleCurrent_prizePoolString; valueColor: "#7CE38B" }
            TourneyInfoRow { caption: screen.tr("PrizeSchedule"); value: screen.t.prizeScheduleCurrent_label }
            TourneyInfoRow { objectName: "satelliteTicketsDataField"; caption: screen.tr("SatelliteTickets"); value: screen.t.prizeScheduleCurrent_satelliteTicketsString; tappable: true; onTapped: screen.t.satelliteTicketsTapped() }
            TourneyInfoRow { caption: screen.tr("PlacesPaid"); value: String(screen.t.placementsPaid) }
        }
        TourneyCard {
            caption: screen.tr("PlacesPaid")
            Item {
                width: parent.width; height: 36
                visible: paidRepeater.count === 0
                LabelHelper { anchors.fill: parent; text: screen.tr("NoRecords"); size: 13; color: "#8E94A0" }
            }
            Column {
                objectName: "placementPaidListCmp"
                x: -14; width: parent.width + 28
                Repeater {
                    id: paidRepeater
                    model: screen.t.placementPaidList
                    delegate: TourneyTextRow {
                        required property string rankLabel
                        required property string playerLabel
                        required property string prizeLabel
                        rowData: ({ rankLabel: rankLabel, playerLabel: playerLabel, prizeLabel: prizeLabel })
                        rankKey: "rankLabel"; playerKey: "playerLabel"; amountKey: "prizeLabel"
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
