import QtQuick
import Felt
import FeltDev

// The whole table canvas: ten seats, four hole cards, resized and given bets
// and pots from the footer.
Rectangle {
    id: view
    objectName: "TEST_PokerTableContainer"
    property QtObject logic: TEST_PokerTableContainer { id: bench; tableContainer: tableContainer.table }
    width: parent ? parent.width : 360
    height: parent ? parent.height : 640
    color: "#16181E"

    PokerTableContainerView {
        id: tableContainer
        objectName: "tableContainer"
        anchors.left: parent.left; anchors.right: parent.right; anchors.top: parent.top
        anchors.bottom: footerControls.top
    }
    Component.onCompleted: Qt.callLater(function() {
        widthInput.text = String(tableContainer.width)
        heightInput.text = String(tableContainer.height)
    })

    Flow {
        id: footerControls
        objectName: "footerControls"
        anchors.left: parent.left; anchors.right: parent.right; anchors.bottom: parent.bottom
        anchors.margins: 6
        // A fixed footer keeps the canvas's size known from the start.
        height: 132
        spacing: 4
        FormattedTextInput { id: widthInput; objectName: "tableContainerWidthInput"; width: 70; prompt: "width"; Accessible.name: "Canvas width" }
        FormattedTextInput { id: heightInput; objectName: "tableContainerHeightInput"; width: 70; prompt: "height"; Accessible.name: "Canvas height" }
        FormattedButton { objectName: "setSizeButton"; text: "set size"; size: 11; onClicked: bench.setSizeButton(widthInput.text, heightInput.text) }
        FormattedTextInput { id: chipsInput; objectName: "chipsInput"; width: 70; prompt: "bets"; Accessible.name: "Bet amount" }
        FormattedButton { objectName: "chipsButton"; text: "draw bets"; size: 11; onClicked: bench.chipsButton(chipsInput.text) }
        FormattedTextInput { id: potsInput; objectName: "potsInput"; width: 70; prompt: "pots"; Accessible.name: "Pot amount" }
        FormattedButton { objectName: "potsButton"; text: "draw pots"; size: 11; onClicked: bench.potsButton(potsInput.text) }
        FormattedButton { objectName: "closeButton"; text: "Close TEST_PokerTableContainer"; size: 11; onClicked: bench.close() }
    }
}
