import QtQuick
import Felt
import FeltScreens

// The look of the hero's action strip: the controls of the bet panel's
// current state, with the sizing controls above the betting buttons. `u` is
// the screen pixels of one design pixel: the strip is laid out at its drawn
// size rather than scaled, so what assistive technology reads of each
// control is where it is drawn. Over a phone's felt the screen places the
// sizing controls apart from the row (`sizingPlaced`).
Item {
    id: panelView
    property BetPanel panel: BetPanel {}
    property alias nlControls: nlControls
    property alias foldButton: foldButton
    property alias checkButton: checkButton
    property alias callButton: callButton
    property alias betButton: betButton
    property alias raiseToButton: raiseToButton
    property alias postYesButton: postYesButton
    property alias postNoButton: postNoButton
    property alias showLosingHandButton: showLosingHandButton
    property alias muckLosingHandButton: muckLosingHandButton
    property alias imBackButton: imBackButton
    property alias imBackCallBackButton: imBackCallBackButton
    property alias dealersChoiceChooseButton: dealersChoiceChooseButton
    property alias fastFoldButton: fastFoldButton
    property real u: 1
    // The buttons of the other states; a phone narrows them to its room.
    property real buttonWidth: 132 * u
    // The betting buttons, which a phone's felt fits to the room it finds.
    property real bettingButtonWidth: buttonWidth
    property real bettingButtonHeight: 54 * u
    property real bettingGap: 10 * u
    property bool sizingPlaced: false
    // Where the sizing controls go when placed, and their form; in the panel's coordinates.
    property point sizingPlace: Qt.point(0, 0)
    property bool wideSizing: true
    // Where the narrow sizing controls' time bank goes, in theirs.
    property point timebankPlace: Qt.point(0, 0)
    width: 3 * buttonWidth + 20 * u; height: bettingButtonHeight + 8 * u + nlControls.plateHeight
    // The betting buttons the state shows.
    readonly property int bettingButtons: !panel.showBetControls ? 0
        : (panel.showFold ? 1 : 0) + (panel.showCheck ? 1 : 0) + (panel.showCall ? 1 : 0) + (panel.showBet ? 1 : 0)
            + (panel.showRaise ? 1 : 0)
    // What the group of any other state takes, from the panel's bottom-right corner.
    readonly property size otherRowSize: {
        const groups = [preaction_layoutGroup, postingLayoutGroup, showLosingHandLayoutGroup, imBackButton,
            imBackCallBackButton, dealersChoiceGroup, fastFoldLayoutGroup]
        for (let i = 0; i < groups.length; ++i)
            if (groups[i].visible)
                return Qt.size(groups[i].width + 8, groups[i].height + 8)
        return Qt.size(0, 0)
    }

    BetPanelNLControlsView {
        id: nlControls
        controls: panelView.panel.betPanelNLControls
        panel: panelView.panel
        u: panelView.u
        wide: !panelView.sizingPlaced || panelView.wideSizing
        timebankPlace: panelView.timebankPlace
        width: !panelView.sizingPlaced ? panelView.width : wide ? wideWidth : narrowWidth
        x: panelView.sizingPlaced ? panelView.sizingPlace.x : panelView.width - width
        y: panelView.sizingPlaced ? panelView.sizingPlace.y : betControlsLayoutGroup.y - 8 * panelView.u - height
    }
    component BettingButton: BetActionButton {
        u: panelView.u
        width: panelView.bettingButtonWidth; height: panelView.bettingButtonHeight
    }
    Row {
        id: betControlsLayoutGroup
        anchors.right: parent.right; anchors.bottom: parent.bottom
        spacing: panelView.bettingGap
        visible: panelView.panel.showBetControls
        BettingButton { id: foldButton; visible: panelView.panel.showFold
            text: Texts.get("Fold", Texts.revision); topColor: "#C62828"; bottomColor: "#7A1010"
            onClicked: panelView.panel.foldClicked() }
        BettingButton { id: checkButton; visible: panelView.panel.showCheck
            text: Texts.get("Check", Texts.revision); topColor: "#1F6FD1"; bottomColor: "#0E3A78"
            onClicked: panelView.panel.checkClicked() }
        BettingButton { id: callButton; visible: panelView.panel.showCall
            text: Texts.get("Call", Texts.revision); amount: panelView.panel.callAmountString
            topColor: "#1F6FD1"; bottomColor: "#0E3A78"
            onClicked: panelView.panel.callClicked() }
        BettingButton { id: betButton; visible: panelView.panel.showBet
            text: Texts.get("Bet", Texts.revision); amount: panelView.panel.myBetString
            topColor: "#2EB463"; bottomColor: "#146B38"
            onClicked: panelView.panel.betClicked() }
        BettingButton { id: raiseToButton; visible: panelView.panel.showRaise
            text: panelView.panel.raiseToAmountString; size: panelView.panel.raiseButtonFontSize
            topColor: "#3A3D46"; bottomColor: "#1E2026"; labelColor: "#FFC400"
            onClicked: panelView.panel.raiseToClicked() }
    }
    // The premoves on a plate of their own, as they lie over the felt on a phone.
    Rectangle {
        anchors.fill: preaction_layoutGroup
        anchors.margins: -4
        visible: preaction_layoutGroup.visible
        radius: 10 * panelView.u
        color: "#E6121418"
        border.color: "#2E323B"
    }
    Row {
        id: preaction_layoutGroup
        anchors.right: parent.right; anchors.bottom: parent.bottom
        spacing: 14 * panelView.u
        visible: panelView.panel.showPreaction
        FormattedCheck { id: preaction_fold; text: Texts.get("Fold", Texts.revision); size: Math.max(10, Math.floor(15 * panelView.u)); height: Math.max(40, 48 * panelView.u)
            visible: panelView.panel.preactionFoldEnabled; enabled: visible
            checked: panelView.panel.isPreaction_fold_Selected
            onToggled: panelView.panel.setPreactionBox(1, checked) }
        FormattedCheck { id: preaction_checkFold; text: Texts.get("PremoveCheckFold", Texts.revision); size: Math.max(10, Math.floor(15 * panelView.u)); height: Math.max(40, 48 * panelView.u)
            visible: panelView.panel.preactionCheckFoldEnabled; enabled: visible
            checked: panelView.panel.isPreaction_checkFold_Selected
            onToggled: panelView.panel.setPreactionBox(2, checked) }
        FormattedCheck { id: preaction_checkCall; text: Texts.get("PremoveCheckCall", Texts.revision); size: Math.max(10, Math.floor(15 * panelView.u)); height: Math.max(40, 48 * panelView.u)
            visible: panelView.panel.preactionCheckCallEnabled; enabled: visible
            checked: panelView.panel.isPreaction_checkCall_Selected
            onToggled: panelView.panel.setPreactionBox(3, checked) }
    }
    // Under a question's text, so it reads over the felt on a phone.
    component QuestionPlate: Rectangle {
        anchors.fill: parent
        anchors.margins: -4
        z: -1
        radius: 6 * panelView.u
        color: "#E6121418"
    }
    // A question over its two answers, inside the panel's own width.
    Column {
        id: postingLayoutGroup
        anchors.right: parent.right; anchors.bottom: parent.bottom
        spacing: 6 * panelView.u
        visible: panelView.panel.showPosting
        LabelHelper { id: postingLabel; anchors.right: parent.right
            width: Math.min(implicitWidth, panelView.width); horizontalAlign: "right"
            text: panelView.panel.postingLabelText; size: Math.max(10, Math.floor(15 * panelView.u)); color: "white"; wrapMode: Text.WordWrap
            QuestionPlate {} }
        Row {
            anchors.right: parent.right
            spacing: 10 * panelView.u
            BetActionButton { id: postYesButton; u: panelView.u; width: panelView.buttonWidth; text: Texts.get("PostBlind", Texts.revision)
                topColor: "#2EB463"; bottomColor: "#146B38"; onClicked: panelView.panel.postYesClicked() }
            BetActionButton { id: postNoButton; u: panelView.u; width: panelView.buttonWidth; text: Texts.get("DontPost", Texts.revision)
                onClicked: panelView.panel.postNoClicked() }
        }
    }
    Column {
        id: showLosingHandLayoutGroup
        anchors.right: parent.right; anchors.bottom: parent.bottom
        spacing: 6 * panelView.u
        visible: panelView.panel.showLosingHand
        LabelHelper { id: showLosingHandLabel; objectName: "showLosingHandLabel"; anchors.right: parent.right
            width: Math.min(implicitWidth, panelView.width); horizontalAlign: "right"
            text: Texts.get("ShowLosingHandQuestion", Texts.revision); size: Math.max(10, Math.floor(15 * panelView.u)); color: "white"; wrapMode: Text.WordWrap
            QuestionPlate {} }
        Row {
            anchors.right: parent.right
            spacing: 10 * panelView.u
            BetActionButton { id: showLosingHandButton; u: panelView.u; width: panelView.buttonWidth; text: Texts.get("Show", Texts.revision); topColor: "#1F6FD1"; bottomColor: "#0E3A78"
                onClicked: panelView.panel.showLosingHandClicked() }
            BetActionButton { id: muckLosingHandButton; u: panelView.u; width: panelView.buttonWidth; text: Texts.get("Muck", Texts.revision); onClicked: panelView.panel.muckLosingHandClicked() }
        }
    }
    BetActionButton {
        id: imBackButton
        u: panelView.u
        width: panelView.buttonWidth
        anchors.right: parent.right; anchors.bottom: parent.bottom
        visible: panelView.panel.showImBack
        text: Texts.get("ImBack", Texts.revision); topColor: "#2EB463"; bottomColor: "#146B38"
        onClicked: panelView.panel.imBackClicked()
    }
    BetActionButton {
        id: imBackCallBackButton
        u: panelView.u
        width: panelView.buttonWidth
        anchors.right: parent.right; anchors.bottom: parent.bottom
        visible: panelView.panel.showImBackCallback
        text: Texts.get("ImBack", Texts.revision); topColor: "#2EB463"; bottomColor: "#146B38"
        onClicked: panelView.panel.imBackCallBackClicked()
    }
    Row {
        id: dealersChoiceGroup
        anchors.right: parent.right; anchors.bottom: parent.bottom
        spacing: 10 * panelView.u
        visible: panelView.panel.showDealersChoice
        Column {
            spacing: 2
            LabelHelper { text: Texts.get("DealersChoicePrompt", Texts.revision); size: Math.max(10, Math.floor(13 * panelView.u)); color: "#FFC400" }
            ListView {
                id: dealersChoicePickerList
                // Three rows of a finger's height.
                readonly property real rowHeight: Math.max(40, 24 * panelView.u)
                width: 170 * panelView.u; height: 3 * rowHeight; clip: true
                model: panelView.panel.dealersChoiceList
                currentIndex: panelView.panel.dealersChoiceSelectedIndex
                delegate: Rectangle {
                    required property var modelData
                    required property int index
                    width: dealersChoicePickerList.width; height: dealersChoicePickerList.rowHeight
                    color: index === panelView.panel.dealersChoiceSelectedIndex ? "#5C4200" : "#1E2026"
                    Accessible.role: Accessible.ListItem
                    Accessible.name: modelData.label
                    Accessible.onPressAction: panelView.panel.dealersChoiceSelectedIndex = index
                    LabelHelper { anchors.centerIn: parent; text: modelData.label; size: Math.max(10, Math.floor(12 * panelView.u)); color: "white" }
                    MouseArea { anchors.fill: parent; onClicked: panelView.panel.dealersChoiceSelectedIndex = index }
                }
            }
        }
        BetActionButton { id: dealersChoiceChooseButton; u: panelView.u; width: panelView.buttonWidth; anchors.bottom: parent.bottom
            text: Texts.get("Choose", Texts.revision); topColor: "#2EB463"; bottomColor: "#146B38"
            onClicked: panelView.panel.dealersChoiceChooseClicked() }
    }
    Item {
        id: fastFoldLayoutGroup
        anchors.right: parent.right; anchors.bottom: parent.bottom
        width: fastFoldButton.width; height: fastFoldButton.height
        visible: panelView.panel.showFastFold
        BetActionButton { id: fastFoldButton; u: panelView.u; width: panelView.buttonWidth; text: Texts.get("FastFold", Texts.revision)
            topColor: "#C62828"; bottomColor: "#7A1010"; onClicked: panelView.panel.fastFoldClicked() }
    }
}
