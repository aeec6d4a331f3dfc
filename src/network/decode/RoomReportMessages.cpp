// A room host's reports.

#include "bbj/BBJResultModel.h"
#include "constants/Move.h"
#include "events/LobbyEventDispatcher.h"
#include "events/responses/PrivateRoomReportingResponses.h"
#include "models/TourneyDetailResultsModel.h"
#include "network/Worker.h"
#include "network/decode/RecordReading.h"
#include "privateRoom/RakeDetailPlayerModel.h"

namespace felt {

namespace {

using decode::listOf;
using decode::make;
using LED = LobbyEventDispatcher;

// Room type and id, then a list of T in wire order.
template <class R, class T> std::shared_ptr<R> roomRows(WireReader& in)
{
    // The reads must stay in this order, because each one moves the shared reader on: two ints for
    // the room, then the rows. R needs a roomTypeID, a roomID and a list that can take what
    // listOf<T> returns.
    auto r = make<R>();
    r->roomTypeID = in.readInt();
    r->roomID = in.readInt();
    r->list = listOf<T>(in);
    return r;
}

// Reads the room ids itself instead of going through roomRows, because a single model follows them
// here, not a list of rows.
void reporting(Worker&, WireReader& in)
{
    auto r = make<PRIVATE_ROOM_REPORTING_response>();
    r->roomTypeID = in.readInt();
    r->roomID = in.readInt();
    r->model = PrivateRoomReportingModel::parse(in);
    LED::dispatch_PRIVATE_ROOM_REPORTING(r);
}

void rakeDetail(Worker&, WireReader& in)
{
    LED::dispatch_PRIVATE_ROOM_REPORTING____VIEW_RAKE_DETAIL(
        roomRows<PRIVATE_ROOM_REPORTING____VIEW_RAKE_DETAIL_response, RakeDayLogModel>(in));
}

void playersStats(Worker&, WireReader& in)
{
    LED::dispatch_PRIVATE_ROOM_REPORTING____PLAYER_STATS(
        roomRows<PRIVATE_ROOM_REPORTING____PLAYER_STATS_response, PlayerStatsModel>(in));
}

void playerCashierHistory(Worker&, WireReader& in)
{
    LED::dispatch_PRIVATE_ROOM_REPORTING____PLAYER_CASHIER_HISTORY(
        roomRows<PRIVATE_ROOM_REPORTING____PLAYER_CASHIER_HISTORY_response, PlayerFundsTransferModel>(in));
}

// Nothing is read before parse, unlike in the list handlers above, so the model takes the message
// from its first field, room ids included if there are any. tourneyResults and bbjResult work the
// same way.
void rakePlayerDetail(Worker&, WireReader& in)
{
    LED::dispatch_PRIVATE_ROOM_REPORTING____VIEW_RAKE_PLAYER_DETAIL(RakeDetailPlayerModel::parse(in));
}

void tourneyResults(Worker&, WireReader& in)
{
    LED::dispatch_PRIVATE_ROOM_REPORTING____VIEW_TOURNEY_RESULTS(TourneyDetailResultsModel::parse(in));
}

void bbjResult(Worker&, WireReader& in)
{
    LED::dispatch_PRIVATE_ROOM_REPORTING____VIEW_BBJ_RESULTS(BBJResultModel::parse(in));
}

} // namespace

// Ties each move to its handler and passes the id of the event that handler dispatches. The two
// have to agree: when a move is pointed at another handler, change the id on the same line too,
// since nothing in these calls derives one from the other.
void registerWorkerFamily_RoomReport(Worker::HandlerTable& t)
{
    t.add(Move::s_privateRoom_reporting, reporting, LED::PRIVATE_ROOM_REPORTING);
    t.add(Move::s_privateRooms_reporting_viewRakeDetail, rakeDetail, LED::PRIVATE_ROOM_REPORTING____VIEW_RAKE_DETAIL);
    t.add(Move::s_privateRooms_reporting_playersStats, playersStats, LED::PRIVATE_ROOM_REPORTING____PLAYER_STATS);
    t.add(Move::s_privateRooms_reporting_playerCashierHistory, playerCashierHistory, LED::PRIVATE_ROOM_REPORTING____PLAYER_CASHIER_HISTORY);
    t.add(Move::s_privateRooms_reporting_viewRakePlayerDetail, rakePlayerDetail, LED::PRIVATE_ROOM_REPORTING____VIEW_RAKE_PLAYER_DETAIL);
    t.add(Move::s_privateRooms_reporting_viewTourneyResults, tourneyResults, LED::PRIVATE_ROOM_REPORTING____VIEW_TOURNEY_RESULTS);
    t.add(Move::s_privateRooms_reporting_viewBBJ2, bbjResult, LED::PRIVATE_ROOM_REPORTING____VIEW_BBJ_RESULTS);
}

} // namespace felt
