/*
 * Turns three kinds of admin reply from the wire into response objects and hands them to the
 * lobby's event dispatcher. A handler receives the reader, fills a fresh shared response field by
 * field, and dispatches it once the last field is read. Reads must stay in wire order, because
 * each one advances the same reader. The worker argument goes unused, and the handlers are
 * reachable through the table filled at the end.
 */
#include "constants/Move.h"
#include "events/LobbyEventDispatcher.h"
#include "events/responses/AdminCancelTournamentResponse.h"
#include "events/responses/AdminConnectedPlayersListResponse.h"
#include "events/responses/AdminIsTourneyOnGameServerResponse.h"
#include "network/Worker.h"

namespace felt {

namespace {

// Smallest wire size of one player row: seven int32/bool fields, two empty texts, one double.
constexpr qsizetype PLAYER_ROW_MIN = 7 * 4 + 2 * 4 + 8;

// The three totals come before the rows and are stored as sent; nothing here compares them with
// the number of rows read.
void connectedPlayersList(Worker&, WireReader& in)
{
    auto r = std::make_shared<AdminConnectedPlayersListResponse>();
    r->totalNumPlayers = in.readInt();
    r->limit1 = in.readInt();
    r->limit2 = in.readInt();
    // The minimum passed here is 28 + 8 + 8 = 44 bytes, so it must change whenever a field is
    // added to or removed from the row below.
    r->list = in.readList(PLAYER_ROW_MIN, [](WireReader& in) {
        auto p = std::make_shared<ConnectedPlayersListModel>();
        p->playerID = in.readInt();
        p->username = in.readString(TextKind::Name);
        p->nickname = in.readString(TextKind::Name);
        p->role = in.readInt();
        p->isSocketChannelGood = in.readBool();
        p->ringGameTables = in.readInt();
        p->fastPokRingGameTables = in.readInt();
        p->sitnGoes = in.readInt();
        p->tournaments = in.readInt();
        p->sessionLength = in.readDouble();
        return p;
    });
    LobbyEventDispatcher::dispatch_ADMIN_CONNECTED_PLAYERS_LIST(r);
}

void isTourneyOnGameServer(Worker&, WireReader& in)
{
    auto r = std::make_shared<AdminIsTourneyOnGameServerResponse>();
    r->tournamentID = in.readInt();
    r->isTournamentOnGameServer = in.readBool();
    LobbyEventDispatcher::dispatch_ADMIN_IS_TOURNEY_ON_GAME_SERVER(r);
}

void cancelTourney(Worker&, WireReader& in)
{
    auto r = std::make_shared<AdminCancelTournamentResponse>();
    r->tournamentID = in.readInt();
    r->message = in.readString(TextKind::Message);
    r->isCancelledSuccess = in.readBool();
    LobbyEventDispatcher::dispatch_ADMIN_CANCEL_TOURNAMENT_RESPONSE(r);
}

} // namespace

void registerWorkerFamily_Admin(Worker::HandlerTable& t)
{
    t.add(Move::s_admin_connectedPlayersList, connectedPlayersList);
    t.add(Move::s_admin_isTourneyOnGameServer, isTourneyOnGameServer);
    t.add(Move::s_admin_cancelTourney, cancelTourney);
}

} // namespace felt
