/*
 * Lists ticket kinds with their awarded numbers and turns a tapped row into a lobby event. The
 * pairs stored by setup() feed both rows() and rowTriggered(), so a row index in the view is also
 * an index into m_tickets.
 */
#include "view/dialog/tournament/SatelliteTicketsForPrizeScheduleDialog.h"

#include "events/LobbyEventDispatcher.h"
#include "view/helpers/PopupManager.h"

#include <QVariantMap>

namespace felt {

SatelliteTicketsForPrizeScheduleDialog::SatelliteTicketsForPrizeScheduleDialog(QObject* parent)
    : PopupLogic(parent)
{
}

QQuickItem* SatelliteTicketsForPrizeScheduleDialog::pop(const Tickets& ticketsList, qint32 roomTypeID, qint32 roomID)
{
    PopupManager* pm = PopupManager::instance();
    QQuickItem* item = pm->createItem(QStringLiteral("SatelliteTicketsForPrizeScheduleDialogView"));
    if (!item)
        return nullptr;
    auto* d = qobject_cast<SatelliteTicketsForPrizeScheduleDialog*>(item->property("logic").value<QObject*>());
    if (!d) {
        // The item is not yet in the pop-up layer at this point, so it has to be discarded here.
        item->deleteLater();
        return nullptr;
    }
    d->setup(ticketsList, roomTypeID, roomID);
    pm->addPopUp(item, true, true);
    return item;
}

void SatelliteTicketsForPrizeScheduleDialog::setup(const Tickets& ticketsList, qint32 roomTypeID_, qint32 roomID_)
{
    m_tickets = ticketsList;
    roomTypeID = roomTypeID_;
    roomID = roomID_;
    emit rowsChanged();
}

QVariantList SatelliteTicketsForPrizeScheduleDialog::rows() const
{
    QVariantList out;
    // The pair is ticket id first, number second: { 7, 3 } becomes satelliteTicketID "7" and
    // numberAwarded "3".
    for (const auto& t : m_tickets)
        out.append(QVariantMap{ { "satelliteTicketID", QString::number(t.first) },
            { "numberAwarded", QString::number(t.second) } });
    return out;
}

void SatelliteTicketsForPrizeScheduleDialog::rowTriggered(int row)
{
    // With two tickets only rows 0 and 1 pass; an empty list refuses every row.
    if (row < 0 || row >= m_tickets.size())
        return;
    // Copied first: closing disposes this object.
    const qint32 type = roomTypeID, room = roomID, ticket = m_tickets[row].first;
    removeView();
    LobbyEventDispatcher::dispatch_VIEW_SATELLITE_TICKET_VIEW(type, room, ticket);
}

} // namespace felt
