import QtQuick
import Felt
import FeltScreens

// A kind of satellite ticket.
SatelliteTicketScreenLayout {
    id: screen
    objectName: "SatelliteTicketView"
    logic: SatelliteTicketView {}
    readonly property SatelliteTicketView kind: logic

    SatelliteTicketSummaryLines { name: screen.kind.ticketName; description: screen.kind.ticketDescription }
    StandardDataField { objectName: "ticketIdField"; width: parent.width; size: 13; title: screen.tr("ID"); value: "#" + screen.kind.satelliteTicketID; valueBold: true }
    StandardDataField { objectName: "createdField"; width: parent.width; size: 13; title: screen.tr("TicketCreated"); value: screen.kind.dateCreatedString }
    StandardDataField { objectName: "expiresField"; width: parent.width; size: 13; title: screen.tr("TicketExpires"); value: screen.kind.expiresString }
    Item { width: 1; height: 6 }
    SatelliteTicketExchangeBadge { text: screen.kind.exchangeString; isExchangeable: screen.kind.isExchangeable }
}
