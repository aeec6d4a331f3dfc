#include "view/league/results/LeagueResults.h"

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
    : LeagueScreen(parent)
{
    bindTyped<std::shared_ptr<LeagueResultsResponse>>(LED::LEAGUE_RESULTS, [this](auto r) {
        if (r)
            lobbyEvent_LEAGUE_RESULTS(*r);
    });
}

LeagueResults::~LeagueResults() { dispose(); }

QString LeagueResults::getTag(int roomID) { return QStringLiteral("LeagueResults: roomID: ") + QString::number(roomID); }

ScreenConfigPtr LeagueResults::screenConfig(int roomID)
{
    return std::make_shared<ScreenConfig>(QStringLiteral("LeagueResultsView"), getTag(roomID),
        ScreenConfigGroupNames::LEAGUES, true, [=](QQuickItem* item) {
            if (auto* s = qobject_cast<LeagueResults*>(ScreenManager::logicOf(item)))
                s->setup(roomID);
        });
}

QString LeagueResults::title() const { return Loc(QStringLiteral("LeagueResults")); }

void LeagueResults::setup(int roomID)
{
    setLeague(roomID);
    if (!roomSpecificListener)
        roomSpecificListener = LED::addRoomSpecificListener(this, GameConstants::ROOM_TYPE____LEAGUE, roomID);
    emit setupChanged();
}

void LeagueResults::send(ServerConnection* c) { MessageDispatcher::leagues_getResults(c->nio, c->playerID, roomID()); }

void LeagueResults::dispose()
{
    if (roomSpecificListener)
        LED::removeRoomSpecificListener(roomSpecificListener);
    roomSpecificListener.reset();
    LeagueScreen::dispose();
}

void LeagueResults::lobbyEvent_LEAGUE_RESULTS(const LeagueResultsResponse& r)
{
    if (r.roomID != roomID())
        return;
    QList<QStringList> rows;
    for (const auto& m : r.list)
        if (m)
            rows.append({ m->placementString, m->nickname, QString::number(m->points), m->amountWonString });
    showRows(rows);
}

} // namespace felt
