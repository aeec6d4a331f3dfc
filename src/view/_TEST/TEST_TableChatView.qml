import QtQuick
import Felt
import FeltDev

// The table chat box on its own, with one line of each kind.
Rectangle {
    id: view
    objectName: "TEST_TableChat"
    property QtObject logic: TEST_TableChat { id: bench; chatBox: chatView.chat }
    width: parent ? parent.width : 360
    height: parent ? parent.height : 640
    color: "#0B3D2E"

    ChatExtraView { id: chatView; objectName: "chatBox"; x: 10; y: 10; width: view.width - 20; height: view.height / 2 }
    Flow {
        x: 10; y: view.height / 2 + 20; width: parent.width - 20
        spacing: 6
        FormattedTextInput { id: seatIndexInput; objectName: "seatIndexInput"; width: 120; prompt: "seat index"; Accessible.name: "Seat index" }
        FormattedButton { objectName: "adminButton"; text: "admin"; size: 11; onClicked: bench.admin() }
        FormattedButton { objectName: "dealerTwoCardsButton"; text: "dealer (2 cards)"; size: 11; onClicked: bench.dealerTwoCards() }
        FormattedButton { objectName: "dealerFourCardsButton"; text: "dealer (4 cards)"; size: 11; onClicked: bench.dealerFourCards() }
        FormattedButton { objectName: "dealerStrongButton"; text: "dealerStrong"; size: 11; onClicked: bench.dealerStrong() }
        FormattedButton { objectName: "observerButton"; text: "observer"; size: 11; onClicked: bench.observer() }
        FormattedButton { objectName: "playerButton"; text: "player"; size: 11; onClicked: bench.player(seatIndexInput.text) }
        FormattedButton { objectName: "closeButton"; text: "Close TEST_TableChat"; size: 11; onClicked: bench.close() }
    }
}
