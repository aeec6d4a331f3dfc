import QtQuick
import QtQuick.Controls.Basic
import Felt
import FeltScreens

// The look of the sizing controls: pot buttons, minus, the slider, plus and
// the time bank. Every action goes to the controls' logic. `u` is the screen
// pixels of one design pixel: the plate is laid out at its drawn size, and
// every control keeps a finger's 40 x 40 px touch, its rows 40 px apart at
// the least. Wide, the time bank and the amount share the pot buttons' row;
// narrow (over a phone's felt) the plate holds the pot buttons over the
// slider, and the time bank stands apart at `timebankPlace`.
Rectangle {
    id: nlView
    property BetPanelNLControls controls
    property BetPanel panel: null
    property real u: 1
    property bool wide: true
    // Where the narrow plate's time bank goes, in the plate's coordinates.
    property point timebankPlace: Qt.point(0, 0)
    property alias halfPotButton: halfPotButton
    property alias potButton: potButton
    property alias twoXPotButton: twoXPotButton
    property alias minusButton: minusButton
    property alias plusButton: plusButton
    property alias betSlider: betSlider
    property alias timebankButton: timebankButton
    visible: controls && controls.controlsVisible

    readonly property real finger: 40
    readonly property real pad: 8 * u
    // Narrow, the plate keeps tighter to its buttons' ends.
    readonly property real sidePad: (wide ? 8 : 6) * u
    readonly property real gap: 6 * u
    readonly property real rowHeight: 28 * u
    // Between the middles of the two rows.
    readonly property real pitch: Math.max(34 * u, finger)
    readonly property real firstRowY: pad
    readonly property real secondRowMiddle: pad + rowHeight / 2 + pitch
    readonly property real plateHeight: 2 * pad + rowHeight + pitch
    readonly property real stepWidth: 32 * u
    // Between the minus and plus and the slider, so their touches stay apart.
    readonly property real stepSpacing: Math.max(8 * u, (finger - stepWidth) / 2 + 2)
    readonly property real amountWidth: 84 * u
    readonly property real timebankWidth: wide ? Math.max(124 * u, timebankButton.textWidth + 16 * u)
        : Math.max(finger, timebankButton.textWidth + 12 * u)
    readonly property bool hasTimebank: !!(controls && controls.hasTimebankButton)
    // The plate's own widths in each form, whichever it has now: what its rows need.
    function potRowWidth(isWide) {
        const buttons = [halfPotButton, potButton, twoXPotButton]
        let w = 0, n = 0
        for (const b of buttons)
            if (b.visible) {
                w += isWide ? b.wideWidth : b.narrowWidth
                ++n
            }
        return w + Math.max(0, n - 1) * gap
    }
    readonly property real narrowWidth: Math.max(2 * 6 * u + potRowWidth(false), 2 * 6 * u + 2 * stepWidth + 2 * stepSpacing + 60 * u)
    readonly property real wideWidth: 2 * 8 * u + potRowWidth(true)
        + (hasTimebank ? gap + Math.max(124 * u, timebankButton.textWidth + 16 * u) : 0) + gap + amountWidth
    // The narrow form's time bank, apart from the plate.
    readonly property real narrowTimebankWidth: Math.max(finger, timebankButton.textWidth + 12 * u)
    // Where the time bank doesn't fit beside the pot buttons (a phone's narrow
    // panel, a long caption) it goes beside the slider.
    // Measured by the width the time bank wants, never the width its anchors give it.
    readonly property bool compact: wide && hasTimebank && wideWidth > width + 0.5
    width: 420 * u; height: plateHeight
    radius: 10 * u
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
        // Wide enough for its caption in every language; narrow, a finger's width at the least.
        readonly property real wideWidth: Math.max(58 * nlView.u, textWidth + 12 * nlView.u)
        readonly property real narrowWidth: Math.max(nlView.finger, textWidth + 8 * nlView.u)
        width: nlView.wide ? wideWidth : narrowWidth; height: nlView.rowHeight; radius: 6 * nlView.u
        color: !active ? "#2A2C33" : ma.pressed ? "#B08600" : "#33363F"
        border.color: active ? "#FFC400" : "#444853"
        LabelHelper { id: sbText; anchors.centerIn: parent; text: sb.text; size: Math.max(10, Math.floor(13 * nlView.u)); bold: true
            color: sb.active ? "#FFC400" : "#777777" }
        // A finger's size, past the drawn button where it is smaller.
        TouchArea { id: ma; enabled: sb.active; onClicked: sb.clicked() }
    }

    // Placed by anchors, so a right-to-left layout mirrors them.
    Row {
        id: potButtonLayoutGroup
        anchors.left: parent.left; anchors.leftMargin: nlView.sidePad; y: nlView.firstRowY
        spacing: nlView.gap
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
        anchors.leftMargin: nlView.gap
        anchors.rightMargin: nlView.sidePad
        y: nlView.firstRowY
        // One side let go and the other taken at once: held by both for a moment,
        // the button was stretched, and that fed back into `compact`.
        states: [
            State {
                when: nlView.compact
                AnchorChanges { target: timebankButton; anchors.left: undefined; anchors.right: nlView.right }
                PropertyChanges { target: timebankButton; y: nlView.secondRowMiddle - nlView.rowHeight / 2 }
            },
            State {
                when: !nlView.wide
                AnchorChanges { target: timebankButton; anchors.left: undefined }
                PropertyChanges { target: timebankButton; x: nlView.timebankPlace.x; y: nlView.timebankPlace.y }
            }
        ]
        visible: nlView.hasTimebank
        text: Texts.arg("TimeBankX", [nlView.controls ? String(nlView.controls.timeBankTimeSecs) : "0"], Texts.revision)
        onClicked: nlView.controls.timebankClicked() }
    Rectangle {
        id: amountBox
        visible: nlView.wide
        anchors.right: parent.right; anchors.rightMargin: nlView.sidePad; y: nlView.firstRowY
        width: nlView.amountWidth; height: nlView.rowHeight; radius: 6 * nlView.u
        color: "#0A0B0E"; border.color: "#4A4E58"
        LabelHelper { anchors.centerIn: parent; text: nlView.panel ? nlView.panel.myBetString : ""
            size: Math.max(10, Math.floor(15 * nlView.u)); bold: true; color: "white" }
    }
    Row {
        id: plusMinusLayoutGroup
        anchors.left: parent.left; anchors.leftMargin: nlView.sidePad
        y: nlView.secondRowMiddle - height / 2
        spacing: nlView.stepSpacing
        SmallButton { id: minusButton; width: nlView.stepWidth; text: "−"; anchors.verticalCenter: parent.verticalCenter; onClicked: nlView.controls.minusClicked()
            Accessible.name: Texts.get("Access_LowerBet", Texts.revision) }
        Slider {
            id: betSlider
            width: nlView.width - 2 * nlView.sidePad - 2 * nlView.stepWidth - 2 * nlView.stepSpacing
                - (nlView.compact ? nlView.timebankWidth + 8 * nlView.u : 0)
            height: Math.max(nlView.finger, 40 * nlView.u)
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
                width: Math.max(20, 24 * nlView.u); height: width; radius: width / 2
                color: betSlider.pressed ? "#FFD54A" : "#FFC400"
                border.color: "#5C4200"; border.width: 2
            }
        }
        SmallButton { id: plusButton; width: nlView.stepWidth; text: "+"; anchors.verticalCenter: parent.verticalCenter; onClicked: nlView.controls.plusClicked()
            Accessible.name: Texts.get("Access_RaiseBet", Texts.revision) }
    }
}
