/*
 * Asks for a league's results and lists them in the order received. setup registers a room
 * listener that the screen holds until dispose, and the reply handler turns each result into one
 * text row.
 */
#include "view/league/results/LeagueResults.h"

#include "util/Utils.h"

#include "Loc.h"
#include "constants/GameConstants.h"
#include "events/LobbyEventDispatcher.h"
#include "events/responses/LeagueResponses.h"
#include "network/MessageDispatcher.h"
#include "network/ServerConnection.h"
#include "view/helpers/screenManager/ScreenManager.h"

namespace felt {

using LED = LobbyEventDispatcher;

LeagueResults::LeagueResults(QObject* parent)
    : PanelListScreen(parent)
{
}

// Gives back the registration if the screen is destroyed without an earlier dispose.
LeagueResults::~LeagueResults() { dispose(); }

QString LeagueResults::getTag(int roomID) { return QStringLiteral("LeagueResults: roomID: ") + QString::number(roomID); }

ScreenConfigPtr LeagueResults::screenConfig(int roomID)
{
    return makeConfig<LeagueResults>(
        QStringLiteral("LeagueResultsView"), getTag(roomID), ScreenConfigGroupNames::LEAGUES, roomID);
}

QString LeagueResults::title() const { return Loc(QStringLiteral("LeagueResults")); }

void LeagueResults::setup(int roomID)
{
    // A repeated setup keeps the registration it has instead of adding a second one.
    if (!roomSpecificListener)
        roomSpecificListener = LED::addRoomSpecificListener(this, GameConstants::ROOM_TYPE____LEAGUE, roomID);
    setRoom(GameConstants::ROOM_TYPE____LEAGUE, roomID);
}

void LeagueResults::bindReplies()
{
    bindRoomReply<LeagueResultsResponse>(
        LED::LEAGUE_RESULTS, [this](const LeagueResultsResponse& r) { lobbyEvent_LEAGUE_RESULTS(r); });
}

void LeagueResults::sendRequest(ServerConnection* c) { MessageDispatcher::leagues_getResults(c->nio, c->playerID, roomID()); }

void LeagueResults::dispose()
{
    if (roomSpecificListener)
        LED::removeRoomSpecificListener(roomSpecificListener);
    // Emptied after removal, so a second dispose, such as the destructor's, finds nothing to
    // remove.
    roomSpecificListener.reset();
    PanelListScreen::dispose();
}

void LeagueResults::lobbyEvent_LEAGUE_RESULTS(const LeagueResultsResponse& r)
{
    QList<QStringList> rows;
    for (const auto& m : r.list)
        if (m)
            rows.append({ m->placementString, m->nickname, Utils::shownNumber(m->points), m->amountWonString });
    setTextRows(rows);
}

} // namespace felt
