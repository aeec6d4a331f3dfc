import QtQuick
import Felt
import FeltScreens

// The host's form that adds a ring game: name, game, seats, blinds and ante,
// rake, buy-ins, action time, jackpot chips, hit-and-run time and four flags.
ScreenBase {
    id: screen
    objectName: "PRAddRingGame"
    readonly property PRAddRingGame form: logic
    logic: PRAddRingGame {}
    color: "#1A1C22"
    focus: true
    Keys.onBackPressed: form.backPressed()
    Keys.onEscapePressed: form.backPressed()
    Keys.onMenuPressed: form.menuPressed()

    // The group each field scrolls to when a check fails on it.
    readonly property var scrollTargets: ({
        tableNameInput: tableNameGroup, bigBlindInput: blindsGroup, smallBlindInput: blindsGroup,
        anteInput: blindsGroup, rakeCapInput: rakeGroup, currencyForBBJInput: chipsForBBJGroup,
        hitAndRunMinutesInput: hitAndRunMinutesGroup
    })
    readonly property var inputs: ({
        tableNameInput: tableNameGroup.input, bigBlindInput: bigBlindGroup.input, smallBlindInput: smallBlindGroup.input,
        anteInput: anteGroup.input, rakeCapInput: rakeCapGroup.input, currencyForBBJInput: chipsForBBJGroup.input,
        hitAndRunMinutesInput: hitAndRunMinutesGroup.input
    })
    Connections {
        target: form
        function onFocusField(field) {
            var input = screen.inputs[field]
            if (!input) return
            ValidateHelper.scrollToTextInput(input, scrollerCon, screen.scrollTargets[field])
            input.forceActiveFocus()
        }
    }

    ScreenHeader {
        id: header
        title: screen.tr("AddRingGame")
        onCloseClicked: form.close()
    }
    Item {
        anchors.top: header.bottom; anchors.bottom: parent.bottom
        width: parent.width
        LoadingUI { objectName: "loading"; anchors.centerIn: parent; visible: form.currentStateVesk === "loading" }
        Flickable {
            id: scrollerCon
            objectName: "scrollerCon"
            anchors.fill: parent
            visible: form.currentStateVesk === "scrollerCon"; enabled: visible
            contentHeight: column.height + 40
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            Column {
                id: column
                width: Math.min(parent.width - 36, Theme.readableWidth); x: (parent.width - width) / 2; y: 16; spacing: 10
                LabelHelper { objectName: "roomNameLabel"; width: parent.width; text: form.roomName; size: 13; color: "#EEEEEE"; bold: true; horizontalAlign: "left"; textFormat: Text.PlainText; elide: Text.ElideRight }
                GameFormField {
                    id: tableNameGroup
                    form: screen.form; field: "tableNameInput"; width: parent.width
                    caption: screen.tr("TableName"); prompt: screen.tr("TableName"); maxChars: 35
                }
                GameFormPicker {
                    objectName: "gameTypeIDGroup"; width: parent.width
                    caption: screen.tr("GameType"); model: form.gameTypeLabels
                    picker.objectName: "gameTypeIDInput"
                    currentIndex: form.gameTypeIndex
                    onActivated: (i) => form.gameTypeIndex = i
                }
                GameFormPicker {
                    objectName: "maxTablePlayersGroup"; width: parent.width
                    caption: screen.tr("PlayersPerTable"); model: form.playersPerTableLabels
                    picker.objectName: "maxTablePlayersInput"
                    currentIndex: form.maxTablePlayersIndex
                    onActivated: (i) => form.maxTablePlayersIndex = i
                }
                Column {
                    id: blindsGroup
                    objectName: "blindsGroup"; width: parent.width; spacing: 6
                    Row {
                        width: parent.width; spacing: 8
                        GameFormField { id: smallBlindGroup; form: screen.form; field: "smallBlindInput"; amount: true; width: (parent.width - 16) / 3; caption: screen.tr("SmallBlind") }
                        GameFormField { id: bigBlindGroup; form: screen.form; field: "bigBlindInput"; amount: true; width: (parent.width - 16) / 3; caption: screen.tr("BigBlind") }
                        GameFormField { id: anteGroup; form: screen.form; field: "anteInput"; amount: true; width: (parent.width - 16) / 3; caption: screen.tr("Ante"); Component.onCompleted: input.text = "0" }
                    }
                }
                Column {
                    id: rakeGroup
                    objectName: "rakeGroup"; width: parent.width; spacing: 6
                    // A room without rake sends none: its rake controls are shown but off.
                    enabled: form.isCanRake
                    opacity: enabled ? 1 : 0.5
                    GameFormPicker {
                        width: parent.width
                        caption: screen.tr("Rake"); model: form.rakeLabels
                        picker.objectName: "rakePercentageInput"
                        currentIndex: form.rakePercentageIndex
                        onActivated: (i) => form.rakePercentageIndex = i
                    }
                    GameFormField { id: rakeCapGroup; form: screen.form; field: "rakeCapInput"; amount: true; width: parent.width; caption: screen.tr("RakeCap"); Component.onCompleted: input.text = "0" }
                }
                Row {
                    id: minMaxBuyinGroup
                    objectName: "minMaxBuyinGroup"; width: parent.width; spacing: 8
                    GameFormPicker {
                        width: (parent.width - 8) / 2
                        caption: screen.tr("MinBuyIn"); model: form.minBuyinLabels
                        picker.objectName: "minBuyinInput"
                        currentIndex: form.minBuyinIndex
                        onActivated: (i) => form.minBuyinIndex = i
                    }
                    GameFormPicker {
                        width: (parent.width - 8) / 2
                        caption: screen.tr("MaxBuyIn"); model: form.maxBuyinLabels
                        picker.objectName: "maxBuyinInput"
                        currentIndex: form.maxBuyinIndex
                        onActivated: (i) => form.maxBuyinIndex = i
                    }
                }
                GameFormPicker {
                    objectName: "gameSpeedGroup"; width: parent.width
                    caption: screen.tr("ActionTime"); model: form.gameSpeedLabels
                    picker.objectName: "playerTimeoutSecondsInput"
                    currentIndex: form.playerTimeoutSecondsIndex
                    onActivated: (i) => form.playerTimeoutSecondsIndex = i
                }
                GameFormField {
                    id: chipsForBBJGroup
                    objectName: "chipsForBBJGroup"
                    form: screen.form; field: "currencyForBBJInput"; amount: true; width: parent.width
                    caption: screen.tr("Chips/HandforBBJ"); helpVisible: true
                    onHelpClicked: form.showHelp("currencyForBBJInput")
                    Component.onCompleted: input.text = "0"
                }
                GameFormField {
                    id: hitAndRunMinutesGroup
                    objectName: "hitAndRunMinutesGroup"
                    form: screen.form; field: "hitAndRunMinutesInput"; amount: true; width: parent.width
                    caption: screen.tr("HitAndRun(minutes)"); helpVisible: true
                    onHelpClicked: form.showHelp("hitAndRunMinutesInput")
                    Component.onCompleted: input.text = "0"
                }
                GameFormCheck {
                    objectName: "isAllInDisconnectionProtectionInput"; width: parent.width
                    text: screen.tr("DisconnectionProtection"); checked: form.isAllInDisconnectionProtection
                    onToggled: (c) => form.isAllInDisconnectionProtection = c
                    onHelpClicked: form.showHelp(objectName)
                }
                GameFormCheck {
                    objectName: "isShowHandsWhenEveryoneAllinInput"; width: parent.width
                    text: screen.tr("ShowHandsWhenEveryoneAllin"); checked: form.isShowHandsWhenEveryoneAllin
                    onToggled: (c) => form.isShowHandsWhenEveryoneAllin = c
                    onHelpClicked: form.showHelp(objectName)
                }
                GameFormCheck {
                    objectName: "isGPSInput"; width: parent.width
                    text: screen.tr("GPS"); checked: form.isGPS
                    onToggled: (c) => form.isGPS = c
                    onHelpClicked: form.showHelp(objectName)
                }
                GameFormCheck {
                    objectName: "isRankedCheckBox"; width: parent.width
                    visible: form.isLeague
                    text: screen.tr("Ranked"); checked: form.isRanked
                    onToggled: (c) => form.isRanked = c
                    onHelpClicked: form.showHelp(objectName)
                }
                Item { width: 1; height: 6 }
                FormattedButton {
                    objectName: "addRingGameButton"
                    width: parent.width; height: 46
                    text: screen.tr("AddRingGame")
                    onClicked: form.add()
                }
            }
        }
    }
}
