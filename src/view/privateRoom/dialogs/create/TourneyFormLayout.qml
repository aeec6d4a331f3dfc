import QtQuick
import QtQuick.Controls.Basic
import Felt
import FeltScreens

// The look both tournament forms share: the main page with the pickers, the
// money and player fields and the buttons, and four sub-pages for the name, the
// payouts, the blind schedule and the league settings. The multi-table form adds
// its entrants, start, breaks, time bank, re-entry, bounty and guarantee.
ScreenBase {
    id: screen
    readonly property TourneyForm form: logic
    readonly property bool isMTT: form && !form.isSNG
    color: "#1A1C22"
    focus: true
    Keys.onBackPressed: form.backPressed()
    Keys.onEscapePressed: form.backPressed()
    Keys.onMenuPressed: form.menuPressed()

    function shown(page) { return form.currentStateVesk === page }
    function findNamed(item, name) {
        if (!item) return null
        if (item.objectName === name && item.visible) return item
        for (var i = 0; i < item.children.length; ++i) {
            var hit = findNamed(item.children[i], name)
            if (hit) return hit
        }
        return null
    }
    Connections {
        target: form
        function onFocusField(field) {
            var page = [mainPage, null, namePage, prizePage, blindsPage, leaguePage][["mainState", "loading", "nameDescriptionState", "prizeScheduleState", "blindsScheduleState", "leagueSettingsState"].indexOf(form.currentStateVesk)]
            var target = findNamed(page ? page.contentItem : null, field)
            if (!target) return
            var y = target.mapToItem(page.contentItem, 0, 0).y - 40
            page.contentY = Math.max(0, Math.min(y, page.contentHeight - page.height))
            target.forceActiveFocus()
        }
        function onBlindsScrollToEnd() { blindsList.positionViewAtEnd() }
    }

    ScreenHeader {
        id: header
        title: screen.rev >= 0 ? form.title : ""
        onCloseClicked: form.close()
    }

    Item {
        anchors.top: header.bottom; anchors.bottom: parent.bottom
        width: parent.width
        LoadingUI { objectName: "loading"; anchors.centerIn: parent; visible: screen.shown("loading") }

        // ---- main page ----
        Flickable {
            id: mainPage
            objectName: "mainState"
            anchors.fill: parent
            visible: screen.shown("mainState"); enabled: visible
            contentHeight: mainColumn.height + 40
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            Column {
                id: mainColumn
                width: Math.min(parent.width - 32, Theme.readableWidth); x: (parent.width - width) / 2; y: 14; spacing: 10
                TourneyNavRow { objectName: "nameDescriptionRow"; text: screen.tr("NameAndDescription"); onTriggered: form.showPage("nameDescriptionState") }
                TourneyNavRow { objectName: "prizeScheduleRow"; text: screen.tr("PayoutSchedule"); onTriggered: form.showPage("prizeScheduleState") }
                TourneyNavRow { objectName: "blindsScheduleRow"; text: screen.tr("BlindsSchedule"); onTriggered: form.showPage("blindsScheduleState") }
                TourneyNavRow { objectName: "leagueSettingsRow"; visible: form.isLeague; text: screen.tr("LeagueSettings"); onTriggered: form.showPage("leagueSettingsState") }
                TourneyPicker { form: screen.form; name: "gameTypeIDInput"; caption: screen.tr("GameType"); model: form.gameTypeLabels }
                TourneyPicker { form: screen.form; name: "playersPerTableInput"; caption: screen.tr("PlayersPerTable"); model: form.seatLabels }
                TourneyPicker { form: screen.form; name: "playerTimeoutSecondsInput"; caption: screen.tr("ActionTime"); model: form.speedLabels }
                TourneyPicker { visible: !screen.isMTT; form: screen.form; name: "numToCreate_PickerList"; caption: screen.tr("NumberToCreate"); model: form.copiesLabels }
                TourneyTextField { objectName: "maxPlayersGroup"; visible: !screen.isMTT; form: screen.form; name: "maxPlayersInput"; caption: screen.tr("Players"); numeric: true }
                TourneyTextField { objectName: "minMaxPlayersGroup"; visible: screen.isMTT; form: screen.form; name: "minPlayersInput"; caption: screen.tr("MinPlayers"); numeric: true }
                TourneyCheck { visible: screen.isMTT; form: screen.form; name: "isMaxPlayersInput"; text: screen.tr("MaxPlayers") }
                TourneyTextField { visible: screen.isMTT && form.fields.isMaxPlayersInput === true; form: screen.form; name: "maxPlayersInput"; caption: screen.tr("MaxPlayers"); numeric: true }
                TourneyTextField { objectName: "startingChipsGroup"; form: screen.form; name: "startingChipsInput"; caption: screen.tr("StartingChips"); numeric: true }
                Row {
                    objectName: "buyinGroup"
                    width: parent.width; spacing: 10
                    TourneyTextField { width: (parent.width - 10) / 2; form: screen.form; name: "buyInInput"; caption: screen.tr("BuyIn"); numeric: true }
                    TourneyTextField { width: (parent.width - 10) / 2; form: screen.form; name: "feeInput"; caption: screen.tr("Fee"); numeric: true }
                }
                Row {
                    objectName: "startTournamentGroup"
                    visible: screen.isMTT
                    width: parent.width; spacing: 10
                    TourneyPicker { width: (parent.width - 10) / 2; form: screen.form; name: "startHourInput"; caption: screen.tr("StartsIn"); model: form.startHourLabels }
                    TourneyPicker { width: (parent.width - 10) / 2; form: screen.form; name: "startMinInput"; caption: screen.tr("Minutes"); model: form.startMinuteLabels }
                }
                Column {
                    objectName: "breaksGroup"
                    visible: screen.isMTT
                    width: parent.width; spacing: 6
                    TourneyCheck { form: screen.form; name: "isBreaksInput"; text: screen.tr("Breaks") }
                    Row {
                        visible: form.fields.isBreaksInput === true
                        width: parent.width; spacing: 10
                        TourneyTextField { width: (parent.width - 10) / 2; form: screen.form; name: "breakEveryXMinutesInput"; caption: screen.tr("BreakEveryXMinutes"); numeric: true }
                        TourneyTextField { width: (parent.width - 10) / 2; form: screen.form; name: "breakForSecondsInput"; caption: screen.tr("BreakForSeconds"); numeric: true }
                    }
                }
                Column {
                    objectName: "timeBankGroup"
                    visible: screen.isMTT
                    width: parent.width; spacing: 6
                    TourneyCheck { form: screen.form; name: "isTimeBankInput"; text: screen.tr("TimeBank") }
                    TourneyTextField { visible: form.fields.isTimeBankInput === true; form: screen.form; name: "timeBankTimeSecondsInput"; caption: screen.tr("TimeBankSeconds"); numeric: true }
                }
                Column {
                    objectName: "reentryGroup"
                    visible: screen.isMTT
                    width: parent.width; spacing: 6
                    TourneyCheck { form: screen.form; name: "isReentryInput"; text: screen.tr("Reentry"); onToggled: (on) => form.reentryToggled(on) }
                    Row {
                        visible: form.fields.isReentryInput === true
                        width: parent.width; spacing: 10
                        TourneyTextField { width: (parent.width - 10) / 2; form: screen.form; name: "numberofEntriesInput"; caption: screen.tr("NumberOfEntries"); numeric: true }
                        TourneyTextField { width: (parent.width - 10) / 2; form: screen.form; name: "entrytoLevelInput"; caption: screen.tr("ReentryToLevel"); numeric: true }
                    }
                }
                TourneyCheck { form: screen.form; name: "isAllInDisconnectionProtectionInput"; text: screen.tr("DisconnectionProtection"); hasHelp: true }
                TourneyCheck { form: screen.form; name: "isShowHandsWhenEveryoneAllinInput"; text: screen.tr("ShowHandsWhenEveryoneAllin"); hasHelp: true }
                TourneyCheck { form: screen.form; name: "isGPSInput"; text: screen.tr("GPS"); hasHelp: true }
                FormattedButton { objectName: screen.isMTT ? "addMTTButton" : "addSNGButton"; width: parent.width; height: 44; text: screen.tr("Create"); onClicked: form.addButton_triggeredHandler() }
                Row {
                    width: parent.width; spacing: 10
                    FormattedButton { objectName: "addTemplateButton"; width: (parent.width - 10) / 2; height: 40; primary: false; text: screen.tr("SaveAsTemplate"); onClicked: form.addTemplateButton_triggeredHandler() }
                    FormattedButton { objectName: "useTemplateButton"; width: (parent.width - 10) / 2; height: 40; primary: false; text: screen.tr("UseTemplate"); onClicked: form.useTemplateButton_triggeredHandler() }
                }
            }
        }

        // ---- name and description ----
        Flickable {
            id: namePage
            objectName: "nameDescriptionState"
            anchors.fill: parent
            visible: screen.shown(objectName); enabled: visible
            contentHeight: nameColumn.height + 40
            clip: true
            Column {
                id: nameColumn
                width: Math.min(parent.width - 32, Theme.readableWidth); x: (parent.width - width) / 2; y: 14; spacing: 10
                TourneyNavRow { back: true; text: screen.tr("Back"); onTriggered: form.showPage("mainState") }
                TourneyTextField { form: screen.form; name: "t_nameInput"; caption: screen.tr("Name") }
                TourneyTextField { form: screen.form; name: "t_descInput"; caption: screen.tr("Description"); multiLine: true }
            }
        }

        // ---- payouts ----
        Flickable {
            id: prizePage
            objectName: "prizeScheduleState"
            anchors.fill: parent
            visible: screen.shown(objectName); enabled: visible
            contentHeight: prizeColumn.height + 40
            clip: true
            Column {
                id: prizeColumn
                width: Math.min(parent.width - 32, Theme.readableWidth); x: (parent.width - width) / 2; y: 14; spacing: 10
                TourneyNavRow { back: true; text: screen.tr("Back"); onTriggered: form.showPage("mainState") }
                TourneyTextField { form: screen.form; name: "payoutListInput"; caption: screen.tr("PayoutPercentages"); multiLine: true }
                FormattedButton { objectName: "payoutCreatorButton"; width: parent.width; height: 40; primary: false; text: screen.tr("PayoutCreator"); onClicked: form.openPayoutCreator() }
                Column {
                    objectName: "knockoutGroup"
                    visible: screen.isMTT
                    width: parent.width; spacing: 4
                    LabelHelper {
                        objectName: "knockoutAmountLabel"
                        text: screen.tr("Bounty"); size: 12; horizontalAlign: "left"
                        color: form.fields.isReentryInput === true ? "#999999" : "#EEEEEE"
                    }
                    TourneyTextField {
                        form: screen.form; name: "knockoutAmountInput"; numeric: true; accessibleName: screen.tr("Bounty")
                        enabledInput: form.fields.isReentryInput !== true
                        onEdited: (t) => form.knockoutAmountEdited(t)
                    }
                }
                Column {
                    objectName: "guaranteedPrizePoolGroup"
                    visible: screen.isMTT
                    width: parent.width; spacing: 6
                    TourneyCheck { form: screen.form; name: "isGuaranteedPrizePoolInput"; text: screen.tr("GuaranteedPrizePool") }
                    TourneyTextField { visible: form.fields.isGuaranteedPrizePoolInput === true; form: screen.form; name: "guaranteedPrizePoolInput"; caption: screen.tr("GuaranteedPrizePool"); numeric: true }
                }
            }
        }

        // ---- blind schedule ----
        Item {
            id: blindsPage
            objectName: "blindsScheduleState"
            property alias contentItem: blindsColumn
            property real contentY: 0
            property real contentHeight: height
            anchors.fill: parent
            visible: screen.shown(objectName); enabled: visible
            Column {
                id: blindsColumn
                width: Math.min(parent.width - 32, Theme.readableWidth); x: (parent.width - width) / 2; y: 14; spacing: 10
                TourneyNavRow { back: true; text: screen.tr("Back"); onTriggered: form.showPage("mainState") }
                Row {
                    width: parent.width; spacing: 10
                    TourneyTextField { width: (parent.width - 10) / 2; form: screen.form; name: "blindsNumLevelsInput"; caption: screen.tr("Levels"); numeric: true; onEdited: (t) => form.blindsNumLevelsEdited(t) }
                    TourneyTextField { width: (parent.width - 10) / 2; form: screen.form; name: "blindsSecondsBetweenInput"; caption: screen.tr("SecondsPerLevel"); numeric: true; onEdited: (t) => form.blindsSecondsEdited(t) }
                }
            }
            ListView {
                id: blindsList
                objectName: "blindsSchedulesList"
                anchors.top: blindsColumn.bottom; anchors.topMargin: 10
                anchors.bottom: parent.bottom
                x: 16; width: parent.width - 32
                clip: true
                spacing: 2
                model: form.blindRows
                delegate: Item_BlindsScheduleLevel_LYTA { width: blindsList.width }
            }
        }

        // ---- league ----
        Flickable {
            id: leaguePage
            objectName: "leagueSettingsState"
            anchors.fill: parent
            visible: screen.shown(objectName); enabled: visible
            contentHeight: leagueColumn.height + 40
            clip: true
            Column {
                id: leagueColumn
                width: Math.min(parent.width - 32, Theme.readableWidth); x: (parent.width - width) / 2; y: 14; spacing: 10
                TourneyNavRow { back: true; text: screen.tr("Back"); onTriggered: form.showPage("mainState") }
                Row {
                    objectName: "leaguePotGroup"
                    width: parent.width; spacing: 6
                    TourneyTextField { width: parent.width - 34; form: screen.form; name: "leaguePotInput"; caption: screen.tr("LeaguePot"); numeric: true }
                    HelpIcon { objectName: "leaguePotHelp"; width: 28; height: 30; onTriggered: form.help("leaguePot") }
                }
                TourneyCheck { form: screen.form; name: "isRankedCheckbox"; text: screen.tr("Ranked") }
                Row {
                    objectName: "knockoutBonusPointsGroup"
                    width: parent.width; spacing: 6
                    TourneyTextField { width: parent.width - 34; form: screen.form; name: "knockoutPointsInput"; caption: screen.tr("KnockoutBonusPoints"); numeric: true }
                    HelpIcon { objectName: "knockoutPointsHelp"; width: 28; height: 30; onTriggered: form.help("knockoutPoints") }
                }
                Row {
                    width: parent.width; spacing: 6
                    TourneyTextField { width: parent.width - 34; form: screen.form; name: "rankingTextInput"; caption: screen.tr("LeagueRanking"); multiLine: true }
                    HelpIcon { objectName: "leagueRankingHelp"; width: 28; height: 30; onTriggered: form.help("leagueRanking") }
                }
                Row {
                    width: parent.width; spacing: 10
                    TourneyTextField { visible: screen.isMTT; width: (parent.width - 10) / 2; form: screen.form; name: "autoFillInput"; caption: screen.tr("Places"); numeric: true }
                    FormattedButton { objectName: "autoFillButton"; width: screen.isMTT ? (parent.width - 10) / 2 : parent.width; height: 40; primary: false; text: screen.tr("AutoFill"); onClicked: form.autoFill() }
                }
            }
        }
    }
}
