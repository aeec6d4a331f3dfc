/*
 * Keeps the cash-out requests of a room as shared models and turns them into rows when the view
 * asks. A subclass binds its reply event through bindRequests, which hands the reply's list to
 * fill(); fill() stores it and reports the count, and requests() builds the rows from what is
 * stored. PRCashoutHistory adds the event, the request and the tag for the player's own list.
 */
#include "view/privateRoom/cashout/PRCashoutHistory.h"

#include "Loc.h"
#include "events/LobbyEventDispatcher.h"
#include "events/responses/PrivateRoomMemberResponses.h"
#include "network/MessageDispatcher.h"
#include "network/ServerConnection.h"
#include "privateRoom/CashierRules.h"

namespace felt {

QVariantList CashoutListScreen::requests() const
{
    QVariantList out;
    for (const auto& r : m_list)
        out.append(CashierRules::cashoutRow(r.get()));
    return out;
}

QString CashoutListScreen::title() const { return LocArg(QStringLiteral("CashoutHistoryX"), { m_roomName }); }

// Replaces the list as a whole and drops null entries, so the count passed on is that of the rows
// shown: three entries with one null give 2.
void CashoutListScreen::fill(const QList<std::shared_ptr<PRCashoutHistoryModel>>& list)
{
    m_list.clear();
    for (const auto& r : list)
        if (r)
            m_list.append(r);
    listShown(m_list.size());
}

PRCashoutHistory::PRCashoutHistory(QObject* parent)
    : CashoutListScreen(parent)
{
}

PRCashoutHistory::~PRCashoutHistory() { dispose(); }

QString PRCashoutHistory::getTag(int roomTypeID, int roomID)
{
    return QStringLiteral("PRCashoutHistory roomTypeID: %1 roomID: %2").arg(roomTypeID).arg(roomID);
}

ScreenConfigPtr PRCashoutHistory::screenConfig(int roomTypeID, int roomID, const QString& roomName)
{
    return roomConfig(QStringLiteral("PRCashoutHistoryView"), getTag(roomTypeID, roomID), roomTypeID, roomID, roomName,
        QString(), -1);
}

void PRCashoutHistory::bindReplies()
{
    bindRequests<PrivateRooms_cashout_history_Response>(LobbyEventDispatcher::PRIVATE_ROOM_CASHOUT_HISTORY);
}

void PRCashoutHistory::sendRequest(ServerConnection* c)
{
    MessageDispatcher::privateRooms_cashout_history(c->nio, c->playerID, m_roomID);
}

} // namespace felt
