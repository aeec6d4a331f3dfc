/*
 * Fetches a room's rake report and turns each reply into list rows through ReportRows::rake. It
 * keeps no records of its own, as its rows lead to no other screen.
 */
#include "view/privateRoom/reporting/rakeDetail/PRReporting_ViewRakeDetail.h"

#include "Loc.h"
#include "events/responses/PrivateRoomReportingResponses.h"
#include "network/MessageDispatcher.h"
#include "network/ServerConnection.h"
#include "privateRoom/ReportRows.h"

namespace felt {

// Made from the room alone, so the same room always gives the same tag. tag() rebuilds it from the
// stored ids and must match what screenConfig registered.
QString PRReporting_ViewRakeDetail::getTag(int roomTypeID, int roomID)
{
    return QStringLiteral("PRReporting_ViewRake roomTypeID: %1 roomID: %2").arg(roomTypeID).arg(roomID);
}

ScreenConfigPtr PRReporting_ViewRakeDetail::screenConfig(int roomTypeID, int roomID)
{
    return makeConfig<PRReporting_ViewRakeDetail>(QStringLiteral("PRReporting_ViewRakeDetailView"),
        getTag(roomTypeID, roomID), getGroupName(roomTypeID), roomTypeID, roomID);
}

QString PRReporting_ViewRakeDetail::title() const { return Loc(QStringLiteral("RakeDetailGame")); }

void PRReporting_ViewRakeDetail::bindReplies()
{
    using R = PRIVATE_ROOM_REPORTING____VIEW_RAKE_DETAIL_response;
    // The rows are rebuilt in full from each reply, so nothing from an earlier one is carried
    // over.
    bindRoomReply<R>(LobbyEventDispatcher::PRIVATE_ROOM_REPORTING____VIEW_RAKE_DETAIL,
        [this](const R& r) { setRows(rowsOf(r.list, ReportRows::rake)); });
}

void PRReporting_ViewRakeDetail::sendRequest(ServerConnection* c)
{
    MessageDispatcher::privateRooms_reporting_viewRakeDetail(c->nio, c->playerID, roomTypeID(), roomID());
}

} // namespace felt
