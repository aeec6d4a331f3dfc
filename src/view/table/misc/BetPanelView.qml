import QtQuick
import Felt

// The look of the hero's action strip: the controls of the bet panel's
// current state, with the sizing controls above the betting buttons.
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
    // The three betting buttons' width; a phone narrows them to its room.
    property real buttonWidth: 132
    width: 3 * buttonWidth + 20; height: 150

    BetPanelNLControlsView {
        id: nlControls
        controls: panelView.panel.betPanelNLControls
        panel: panelView.panel
        anchors.bottom: betControlsLayoutGroup.top
        anchors.bottomMargin: 8
        anchors.right: parent.right
        width: panelView.width
    }
    Row {
        id: betControlsLayoutGroup
        anchors.right: parent.right; anchors.bottom: parent.bottom
        spacing: 10
        visible: panelView.panel.showBetControls
        BetActionButton { id: foldButton; width: panelView.buttonWidth; visible: panelView.panel.showFold
            text: Texts.get("Fold", Texts.revision); topColor: "#C62828"; bottomColor: "#7A1010"
            onClicked: panelView.panel.foldClicked() }
        BetActionButton { id: checkButton; width: panelView.buttonWidth; visible: panelView.panel.showCheck
            text: Texts.get("Check", Texts.revision); topColor: "#1F6FD1"; bottomColor: "#0E3A78"
            onClicked: panelView.panel.checkClicked() }
        BetActionButton { id: callButton; width: panelView.buttonWidth; visible: panelView.panel.showCall
            text: Texts.get("Call", Texts.revision); amount: panelView.panel.callAmountString
            topColor: "#1F6FD1"; bottomColor: "#0E3A78"
            onClicked: panelView.panel.callClicked() }
        BetActionButton { id: betButton; width: panelView.buttonWidth; visible: panelView.panel.showBet
            text: Texts.get("Bet", Texts.revision); amount: panelView.panel.myBetString
            topColor: "#2EB463"; bottomColor: "#146B38"
            onClicked: panelView.panel.betClicked() }
        BetActionButton { id: raiseToButton; width: panelView.buttonWidth; visible: panelView.panel.showRaise
            text: panelView.panel.raiseToAmountString; size: panelView.panel.raiseButtonFontSize
            topColor: "#3A3D46"; bottomColor: "#1E2026"; labelColor: "#FFC400"
            onClicked: panelView.panel.raiseToClicked() }
    }
    // The premoves on a plate of their own, as they lie over the felt on a phone.
    Rectangle {
        anchors.fill: preaction_layoutGroup
        anchors.margins: -4
        visible: preaction_layoutGroup.visible
        radius: 10
        color: "#E6121418"
        border.color: "#2E323B"
    }
    Row {
        id: preaction_layoutGroup
        anchors.right: parent.right; anchors.bottom: parent.bottom
        spacing: 14
        visible: panelView.panel.showPreaction
        FormattedCheck { id: preaction_fold; text: Texts.get("Fold", Texts.revision); size: 15; height: 48
            visible: panelView.panel.preactionFoldEnabled; enabled: visible
            checked: panelView.panel.isPreaction_fold_Selected
            onToggled: panelView.panel.setPreactionBox(1, checked) }
        FormattedCheck { id: preaction_checkFold; text: Texts.get("PremoveCheckFold", Texts.revision); size: 15; height: 48
            visible: panelView.panel.preactionCheckFoldEnabled; enabled: visible
            checked: panelView.panel.isPreaction_checkFold_Selected
            onToggled: panelView.panel.setPreactionBox(2, checked) }
        FormattedCheck { id: preaction_checkCall; text: Texts.get("PremoveCheckCall", Texts.revision); size: 15; height: 48
            visible: panelView.panel.preactionCheckCallEnabled; enabled: visible
            checked: panelView.panel.isPreaction_checkCall_Selected
            onToggled: panelView.panel.setPreactionBox(3, checked) }
    }
    // Under a question's text, so it reads over the felt on a phone.
    component QuestionPlate: Rectangle {
        anchors.fill: parent
        anchors.margins: -4
        z: -1
        radius: 6
        color: "#E6121418"
    }
    // A question over its two answers, inside the panel's own width.
    Column {
        id: postingLayoutGroup
        anchors.right: parent.right; anchors.bottom: parent.bottom
        spacing: 6
        visible: panelView.panel.showPosting
        LabelHelper { id: postingLabel; anchors.right: parent.right
            width: Math.min(implicitWidth, panelView.width); horizontalAlign: "right"
            text: panelView.panel.postingLabelText; size: 15; color: "white"; wrapMode: Text.WordWrap
            QuestionPlate {} }
        Row {
            anchors.right: parent.right
            spacing: 10
            BetActionButton { id: postYesButton; width: panelView.buttonWidth; text: Texts.get("PostBlind", Texts.revision)
                topColor: "#2EB463"; bottomColor: "#146B38"; onClicked: panelView.panel.postYesClicked() }
            BetActionButton { id: postNoButton; width: panelView.buttonWidth; text: Texts.get("DontPost", Texts.revision)
                onClicked: panelView.panel.postNoClicked() }
        }
    }
    Column {
        id: showLosingHandLayoutGroup
        anchors.right: parent.right; anchors.bottom: parent.bottom
        spacing: 6
        visible: panelView.panel.showLosingHand
        LabelHelper { id: showLosingHandLabel; objectName: "showLosingHandLabel"; anchors.right: parent.right
            width: Math.min(implicitWidth, panelView.width); horizontalAlign: "right"
            text: Texts.get("ShowLosingHandQuestion", Texts.revision); size: 15; color: "white"; wrapMode: Text.WordWrap
            QuestionPlate {} }
        Row {
            anchors.right: parent.right
            spacing: 10
            BetActionButton { id: showLosingHandButton; width: panelView.buttonWidth; text: Texts.get("Show", Texts.revision); topColor: "#1F6FD1"; bottomColor: "#0E3A78"
                onClicked: panelView.panel.showLosingHandClicked() }
            BetActionButton { id: muckLosingHandButton; width: panelView.buttonWidth; text: Texts.get("Muck", Texts.revision); onClicked: panelView.panel.muckLosingHandClicked() }
        }
    }
    BetActionButton {
        id: imBackButton
        width: panelView.buttonWidth
        anchors.right: parent.right; anchors.bottom: parent.bottom
        visible: panelView.panel.showImBack
        text: Texts.get("ImBack", Texts.revision); topColor: "#2EB463"; bottomColor: "#146B38"
        onClicked: panelView.panel.imBackClicked()
    }
    BetActionButton {
        id: imBackCallBackButton
        width: panelView.buttonWidth
        anchors.right: parent.right; anchors.bottom: parent.bottom
        visible: panelView.panel.showImBackCallback
        text: Texts.get("ImBack", Texts.revision); topColor: "#2EB463"; bottomColor: "#146B38"
        onClicked: panelView.panel.imBackCallBackClicked()
    }
    Row {
        id: dealersChoiceGroup
        anchors.right: parent.right; anchors.bottom: parent.bottom
        spacing: 10
        visible: panelView.panel.showDealersChoice
        Column {
            spacing: 2
            LabelHelper { text: Texts.get("DealersChoicePrompt", Texts.revision); size: 13; color: "#FFC400" }
            ListView {
                id: dealersChoicePickerList
                width: 170; height: 100; clip: true
                model: panelView.panel.dealersChoiceList
                currentIndex: panelView.panel.dealersChoiceSelectedIndex
                delegate: Rectangle {
                    required property var modelData
                    required property int index
                    width: 170; height: 24
                    color: index === panelView.panel.dealersChoiceSelectedIndex ? "#5C4200" : "#1E2026"
                    LabelHelper { anchors.centerIn: parent; text: modelData.label; size: 12; color: "white" }
                    MouseArea { anchors.fill: parent; onClicked: panelView.panel.dealersChoiceSelectedIndex = index }
                }
            }
        }
        BetActionButton { id: dealersChoiceChooseButton; width: panelView.buttonWidth; anchors.bottom: parent.bottom
            text: Texts.get("Choose", Texts.revision); topColor: "#2EB463"; bottomColor: "#146B38"
            onClicked: panelView.panel.dealersChoiceChooseClicked() }
    }
    Item {
        id: fastFoldLayoutGroup
        anchors.right: parent.right; anchors.bottom: parent.bottom
        width: fastFoldButton.width; height: fastFoldButton.height
        visible: panelView.panel.showFastFold
        BetActionButton { id: fastFoldButton; width: panelView.buttonWidth; text: Texts.get("FastFold", Texts.revision)
            topColor: "#C62828"; bottomColor: "#7A1010"; onClicked: panelView.panel.fastFoldClicked() }
    }
}
