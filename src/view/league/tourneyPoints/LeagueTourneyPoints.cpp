#include "view/league/tourneyPoints/LeagueTourneyPoints.h"

#include "Loc.h"
#include "events/LobbyEventDispatcher.h"
#include "events/responses/LeagueResponses.h"
#include "network/MessageDispatcher.h"
#include "network/ServerConnection.h"
#include "view/helpers/screenManager/ScreenManager.h"

namespace felt {

using LED = LobbyEventDispatcher;

LeagueTourneyPoints::LeagueTourneyPoints(QObject* parent)
    : LeagueScreen(parent)
{
    bindTyped<std::shared_ptr<LEAGUES_TOURNEY_POINTS_response>>(LED::LEAGUES_TOURNEY_POINTS, [this](auto r) {
        if (r)
            lobbyEvent_LEAGUES_TOURNEY_POINTS(*r);
    });
}

QString LeagueTourneyPoints::getTag(int roomID, int tournamentID)
{
    return QStringLiteral("LeagueTourneyPoints ") + QString::number(roomID) + QLatin1Char(' ') + QString::number(tournamentID);
}

ScreenConfigPtr LeagueTourneyPoints::screenConfig(int roomID, int tournamentID)
{
    return std::make_shared<ScreenConfig>(QStringLiteral("LeagueTourneyPointsView"), getTag(roomID, tournamentID),
        ScreenConfigGroupNames::LEAGUES, true, [=](QQuickItem* item) {
            if (auto* s = qobject_cast<LeagueTourneyPoints*>(ScreenManager::logicOf(item)))
                s->setup(roomID, tournamentID);
        });
}

QString LeagueTourneyPoints::title() const { return Loc(QStringLiteral("LeagueTournamentPoints")); }

void LeagueTourneyPoints::setup(int roomID, int tournamentID)
{
    setLeague(roomID);
    m_tournamentID = tournamentID;
    emit setupChanged();
}

void LeagueTourneyPoints::send(ServerConnection* c)
{
    MessageDispatcher::leagues_getTourneyLeaguePoints(c->nio, c->playerID, roomID(), m_tournamentID);
}

void LeagueTourneyPoints::lobbyEvent_LEAGUES_TOURNEY_POINTS(const LEAGUES_TOURNEY_POINTS_response& r)
{
    if (r.roomID != roomID() || r.tournamentID != m_tournamentID)
        return;
    QList<QStringList> rows;
    m_knockoutPoints = r.model ? r.model->knockoutPoints : 0;
    if (r.model)
        for (const auto& p : r.model->pointsPerPlacement)
            if (p)
                rows.append({ QString::number(p->placement), QString::number(p->points) });
    showRows(rows);
}

} // namespace felt
