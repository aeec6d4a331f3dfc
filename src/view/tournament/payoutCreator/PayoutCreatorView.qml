import QtQuick
import QtQuick.Controls.Basic
import Felt
import FeltScreens

// The payout creator over the calling form: the number of places first, then the
// proposed shares with the slider for their steepness and the decimals stepper.
DialogHeaderX {
    id: dialog
    objectName: "PayoutCreator"
    property PayoutCreator logic: PayoutCreator {}
    readonly property int rev: Texts.revision
    function tr(k) { return Texts.get(k, rev) }
    function close(dispose) { logic.close() }
    title: tr("PayoutCreator")
    width: 340; height: 500
    closeIcon.Accessible.name: tr("Close")

    Column {
        objectName: "placementsGroup"
        visible: dialog.logic.currentStateVesk === "placementsGroup"; enabled: visible
        anchors.fill: parent; anchors.margins: 16
        spacing: 10
        LabelHelper { width: parent.width; text: dialog.tr("NumberOfPlaces"); size: 13; color: "#EEEEEE"; horizontalAlign: "left" }
        FormattedTextInput {
            id: placementsInput
            objectName: "placementsInput"
            width: parent.width
            prompt: dialog.tr("NumberOfPlaces")
            inputMethodHints: Qt.ImhDigitsOnly
            errorString: dialog.logic.placementsError
            text: dialog.logic.placementsText
            onTextEdited: dialog.logic.placementsText = text
            onEnter: dialog.logic.nextButton_triggeredHandler()
        }
        LabelHelper { objectName: "placementsError"; width: parent.width; visible: text !== ""; text: dialog.logic.placementsError; size: 12; color: "#FF6E6E"; horizontalAlign: "left"; wrapMode: Text.WordWrap }
        FormattedButton { objectName: "nextButton"; width: parent.width; height: 42; text: dialog.tr("Next"); onClicked: dialog.logic.nextButton_triggeredHandler() }
    }

    Item {
        objectName: "percentagesGroup"
        visible: dialog.logic.currentStateVesk === "percentagesGroup"; enabled: visible
        anchors.fill: parent; anchors.margins: 12
        Column {
            id: controls
            width: parent.width; spacing: 6
            Row {
                width: parent.width; spacing: 8
                LabelHelper { text: dialog.tr("Steepness"); size: 12; color: "#AEB2BB"; anchors.verticalCenter: parent.verticalCenter }
                ThemedSlider {
                    id: slider
                    objectName: "slider"
                    width: parent.width - 90
                    from: 0; to: dialog.logic.sliderMaximum; stepSize: 1
                    value: dialog.logic.sliderValue
                    Accessible.name: dialog.tr("Steepness")
                    onMoved: dialog.logic.sliderValue = value
                }
            }
            Row {
                spacing: 8
                LabelHelper { text: dialog.tr("Decimals"); size: 12; color: "#AEB2BB"; anchors.verticalCenter: parent.verticalCenter }
                SpinBox {
                    objectName: "fixedNumericStepper"
                    from: 0; to: 4
                    value: dialog.logic.fixed
                    Accessible.name: dialog.tr("Decimals")
                    onValueModified: dialog.logic.fixed = value
                }
            }
            LabelHelper { objectName: "submitError"; width: parent.width; visible: text !== ""; text: dialog.logic.submitError; size: 12; color: "#FF6E6E"; horizontalAlign: "left"; wrapMode: Text.WordWrap }
        }
        ListView {
            id: listCmp
            objectName: "listCmp"
            anchors.top: controls.bottom; anchors.topMargin: 6
            anchors.bottom: buttons.top; anchors.bottomMargin: 6
            width: parent.width
            clip: true
            model: dialog.logic.rows
            delegate: PayoutCreator_LYTA { width: listCmp.width }
        }
        Row {
            id: buttons
            anchors.bottom: parent.bottom
            width: parent.width; spacing: 10
            FormattedButton { objectName: "backButton"; visible: dialog.logic.isBackButtonVisible; width: (parent.width - 10) / 2; height: 40; primary: false; text: dialog.tr("Back"); onClicked: dialog.logic.backButton_triggeredHandler() }
            FormattedButton { objectName: "submitButton"; width: dialog.logic.isBackButtonVisible ? (parent.width - 10) / 2 : parent.width; height: 40; text: dialog.tr("Submit"); onClicked: dialog.logic.submitButton_triggeredHandler() }
        }
    }
}
