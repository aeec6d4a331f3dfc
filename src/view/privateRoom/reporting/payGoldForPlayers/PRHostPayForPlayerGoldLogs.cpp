/*
 * Lists the gold payments the host made for players in one room. sendRequest() asks for the whole
 * log, and the bound reply is turned into rows that replace those shown.
 */
#include "view/privateRoom/reporting/payGoldForPlayers/PRHostPayForPlayerGoldLogs.h"

#include "Loc.h"
#include "events/responses/PrivateRoomMemberResponses.h"
#include "network/MessageDispatcher.h"
#include "network/ServerConnection.h"
#include "privateRoom/ReportRows.h"

namespace felt {

QString PRHostPayForPlayerGoldLogs::getTag(int roomTypeID, int roomID)
{
    // The numbers fill the places in order: type 2 and room 57 give "roomTypeID: 2 roomID: 57", so
    // each room's log has its own tag.
    return QStringLiteral("PRHostPayForPlayerGoldLogs roomTypeID: %1 roomID: %2").arg(roomTypeID).arg(roomID);
}

ScreenConfigPtr PRHostPayForPlayerGoldLogs::screenConfig(int roomTypeID, int roomID)
{
    return makeConfig<PRHostPayForPlayerGoldLogs>(QStringLiteral("PRHostPayForPlayerGoldLogsView"),
        getTag(roomTypeID, roomID), getGroupName(roomTypeID), roomTypeID, roomID);
}

QString PRHostPayForPlayerGoldLogs::title() const { return Loc(QStringLiteral("PayGoldforPlayersLogs")); }

void PRHostPayForPlayerGoldLogs::bindReplies()
{
    using R = PRIVATE_ROOM_HOST_PAY_FOR_PLAYER_GOLD_VIEW_Response;
    // The rows are built inside the callback, so nothing of the reply is kept here after it
    // returns.
    bindRoomReply<R>(LobbyEventDispatcher::PRIVATE_ROOM_HOST_PAY_FOR_PLAYER_GOLD_VIEW,
        [this](const R& r) { setRows(rowsOf(r.list, ReportRows::goldLog)); });
}

void PRHostPayForPlayerGoldLogs::sendRequest(ServerConnection* c)
{
    MessageDispatcher::privateroom_host_pay_for_player_gold_log_viewAll(c->nio, c->playerID, roomTypeID(), roomID());
}

} // namespace felt
