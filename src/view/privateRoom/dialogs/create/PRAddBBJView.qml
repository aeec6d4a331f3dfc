import QtQuick
import Felt
import FeltScreens

// The host's form that adds a bad-beat jackpot: name, description, seed, the
// minimum losing hand, the four shares and the game types it covers.
ScreenBase {
    id: screen
    objectName: "PRAddBBJ"
    readonly property PRAddBBJ form: logic
    logic: PRAddBBJ {}
    color: "#1A1C22"
    focus: true
    Keys.onBackPressed: form.backPressed()
    Keys.onEscapePressed: form.backPressed()
    Keys.onMenuPressed: form.menuPressed()

    readonly property var inputs: ({
        nameInput: nameGroup.input, descriptionInput: descriptionInput, seededAmountInput: seededGroup.input,
        minCardsToWinInput: cardsGroup.input, loserPercentageInput: loserGroup.input,
        winnerPercentageInput: winnerGroup.input, tableSharePercentageInput: tableShareGroup.input,
        reseedPercentageInput: reseedGroup.input
    })
    Connections {
        target: form
        // A failed check brings the form back to its top.
        function onFocusField(field) {
            var input = screen.inputs[field]
            if (!input) return
            ValidateHelper.scrollToTextInput(input, loaded, loaded)
            input.forceActiveFocus()
        }
    }

    ScreenHeader {
        id: header
        title: screen.tr("AddBadBeatJackpot")
        hasScheduledUpdate: false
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
                width: Math.min(parent.width - 36, Theme.readableWidth); x: (parent.width - width) / 2; y: 16; spacing: 10
                LabelHelper { objectName: "roomNameLabel"; width: parent.width; text: form.roomName; size: 13; bold: true; horizontalAlign: "left"; elide: Text.ElideRight }
                GameFormField { id: nameGroup; form: screen.form; field: "nameInput"; width: parent.width; caption: screen.tr("Name"); prompt: screen.tr("Name"); maxChars: 60 }
                Column {
                    width: parent.width; spacing: 4
                    LabelHelper { text: screen.tr("Description"); size: 12; color: "#AEB2BB"; horizontalAlign: "left" }
                    FormattedTextArea {
                        id: descriptionInput
                        objectName: "descriptionInput"
                        width: parent.width; height: 70
                        size: 13
                        Accessible.name: screen.tr("Description")
                        onTextChanged: form.setText("descriptionInput", text)
                    }
                    LabelHelper {
                        objectName: "descriptionInputError"
                        width: parent.width
                        text: form.errors.descriptionInput !== undefined ? form.errors.descriptionInput : ""
                        color: "#FF6E6E"; size: 12; horizontalAlign: "left"; wrapMode: Text.WordWrap
                        visible: text !== ""
                    }
                }
                GameFormField { id: seededGroup; form: screen.form; field: "seededAmountInput"; amount: true; width: parent.width; caption: screen.tr("SeededAmount") }
                GameFormField { id: cardsGroup; form: screen.form; field: "minCardsToWinInput"; width: parent.width; caption: screen.tr("MinCardsToWin"); maxChars: 10 }
                LabelInfoPopup {
                    objectName: "cardsHelp"
                    width: parent.width
                    text: screen.tr("MinCardsToWinHelpTitle")
                    title: screen.tr("MinCardsToWinHelpTitle")
                    message: screen.tr("MinCardsToWinHelp")
                }
                Row {
                    width: parent.width; spacing: 8
                    GameFormField { id: loserGroup; form: screen.form; field: "loserPercentageInput"; amount: true; width: (parent.width - 24) / 4; caption: screen.tr("BBJ_TYPE_LOSER") + " %" }
                    GameFormField { id: winnerGroup; form: screen.form; field: "winnerPercentageInput"; amount: true; width: (parent.width - 24) / 4; caption: screen.tr("BBJ_TYPE_WINNER") + " %" }
                    GameFormField { id: tableShareGroup; form: screen.form; field: "tableSharePercentageInput"; amount: true; width: (parent.width - 24) / 4; caption: screen.tr("BBJ_TYPE_TABLE_SHARE") + " %" }
                    GameFormField { id: reseedGroup; form: screen.form; field: "reseedPercentageInput"; amount: true; width: (parent.width - 24) / 4; caption: screen.tr("BBJ_TYPE_RESEED") + " %" }
                }
                LabelHelper { text: screen.tr("GameType"); size: 12; color: "#AEB2BB"; horizontalAlign: "left" }
                Repeater {
                    id: list
                    objectName: "list"
                    model: form.gameTypeIDsAC
                    Item_GameTypeSelect_LYTA {
                        required property var modelData
                        required property int index
                        objectName: "gameTypeRow" + index
                        width: column.width
                        model: modelData
                        onChanged: (selected) => form.setRowSelected(index, selected)
                    }
                }
                Item { width: 1; height: 6 }
                FormattedButton {
                    objectName: "addButton"
                    width: parent.width; height: 46
                    text: screen.tr("AddBadBeatJackpot")
                    onClicked: form.add()
                }
            }
        }
    }
}
