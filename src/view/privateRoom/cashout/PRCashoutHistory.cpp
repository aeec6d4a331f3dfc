#include "view/privateRoom/cashout/PRCashoutHistory.h"

#include "Loc.h"
#include "events/LobbyEventDispatcher.h"
#include "events/responses/PrivateRoomMemberResponses.h"
#include "network/MessageDispatcher.h"
#include "network/ServerConnection.h"
#include "privateRoom/CashierRules.h"
#include "view/helpers/network/NetworkHelper.h"

namespace felt {

void CashoutListScreen::creationComplete()
{
    RoomIdentityScreen::creationComplete();
    load();
}

QVariantList CashoutListScreen::requests() const
{
    QVariantList out;
    for (const auto& r : m_list)
        out.append(CashierRules::cashoutRow(r.get()));
    return out;
}

QString CashoutListScreen::title() const { return LocArg(QStringLiteral("CashoutHistoryX"), { m_roomName }); }

void CashoutListScreen::fill(const QList<std::shared_ptr<PRCashoutHistoryModel>>& list)
{
    m_list.clear();
    for (const auto& r : list)
        if (r)
            m_list.append(r);
    m_isNoRecords = m_list.isEmpty();
    emit listChanged();
    setCurrentStateVesk(QStringLiteral("state1"));
}

void CashoutListScreen::setNoRecords(bool on)
{
    if (on == m_isNoRecords)
        return;
    m_isNoRecords = on;
    emit listChanged();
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

void PRCashoutHistory::initialize()
{
    listenOnBuses();
    bindTyped<std::shared_ptr<PrivateRooms_cashout_history_Response>>(LobbyEventDispatcher::PRIVATE_ROOM_CASHOUT_HISTORY,
        [this](const std::shared_ptr<PrivateRooms_cashout_history_Response>& r) {
            if (r && r->roomID == m_roomID)
                fill(r->cashouts);
        });
}

void PRCashoutHistory::load()
{
    setNoRecords(false);
    setCurrentStateVesk(QStringLiteral("loading"));
    if (ServerConnection* c = NetworkHelper::loggedInConnection())
        MessageDispatcher::privateRooms_cashout_history(c->nio, c->playerID, m_roomID);
}

} // namespace felt
