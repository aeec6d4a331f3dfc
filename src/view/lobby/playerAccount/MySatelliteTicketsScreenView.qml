import QtQuick
import QtQuick.Controls.Basic
import Felt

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

    Rectangle {
        id: header
        width: parent.width; height: 52
        color: "#0A1F17"
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 2; color: Theme.yellow }
        MenuControlView { id: menu; x: 4; height: parent.height }
        LabelHelper {
            objectName: "titleLabel"
            anchors.left: menu.right; anchors.right: refresh.left
            anchors.verticalCenter: parent.verticalCenter
            text: screen.tr("YourSatelliteTickets"); size: 18; bold: true; color: "white"; elide: Text.ElideRight
        }
        RefreshIcon { id: refresh; objectName: "refreshIcon"; anchors.right: closeX.left; width: 44; height: parent.height
            Accessible.name: screen.tr("Refresh"); onTriggered: tickets.load() }
        CloseXIcon { id: closeX; objectName: "closeIcon"; anchors.right: parent.right; width: 48; height: parent.height
            Accessible.name: screen.tr("Close"); onTriggered: tickets.close() }
    }

    Item {
        id: ticketsGroup
        objectName: "ticketsGroup"
        anchors.top: header.bottom; anchors.bottom: parent.bottom
        width: parent.width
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
