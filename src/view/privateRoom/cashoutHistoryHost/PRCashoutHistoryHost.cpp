/*
 * Runs the host's pages for cash-out requests: tapping a row keeps that request and turns to its
 * page, and a decision made there goes to the server under the loading look. The answer for this
 * room loads the list again, so the outcome shown comes from the server and not from a local edit.
 * The page and the decision both read the one selected request, which is held apart from the list.
 */
#include "view/privateRoom/cashoutHistoryHost/PRCashoutHistoryHost.h"

#include "events/LobbyEventDispatcher.h"
#include "events/responses/PrivateRoomMemberResponses.h"
#include "network/MessageDispatcher.h"
#include "network/ServerConnection.h"
#include "privateRoom/CashierRules.h"
#include "util/Utils.h"
#include "view/helpers/network/NetworkHelper.h"

namespace felt {

PRCashoutHistoryHost::PRCashoutHistoryHost(QObject* parent)
    : CashoutListScreen(parent)
{
}

PRCashoutHistoryHost::~PRCashoutHistoryHost() { dispose(); }

QString PRCashoutHistoryHost::getTag(int roomTypeID, int roomID)
{
    return QStringLiteral("PRCashoutHistoryHost roomTypeID: %1 roomID: %2").arg(roomTypeID).arg(roomID);
}

ScreenConfigPtr PRCashoutHistoryHost::screenConfig(int roomTypeID, int roomID, const QString& roomName)
{
    return roomConfig(QStringLiteral("PRCashoutHistoryHostView"), getTag(roomTypeID, roomID), roomTypeID, roomID,
        roomName, QString(), -1);
}

void PRCashoutHistoryHost::bindReplies()
{
    bindRequests<PrivateRooms_cashout_history_host_Response>(LobbyEventDispatcher::PRIVATE_ROOM_CASHOUT_HISTORY_HOST);
    // The decided request shows in its new state in the reloaded list.
    listen<PrivateRooms_cashout_approve_deny_Response>(LobbyEventDispatcher::PRIVATE_ROOM_CASHOUT_APPROVE_DENY,
        [this](const PrivateRooms_cashout_approve_deny_Response& r) {
            if (isThisRoom(r.roomID))
                load();
        });
}

void PRCashoutHistoryHost::sendRequest(ServerConnection* c)
{
    MessageDispatcher::privateRooms_cashout_history_host(c->nio, c->playerID, m_roomID);
}

void PRCashoutHistoryHost::rowTapped(int row)
{
    if (row < 0 || row >= m_list.size())
        return;
    // The shared pointer keeps the request alive when a reload clears m_list. The signal goes out
    // before the state changes, so the page opens with the new request's values.
    m_selected = m_list[row];
    emit selectedChanged();
    setCurrentStateVesk(QStringLiteral("state2"));
}

void PRCashoutHistoryHost::backToList() { setCurrentStateVesk(QStringLiteral("state1")); }

// With nothing selected the keys below are still present, with empty texts and an amount of 0.0,
// so the view can read them without a check.
QVariantMap PRCashoutHistoryHost::selectedModel() const
{
    QVariantMap m = CashierRules::cashoutRow(m_selected.get());
    const PRCashoutHistoryModel* r = m_selected.get();
    m.insert(QStringLiteral("id"), r ? QString::number(r->id) : QString());
    m.insert(QStringLiteral("playerID"), r ? QString::number(r->playerID) : QString());
    m.insert(QStringLiteral("amountValue"), r ? r->amount : 0.0);
    m.insert(QStringLiteral("stateText"), r ? r->state : QString());
    m.insert(QStringLiteral("stateDate"), r ? r->stateDate : QString());
    return m;
}

void PRCashoutHistoryHost::decide(bool approve)
{
    // Only from the request's page, once, and only while the request is open.
    if (!m_selected || !m_selected->actionsAllowed || currentStateVesk() != QLatin1String("state2"))
        return;
    // Looked up before the state changes: without a connection the request's page stays as it is,
    // instead of waiting for an answer to a command that was not sent.
    ServerConnection* c = NetworkHelper::loggedInConnection();
    if (!c)
        return;
    // Leaving state2 is also what makes a second tap fail the check above.
    setCurrentStateVesk(QStringLiteral("loading"));
    MessageDispatcher::privateRooms_cashout_approve_deny(
        c->nio, c->playerID, m_selected->roomID, m_selected->id, approve);
}

} // namespace felt
