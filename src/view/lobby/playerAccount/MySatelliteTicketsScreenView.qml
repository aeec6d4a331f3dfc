import QtQuick
import QtQuick.Controls.Basic
import Felt
import FeltScreens

// The satellite tickets the player owns.
ScreenBase {
    id: screen
    objectName: "MySatelliteTicketsScreen"
    logic: MySatelliteTicketsScreen {}
    readonly property MySatelliteTicketsScreen tickets: logic
    focus: true
    Keys.onBackPressed: tickets.backPressed()
    Keys.onEscapePressed: tickets.backPressed()
    Keys.onMenuPressed: tickets.menuPressed()

    ScreenHeader {
        id: header
        title: screen.tr("YourSatelliteTickets")
        hasScheduledUpdate: false
        hasRefresh: true
        onRefreshClicked: tickets.load()
        onCloseClicked: tickets.close()
    }

    ListColumn {
        id: ticketsGroup
        objectName: "ticketsGroup"
        anchors.top: header.bottom
        visible: tickets.currentStateVesk === "ticketsGroup"
        SatelliteTicketPlayerWithParentTicketModel_ItemRenderer_LYTA {
            id: headings
            objectName: "headings"
            isHeading: true
            width: parent.width; height: 30
            ticketIDText: screen.tr("TicketID"); nameText: screen.tr("TicketName")
            exchangeableText: screen.tr("TicketExchangeable"); createdText: screen.tr("TicketReceived")
            expiresText: screen.tr("TicketExpires")
        }
        ListView {
            id: ticketsListCmp
            objectName: "ticketsListCmp"
            anchors.top: headings.bottom; anchors.bottom: parent.bottom
            width: parent.width
            clip: true
            model: tickets.ticketsList
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}
            delegate: SatelliteTicketPlayerWithParentTicketModel_ItemRenderer_LYTA {
                required property int index
                required property var model
                objectName: "ticketRow"
                width: ticketsListCmp.width; height: 44
                ticketIDText: model.ticketID; nameText: model.name; exchangeableText: model.exchangeable
                createdText: model.created; expiresText: model.expires; isUsed: model.isUsed
                onTriggered: { ticketsListCmp.currentIndex = index; tickets.triggered(index) }
            }
        }
    }

    LoadingUI {
        objectName: "loading"
        anchors.top: header.bottom; anchors.bottom: parent.bottom
        width: parent.width
        visible: tickets.currentStateVesk === "loading"
    }
}
