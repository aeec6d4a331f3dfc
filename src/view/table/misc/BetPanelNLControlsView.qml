import QtQuick
import QtQuick.Controls.Basic
import Felt

// The look of the sizing controls: pot buttons, minus, the slider, plus and
// the time bank. Every action goes to the controls' logic.
Rectangle {
    id: nlView
    property BetPanelNLControls controls
    property BetPanel panel: null
    property alias halfPotButton: halfPotButton
    property alias potButton: potButton
    property alias twoXPotButton: twoXPotButton
    property alias minusButton: minusButton
    property alias plusButton: plusButton
    property alias betSlider: betSlider
    visible: controls && controls.controlsVisible
    width: 420; height: 86
    // Where the time bank doesn't fit beside the pot buttons (a phone's narrow
    // panel, a long caption) it goes beside the slider.
    // Measured by the width the time bank wants, never the width its anchors give it.
    readonly property bool compact: timebankButton.visible
        && 10 + potButtonLayoutGroup.width + 6 + timebankWidth + 10 + amountBox.width + 10 > width + 0.5
    readonly property real timebankWidth: Math.max(124, timebankButton.textWidth + 16)
    radius: 10
    color: "#E6121418"
    border.color: "#2E323B"

    component SmallButton: Rectangle {
        id: sb
        property string text: ""
        property bool active: true
        readonly property real textWidth: sbText.implicitWidth
        signal clicked()
        Accessible.role: Accessible.Button
        Accessible.name: text
        Accessible.onPressAction: if (sb.active) sb.clicked()
        // Wide enough for its caption in every language.
        width: Math.max(58, textWidth + 12); height: 28; radius: 6
        color: !active ? "#2A2C33" : ma.pressed ? "#B08600" : "#33363F"
        border.color: active ? "#FFC400" : "#444853"
        LabelHelper { id: sbText; anchors.centerIn: parent; text: sb.text; size: 13; bold: true
            color: sb.active ? "#FFC400" : "#777777" }
        // The table draws this strip scaled down on a phone: the touch reaches
        // past the drawn button so that it stays a finger's size.
        MouseArea { id: ma; anchors.fill: parent; anchors.topMargin: -6; anchors.bottomMargin: -6
            anchors.leftMargin: -4; anchors.rightMargin: -4; enabled: sb.active; onClicked: sb.clicked() }
    }

    // Placed by anchors, so a right-to-left layout mirrors them.
    Row {
        id: potButtonLayoutGroup
        anchors.left: parent.left; anchors.leftMargin: 10; y: 8
        spacing: 6
        SmallButton { id: halfPotButton; text: Texts.get("HalfPot", Texts.revision)
            active: nlView.controls && nlView.controls.isHalfPotButtonEnabled; onClicked: nlView.controls.halfPotClicked() }
        SmallButton { id: potButton; text: Texts.get("Pot", Texts.revision)
            active: nlView.controls && nlView.controls.isPotButtonEnabled; onClicked: nlView.controls.potClicked() }
        SmallButton { id: twoXPotButton; text: Texts.get("TwoXPot", Texts.revision)
            visible: nlView.controls && nlView.controls.isTwoXPotButtonVisible
            active: nlView.controls && nlView.controls.isTwoXPotButtonEnabled; onClicked: nlView.controls.twoXPotClicked() }
    }
    SmallButton { id: timebankButton; width: nlView.timebankWidth
        anchors.left: potButtonLayoutGroup.right
        anchors.leftMargin: 6
        anchors.rightMargin: 10
        y: 8
        // One side let go and the other taken at once: held by both for a moment,
        // the button was stretched, and that fed back into `compact`.
        states: State {
            when: nlView.compact
            AnchorChanges { target: timebankButton; anchors.left: undefined; anchors.right: nlView.right }
            PropertyChanges { target: timebankButton; y: 48 }
        }
        visible: nlView.controls && nlView.controls.hasTimebankButton
        text: Texts.arg("TimeBankX", [nlView.controls ? String(nlView.controls.timeBankTimeSecs) : "0"], Texts.revision)
        onClicked: nlView.controls.timebankClicked() }
    Rectangle {
        id: amountBox
        anchors.right: parent.right; anchors.rightMargin: 10; y: 8
        width: 84; height: 28; radius: 6
        color: "#0A0B0E"; border.color: "#4A4E58"
        LabelHelper { anchors.centerIn: parent; text: nlView.panel ? nlView.panel.myBetString : ""
            size: 15; bold: true; color: "white" }
    }
    Row {
        id: plusMinusLayoutGroup
        anchors.left: parent.left; anchors.leftMargin: 10; y: 42
        spacing: 8
        SmallButton { id: minusButton; width: 32; text: "−"; anchors.verticalCenter: parent.verticalCenter; onClicked: nlView.controls.minusClicked()
            Accessible.name: Texts.get("Access_LowerBet", Texts.revision) }
        Slider {
            id: betSlider
            width: nlView.width - 20 - 2 * 32 - 16 - (nlView.compact && timebankButton.visible ? timebankButton.width + 8 : 0)
            height: 40 // a finger's height once the table scales the strip down
            from: nlView.controls ? nlView.controls.sliderMinimum : 0
            to: nlView.controls ? Math.max(nlView.controls.sliderMinimum, nlView.controls.sliderMaximum) : 1
            stepSize: nlView.controls ? nlView.controls.sliderStep : 1
            value: nlView.controls ? nlView.controls.sliderValue : 0
            Accessible.name: Texts.get("Access_BetAmount", Texts.revision)
            onMoved: nlView.controls.sliderMoved(value)
            background: Rectangle {
                x: betSlider.leftPadding
                y: betSlider.topPadding + betSlider.availableHeight / 2 - height / 2
                width: betSlider.availableWidth; height: 6; radius: 3
                color: "#2E323B"
                // From the smallest bet's end (the right one in a mirrored layout) up to the handle.
                Rectangle {
                    x: betSlider.mirrored ? parent.width - width : 0
                    width: betSlider.position * parent.width; height: parent.height; radius: 3
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0; color: betSlider.mirrored ? "#FFC400" : "#8C6A00" }
                        GradientStop { position: 1; color: betSlider.mirrored ? "#8C6A00" : "#FFC400" }
                    }
                }
            }
            handle: Rectangle {
                x: betSlider.leftPadding + betSlider.visualPosition * (betSlider.availableWidth - width)
                y: betSlider.topPadding + betSlider.availableHeight / 2 - height / 2
                width: 24; height: 24; radius: 12
                color: betSlider.pressed ? "#FFD54A" : "#FFC400"
                border.color: "#5C4200"; border.width: 2
            }
        }
        SmallButton { id: plusButton; width: 32; text: "+"; anchors.verticalCenter: parent.verticalCenter; onClicked: nlView.controls.plusClicked()
            Accessible.name: Texts.get("Access_RaiseBet", Texts.revision) }
    }
}
