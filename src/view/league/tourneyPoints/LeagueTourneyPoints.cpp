/*
 * Asks for the points one tournament gives in a league and lists them by placement. The
 * tournament's id is part of the tag, the request and the reply check, which keeps screens of the
 * same league apart.
 */
#include "view/league/tourneyPoints/LeagueTourneyPoints.h"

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

LeagueTourneyPoints::LeagueTourneyPoints(QObject* parent)
    : PanelListScreen(parent)
{
}

// The space between the numbers keeps league 12, tournament 5 apart from league 1, tournament 25.
QString LeagueTourneyPoints::getTag(int roomID, int tournamentID)
{
    return QStringLiteral("LeagueTourneyPoints ") + QString::number(roomID) + QLatin1Char(' ') + QString::number(tournamentID);
}

ScreenConfigPtr LeagueTourneyPoints::screenConfig(int roomID, int tournamentID)
{
    return makeConfig<LeagueTourneyPoints>(QStringLiteral("LeagueTourneyPointsView"), getTag(roomID, tournamentID),
        ScreenConfigGroupNames::LEAGUES, roomID, tournamentID);
}

QString LeagueTourneyPoints::title() const { return Loc(QStringLiteral("LeagueTournamentPoints")); }

void LeagueTourneyPoints::setup(int roomID, int tournamentID)
{
    // Stored before setRoom, so whatever that call sets off already sees this tournament's id.
    m_tournamentID = tournamentID;
    setRoom(GameConstants::ROOM_TYPE____LEAGUE, roomID);
}

void LeagueTourneyPoints::bindReplies()
{
    using R = LEAGUES_TOURNEY_POINTS_response;
    // The room alone is not enough: a reply for another tournament of this league would fill the
    // screen with the wrong points.
    bindReply<R>(
        LED::LEAGUES_TOURNEY_POINTS,
        [this](const R& r) { return isThisRoom(r.roomID) && r.tournamentID == m_tournamentID; },
        [this](const R& r) { lobbyEvent_LEAGUES_TOURNEY_POINTS(r); });
}

void LeagueTourneyPoints::sendRequest(ServerConnection* c)
{
    MessageDispatcher::leagues_getTourneyLeaguePoints(c->nio, c->playerID, roomID(), m_tournamentID);
}

void LeagueTourneyPoints::lobbyEvent_LEAGUES_TOURNEY_POINTS(const LEAGUES_TOURNEY_POINTS_response& r)
{
    QList<QStringList> rows;
    // knockoutPoints notifies through listChanged, so it is stored before the rows are set. A
    // reply without a model gives 0 and no rows.
    m_knockoutPoints = r.model ? r.model->knockoutPoints : 0;
    if (r.model)
        for (const auto& p : r.model->pointsPerPlacement)
            if (p)
                rows.append({ QString::number(p->placement), Utils::shownNumber(p->points) });
    setTextRows(rows);
}

} // namespace felt
