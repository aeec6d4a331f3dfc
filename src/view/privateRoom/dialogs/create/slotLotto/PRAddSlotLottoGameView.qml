import QtQuick
import Felt
import FeltScreens

// The host's form that adds a lottery game: the name, a 3- or 5-card game and
// its prize tier with the payout table they pay, and the bet range.
ScreenBase {
    id: screen
    objectName: "PRAddSlotLottoGame"
    readonly property PRAddSlotLottoGame form: logic
    logic: PRAddSlotLottoGame {}
    color: "#1A1C22"
    focus: true
    Keys.onBackPressed: form.backPressed()
    Keys.onEscapePressed: form.backPressed()
    Keys.onMenuPressed: form.menuPressed()

    readonly property var inputs: ({ tableNameInput: tableNameGroup.input, minBetInput: minBetGroup.input, maxBetInput: maxBetGroup.input })
    Connections {
        target: form
        function onFocusField(field) {
            var input = screen.inputs[field]
            if (!input) return
            ValidateHelper.scrollToTextInput(input, loaded, field === "tableNameInput" ? tableNameGroup : minMaxBetGroup)
            input.forceActiveFocus()
        }
    }

    ScreenHeader {
        id: header
        title: screen.tr("AddSlotLotto")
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
                LabelHelper { objectName: "goldPerLineLabel"; width: parent.width; text: form.goldPerLineString; size: 13; color: Theme.yellow; horizontalAlign: "left" }
                GameFormField { id: tableNameGroup; form: screen.form; field: "tableNameInput"; width: parent.width; caption: screen.tr("TableName"); prompt: screen.tr("TableName"); maxChars: 35 }
                Row {
                    width: parent.width; spacing: 8
                    GameFormPicker {
                        width: (parent.width - 8) / 2
                        caption: screen.tr("CardsNum"); model: form.cardsNumLabels
                        picker.objectName: "cardsNumPickerList"
                        currentIndex: form.cardsNumIndex
                        onActivated: (i) => form.cardsNumIndex = i
                    }
                    GameFormPicker {
                        width: (parent.width - 8) / 2
                        caption: screen.tr("PrizeTier"); model: form.tierLabels
                        picker.objectName: "pickerList"
                        currentIndex: form.tierIndex
                        onActivated: (i) => form.tierIndex = i
                    }
                }
                Rectangle {
                    width: parent.width; height: Math.max(40, payoutList.contentHeight + 12)
                    radius: 8; color: "#22252D"
                    ListView {
                        id: payoutList
                        objectName: "payoutList"
                        x: 10; y: 6; width: parent.width - 20; height: parent.height - 12
                        interactive: false
                        model: form.payoutListSelected
                        delegate: Item_SlotLotto_PayoutModel_LYTA {
                            required property var modelData
                            width: payoutList.width
                            model: modelData
                        }
                    }
                }
                Row {
                    id: minMaxBetGroup
                    objectName: "minMaxBetGroup"
                    width: parent.width; spacing: 8
                    GameFormField { id: minBetGroup; form: screen.form; field: "minBetInput"; amount: true; width: (parent.width - 8) / 2; caption: screen.tr("MinBet") }
                    GameFormField { id: maxBetGroup; form: screen.form; field: "maxBetInput"; amount: true; width: (parent.width - 8) / 2; caption: screen.tr("MaxBet") }
                }
                Item { width: 1; height: 6 }
                FormattedButton {
                    objectName: "addGameButton"
                    width: parent.width; height: 46
                    text: screen.tr("AddSlotLotto")
                    onClicked: form.add()
                }
            }
        }
    }
}
