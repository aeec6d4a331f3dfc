// League leaderboards, points, seasons, results, the pot and its payout list.

#include "constants/Move.h"
#include "events/LobbyEventDispatcher.h"
#include "events/responses/LeagueResponses.h"
#include "network/Worker.h"
#include "network/decode/RecordReading.h"

namespace felt {

namespace {

using decode::listOf;
using decode::make;
using LED = LobbyEventDispatcher;

// A league id, then a list of T.
template <class R, class T> std::shared_ptr<R> roomList(WireReader& in)
{
    // R needs a roomID and a list that can take listOf<T>. The id must be read before the list, as
    // that is the order on the wire.
    auto r = make<R>();
    r->roomID = in.readInt();
    r->list = listOf<T>(in);
    return r;
}

// The two type arguments fix the decoding: the first is the response handed to listeners, the
// second the row type that listOf parses. A wrong row type would misread the bytes from the first
// row on.
void generalLeaderboard(Worker&, WireReader& in)
{
    LED::dispatch_LEAGUES_GENERAL_LEADERBOARD(
        roomList<LEAGUES_GENERAL_LEADERBOARD_response, LeagueLeaderboard_GeneralModel>(in));
}

void ringGameLeaderboard(Worker&, WireReader& in)
{
    LED::dispatch_LEAGUES_RINGGAME_LEADERBOARD(
        roomList<LEAGUES_RINGGAME_LEADERBOARD_response, LeagueLeaderboard_RingGameModel>(in));
}

void manuallyAddedPoints(Worker&, WireReader& in)
{
    LED::dispatch_LEAGUES_MANUALLY_ADDED_POINTS(
        roomList<LEAGUES_MANUALLY_ADDED_POINTS_response, LeagueManuallyAddedPointsModel>(in));
}

// Doesn't use roomList, because a tournament id follows the league id and a single model follows
// that, not a list.
void tourneyLeaguePoints(Worker&, WireReader& in)
{
    auto r = make<LEAGUES_TOURNEY_POINTS_response>();
    r->roomID = in.readInt();
    r->tournamentID = in.readInt();
    r->model = LeaguePointsModel::parse(in);
    LED::dispatch_LEAGUES_TOURNEY_POINTS(r);
}

// The payload is one integer, handed to the event without a response object.
void renewPayForSuccess(Worker&, WireReader& in)
{
    LED::dispatch_LEAGUES_RENEW_PAY_FOR_SUCCESS(in.readInt());
}

void leaguesForSeason(Worker&, WireReader& in)
{
    LED::dispatch_LEAGUES_GET_LEAGUES_FOR_SEASON(
        roomList<LEAGUES_GET_LEAGUES_FOR_SEASON_response, PrivateRoomModel>(in));
}

// The one league message whose room event takes its room type from the wire.
void leaguePotUpdate(Worker&, WireReader& in)
{
    // Read into locals first: as arguments of the dispatch call, the three reads could run in any
    // order.
    const qint32 roomTypeID = in.readInt();
    const qint32 roomID = in.readInt();
    const double pot = in.readUnsignedMoney();
    LED::dispatch_LEAGUE_POT_UPDATE(roomTypeID, roomID, pot);
}

void results(Worker&, WireReader& in)
{
    // The response is kept in a local because the event needs the room id as an argument of its
    // own beside the response that holds it.
    auto r = roomList<LeagueResultsResponse, LeaguePayoutModel>(in);
    LED::dispatch_LEAGUE_RESULTS(r->roomID, r);
}

// The payout query and update leave the whole layout to the parse function of their response type,
// so a change to those fields belongs there.
void leaguePayoutQuery(Worker&, WireReader& in)
{
    LED::dispatch_PRIVATE_ROOM_LEAGUE_PAYOUT_QUERY(PrivateRoom_leaguePayout_query_Response::parse(in));
}

void leaguePayoutUpdate(Worker&, WireReader& in)
{
    LED::dispatch_PRIVATE_ROOM_LEAGUE_UPDATE(PrivateRoom_leaguePayout_update_Response::parse(in));
}

} // namespace

// In each row the third argument is the event that the handler raises. Change both together when a
// handler starts to dispatch another one.
void registerWorkerFamily_League(Worker::HandlerTable& t)
{
    t.add(Move::s_leagues_getGeneralLeaderboard, generalLeaderboard, LED::LEAGUES_GENERAL_LEADERBOARD);
    t.add(Move::s_leagues_getRingGameLeaderboard, ringGameLeaderboard, LED::LEAGUES_RINGGAME_LEADERBOARD);
    t.add(Move::s_leagues_getLeagueManuallyAddedPoints, manuallyAddedPoints, LED::LEAGUES_MANUALLY_ADDED_POINTS);
    t.add(Move::s_leagues_getTourneyLeaguePoints, tourneyLeaguePoints, LED::LEAGUES_TOURNEY_POINTS);
    t.add(Move::s_leagues_renewPayFor_success, renewPayForSuccess, LED::LEAGUES_RENEW_PAY_FOR_SUCCESS);
    t.add(Move::s_leagues_getLeaguesForSeason, leaguesForSeason, LED::LEAGUES_GET_LEAGUES_FOR_SEASON);
    t.add(Move::s_leagues_leaguePot_update, leaguePotUpdate, LED::LEAGUE_POT_UPDATE);
    t.add(Move::s_leagues_getResults, results, LED::LEAGUE_RESULTS);
    t.add(Move::s_privateRoom_leaguePayout_query, leaguePayoutQuery, LED::PRIVATE_ROOM_LEAGUE_PAYOUT_QUERY);
    t.add(Move::s_privateRoom_leaguePayout_update, leaguePayoutUpdate, LED::PRIVATE_ROOM_LEAGUE_UPDATE);
}

} // namespace felt
