/*
 * Shows the chip transfers of one room member. The reply does not name the member at its head, so
 * the filter in bindReplies() judges ownership by the transfers themselves and, for an empty list,
 * by whether a request is open. sendRequest() sets m_asked and an accepted reply clears it.
 */
#include "view/privateRoom/reporting/playerCashierHistory/PRReporting_ViewPlayerCashierHistory.h"

#include "Loc.h"
#include "events/responses/PrivateRoomReportingResponses.h"
#include "network/MessageDispatcher.h"
#include "network/ServerConnection.h"
#include "privateRoom/ReportRows.h"

#include <algorithm>

namespace felt {

QString PRReporting_ViewPlayerCashierHistory::getTag(int roomTypeID, int roomID, int playerIDForResults)
{
    return QStringLiteral("PRReporting_ViewPlayerCashierHistory roomTypeID: %1 roomID: %2 playerIDForResults: %3")
        .arg(roomTypeID)
        .arg(roomID)
        .arg(playerIDForResults);
}

ScreenConfigPtr PRReporting_ViewPlayerCashierHistory::screenConfig(
    const QString& roomName, int roomTypeID, int roomID, int playerIDForResults, const QString& nickname)
{
    return makeConfig<PRReporting_ViewPlayerCashierHistory>(QStringLiteral("PRReporting_ViewPlayerCashierHistoryView"),
        getTag(roomTypeID, roomID, playerIDForResults), getGroupName(roomTypeID), roomName, roomTypeID, roomID,
        playerIDForResults, nickname);
}

QString PRReporting_ViewPlayerCashierHistory::title() const
{
    return LocArg(QStringLiteral("PlayerCashierHistoryX"), { m_nickname });
}

void PRReporting_ViewPlayerCashierHistory::setup(
    const QString& roomName, int roomTypeID, int roomID, int playerIDForResults, const QString& nickname)
{
    // Member and nickname are stored before setRoom(), since the tag, the title and the request
    // are all built from them.
    m_roomName = roomName;
    m_playerID = playerIDForResults;
    m_nickname = nickname;
    setRoom(roomTypeID, roomID);
}

void PRReporting_ViewPlayerCashierHistory::bindReplies()
{
    using R = PRIVATE_ROOM_REPORTING____PLAYER_CASHIER_HISTORY_response;
    bindReply<R>(
        LobbyEventDispatcher::PRIVATE_ROOM_REPORTING____PLAYER_CASHIER_HISTORY,
        [this](const R& r) {
            if (!isThisRoom(r.roomID))
                return false;
            // Another member's transfers are that member's screen's.
            const bool mine = std::all_of(r.list.cbegin(), r.list.cend(),
                [this](const auto& t) { return !t || t->playerID == m_playerID; });
            // With a request open, an empty list is accepted and shows no transfers; a second
            // empty one is then refused because m_asked is false again. A list with entries for
            // this member is taken either way.
            return mine && (m_asked || !r.list.isEmpty());
        },
        [this](const R& r) {
            m_asked = false;
            setRows(rowsOf(r.list, ReportRows::transfer));
        });
}

void PRReporting_ViewPlayerCashierHistory::sendRequest(ServerConnection* c)
{
    // Set before the message goes out, so the flag is already up whenever the answer arrives.
    m_asked = true;
    MessageDispatcher::privateRooms_reporting_playerCashierHistory(
        c->nio, c->playerID, roomTypeID(), roomID(), m_playerID);
}

} // namespace felt
