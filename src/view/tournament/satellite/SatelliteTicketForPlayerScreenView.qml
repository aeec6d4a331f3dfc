import QtQuick
import Felt
import FeltScreens

// A satellite ticket the player holds, with its exchange.
SatelliteTicketScreenLayout {
    id: screen
    objectName: "SatelliteTicketForPlayerView"
    logic: SatelliteTicketForPlayerView {}
    readonly property SatelliteTicketForPlayerView held: logic

    SatelliteTicketSummaryLines { name: screen.held.ticketName; description: screen.held.ticketDescription }
    StandardDataField { objectName: "ticketIdField"; width: parent.width; size: 13; title: screen.tr("ID"); value: "#" + screen.held.playerTicketID + "  (" + screen.held.satelliteTicketID + ")"; valueBold: true }
    StandardDataField { objectName: "receivedField"; width: parent.width; size: 13; title: screen.tr("TicketReceived"); value: screen.held.dateCreatedString }
    StandardDataField { objectName: "usedField"; width: parent.width; size: 13; title: screen.tr("TicketUsed"); value: screen.held.dateUsedString }
    StandardDataField { objectName: "expiresField"; width: parent.width; size: 13; title: screen.tr("TicketExpires"); value: screen.held.expiresString }
    Item { width: 1; height: 6 }
    SatelliteTicketExchangeBadge { text: screen.held.exchangeString; isExchangeable: screen.held.isExchangeable }
    Item { width: 1; height: 8 }
    FormattedButton {
        objectName: "exchangeButton"
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width
        // The server refuses a used, expired or not exchangeable ticket anyway.
        visible: screen.held.isExchangeable
        text: screen.tr("ExchangeTicket")
        onClicked: screen.held.exchangeButton()
    }
}
