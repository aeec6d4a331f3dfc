import QtQuick
import Felt
import FeltScreens

// The create form of a room or a league: template, name, host tax, the host-pays
// box and, for a league, the payout list; the prices follow the chosen template.
ScreenBase {
    id: screen
    readonly property CreateRoomForm form: logic
    color: "#1A1C22"
    focus: true
    Keys.onBackPressed: form.backPressed()
    Keys.onEscapePressed: form.backPressed()
    Keys.onMenuPressed: form.menuPressed()

    Connections {
        target: form
        function onFocusField(field) {
            var target = field === "roomName" ? roomNameInput : field === "hostTax" ? hostTaxInput : payoutListInput
            ValidateHelper.scrollToTextInput(target, loaded, target)
            target.forceActiveFocus()
        }
    }

    ScreenHeader {
        id: header
        title: screen.rev >= 0 ? form.title : ""
        onCloseClicked: form.close()
    }
    Item {
        anchors.top: header.bottom; anchors.bottom: parent.bottom
        width: parent.width
        LoadingUI { objectName: "loading"; anchors.centerIn: parent; visible: form.currentStateVesk === "loading" }
        Flickable {
            id: loaded
            objectName: "loaded"
            anchors.fill: parent
            visible: form.currentStateVesk === "loaded"; enabled: visible
            contentHeight: column.height + 40
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            Column {
                id: column
                width: Math.min(parent.width - 36, Theme.readableWidth); x: (parent.width - width) / 2; y: 16; spacing: 8
                StandardDataField { objectName: "goldAvailableField"; width: parent.width; size: 13; title: screen.tr("GoldAvailable"); value: form.goldAvailableString; valueBold: true }
                LabelHelper { text: screen.tr("Template"); size: 13; color: "#AEB2BB" }
                ThemedComboBox {
                    id: pickerList
                    objectName: "pickerList"
                    width: parent.width; height: 38
                    model: form.templateNames
                    currentIndex: form.templateIndex
                    Accessible.name: screen.tr("Template")
                    onActivated: (i) => form.templateIndex = i
                }
                StandardDataField { objectName: "roomLengthField"; width: parent.width; size: 13; title: screen.tr("RoomLength"); value: form.roomLength }
                StandardDataField { objectName: "createPriceField"; width: parent.width; size: 13; title: screen.tr("GoldToCreate"); value: form.gold_createRoomString; valueBold: true }
                StandardDataField { objectName: "joinPriceField"; width: parent.width; size: 13; title: screen.tr("GoldToJoin"); value: form.gold_joinRoom }
                StandardDataField { objectName: "handPriceField"; width: parent.width; size: 13; title: screen.tr("GoldPerRingGameHand"); value: form.gold_ringGameHand }
                StandardDataField { objectName: "tourneyPriceField"; width: parent.width; size: 13; title: screen.tr("GoldPerTournament"); value: form.gold_joinTourney }
                LabelHelper { objectName: "rakeMessage"; width: parent.width; text: form.rakeMessage; size: 12; color: "#AEB2BB"; horizontalAlign: "left" }
                Item { width: 1; height: 4 }
                FormattedTextInputWithError {
                    id: roomNameGroup
                    width: parent.width
                    prompt: form.isLeague ? screen.tr("LeagueName") : screen.tr("RoomName")
                    errorString: form.nameError
                    maxChars: 40
                    textInput.objectName: "roomNameInput"
                    textInput.Accessible.name: prompt
                    onChanged: form.roomName = text
                    // The live marker of the one field every room needs.
                    Validate_TextInput { textInput: roomNameGroup.textInput }
                }
                Row {
                    spacing: 6
                    LabelHelper { text: screen.tr("HostTax"); size: 13; color: "#AEB2BB"; height: 30 }
                    HelpIcon {
                        objectName: "hostTaxHelp"
                        width: 28; height: 30
                        Accessible.name: screen.tr("HostTaxDescriptionTitle")
                        onTriggered: form.hostTaxHelp()
                    }
                }
                FormattedTextInputWithError {
                    id: hostTaxGroup
                    width: parent.width
                    prompt: screen.tr("HostTaxPercent")
                    errorString: form.hostTaxError
                    maxChars: 8
                    textInput.objectName: "hostTaxInput"
                    textInput.Accessible.name: prompt
                    textInput.inputMethodHints: Qt.ImhFormattedNumbersOnly
                    onChanged: form.hostTax = text
                }
                FormattedCheck {
                    objectName: "isHostPayGoldForPlayersInput"
                    width: parent.width
                    text: screen.tr("HostPaysGoldForPlayers")
                    Accessible.name: text
                    onCheckedChanged: form.isHostPayGoldForPlayers = checked
                }
                FormattedTextInputWithError {
                    id: payoutGroup
                    visible: form.isLeague
                    width: parent.width
                    prompt: screen.tr("PayoutListPrompt")
                    errorString: form.payoutError
                    maxChars: 400
                    textInput.objectName: "payoutListInput"
                    textInput.Accessible.name: prompt
                    onChanged: form.payoutList = text
                    // The payout creator writes the whole text.
                    Connections {
                        target: form
                        function onInputsChanged() {
                            if (payoutGroup.text !== form.payoutList)
                                payoutGroup.textInput.text = form.payoutList
                        }
                    }
                }
                FormattedButton {
                    objectName: "payoutCreatorButton"
                    visible: form.isLeague
                    width: parent.width; height: 40
                    primary: false
                    text: screen.tr("PayoutCreator")
                    onClicked: form.openPayoutCreator()
                }
                Item { width: 1; height: 6 }
                FormattedButton {
                    objectName: "createRoomButton"
                    width: parent.width; height: 46
                    text: form.isLeague ? screen.tr("CreateLeague") : screen.tr("CreatePrivateRoom")
                    onClicked: form.create(roomNameGroup.prompt)
                }
            }
        }
    }
    property alias roomNameInput: roomNameGroup.textInput
    property alias hostTaxInput: hostTaxGroup.textInput
    property alias payoutListInput: payoutGroup.textInput
}
