/*
 * Shows two standings of a league, by points and by ring-game chips. Each screen asks for its
 * standing by room ID and turns the reply into rows of text. The points screen also keeps the
 * models behind its rows, so that a row index leads to a member. Choosing a row sets the selected
 * member and moves to state2, where the points handlers act on him; the next reply clears the
 * selection.
 */
#include "view/league/leaderboard/League_GeneralLeaderboard.h"

#include "util/Utils.h"

#include "Loc.h"
#include "constants/GameConstants.h"
#include "events/LobbyEventDispatcher.h"
#include "events/responses/LeagueResponses.h"
#include "network/MessageDispatcher.h"
#include "network/ServerConnection.h"
#include "view/helpers/screenManager/ScreenManager.h"
#include "view/league/points/PRAddLeaguePointsManuallyDialog.h"
#include "view/league/points/PRManuallyAddedPointsLeagueView.h"

#include <QPointer>

namespace felt {

using LED = LobbyEventDispatcher;

League_GeneralLeaderboard::League_GeneralLeaderboard(QObject* parent)
    : PanelListScreen(parent)
{
}

// The room ID is part of the tag, so the screens of two leagues have different tags.
QString League_GeneralLeaderboard::getTag(int roomID) { return QStringLiteral("League_GeneralLeaderboard ") + QString::number(roomID); }

ScreenConfigPtr League_GeneralLeaderboard::screenConfig(int roomID, const QString& roomName, bool isHost)
{
    return makeConfig<League_GeneralLeaderboard>(QStringLiteral("League_GeneralLeaderboardView"), getTag(roomID),
        ScreenConfigGroupNames::LEAGUES, roomID, roomName, isHost);
}

QString League_GeneralLeaderboard::title() const { return LocArg(QStringLiteral("LeagueLeaderboardName"), { m_roomName }); }

void League_GeneralLeaderboard::setup(int roomID, const QString& roomName, bool isHost)
{
    m_roomName = roomName;
    m_isHost = isHost;
    setRoom(GameConstants::ROOM_TYPE____LEAGUE, roomID);
}

void League_GeneralLeaderboard::bindReplies()
{
    bindRoomReply<LEAGUES_GENERAL_LEADERBOARD_response>(LED::LEAGUES_GENERAL_LEADERBOARD,
        [this](const LEAGUES_GENERAL_LEADERBOARD_response& r) { lobbyEvent_LEAGUES_GENERAL_LEADERBOARD(r); });
}

void League_GeneralLeaderboard::sendRequest(ServerConnection* c)
{
    MessageDispatcher::leagues_getGeneralLeaderboard(c->nio, c->playerID, roomID());
}

void League_GeneralLeaderboard::lobbyEvent_LEAGUES_GENERAL_LEADERBOARD(const LEAGUES_GENERAL_LEADERBOARD_response& r)
{
    m_list.clear();
    QList<QStringList> rows;
    for (const auto& m : r.list) {
        // Empty entries are left out of both lists, which keeps their indexes equal. From a reply
        // of A, nothing, B, row 1 is B on the screen and in m_list, as listCmp_triggeredHandler()
        // needs.
        if (!m)
            continue;
        m_list.append(m);
        rows.append({ QString::number(m->rank), m->nickname, Utils::shownNumber(m->points) });
    }
    // The detail ends with any reply: the list shows the new standing.
    m_selected.reset();
    emit selectedChanged();
    setTextRows(rows);
}

QVariantMap League_GeneralLeaderboard::selectedModel() const
{
    // An empty map tells the view that no member is selected.
    if (!m_selected)
        return {};
    // Points go out as the model holds them, while the list row has them formatted by
    // shownNumber().
    return { { QStringLiteral("rank"), QString::number(m_selected->rank) },
        { QStringLiteral("nickname"), m_selected->nickname }, { QStringLiteral("points"), m_selected->points },
        { QStringLiteral("playerID"), m_selected->playerID } };
}

void League_GeneralLeaderboard::listCmp_triggeredHandler(int index)
{
    if (index < 0 || index >= m_list.size())
        return;
    // The member is set and announced before the state changes, so the detail already has his data
    // when state2 begins. The shared pointer keeps his model alive even after m_list is cleared.
    m_selected = m_list.at(index);
    emit selectedChanged();
    setCurrentStateVesk(QStringLiteral("state2"));
}

void League_GeneralLeaderboard::backLink_triggeredHandler()
{
    // Back leads only from the detail to the list; in another state the call does nothing. The
    // selection stays set until another row is chosen or a reply arrives.
    if (currentStateVesk() == QLatin1String("state2"))
        setCurrentStateVesk(QStringLiteral("state1"));
}

void League_GeneralLeaderboard::addPointsButton_triggeredHandler()
{
    // Adding points is the league staff's; the button is not shown to others.
    if (!m_isHost || !m_selected)
        return;
    // The dialog may call back after this screen is destroyed or disposed, so the callback holds a
    // guarded pointer and checks both. Loading again fetches the standing with the added points.
    QPointer<League_GeneralLeaderboard> self(this);
    PRAddLeaguePointsManuallyDialog::pop(roomID(), m_selected->nickname, m_selected->playerID, [self] {
        if (self && !self->isDisposed())
            self->load();
    });
}

void League_GeneralLeaderboard::viewPointsButton_triggeredHandler()
{
    // Only a selected member is needed here, not the host's role; m_isHost is passed on to the
    // opened screen.
    if (!m_selected)
        return;
    if (ScreenManager* sm = ScreenManager::instance())
        sm->open(PRManuallyAddedPointsLeagueView::screenConfig(
            roomID(), m_roomName, m_selected->nickname, m_selected->playerID, m_isHost));
}

// ---- ring games ----

League_RingGameLeaderboard::League_RingGameLeaderboard(QObject* parent)
    : PanelListScreen(parent)
{
}

QString League_RingGameLeaderboard::getTag(int roomID) { return QStringLiteral("League_RingGameLeaderboard ") + QString::number(roomID); }

ScreenConfigPtr League_RingGameLeaderboard::screenConfig(int roomID, const QString& roomName)
{
    return makeConfig<League_RingGameLeaderboard>(QStringLiteral("League_RingGameLeaderboardView"), getTag(roomID),
        ScreenConfigGroupNames::LEAGUES, roomID, roomName);
}

QString League_RingGameLeaderboard::title() const
{
    return LocArg(QStringLiteral("LeagueRingGameLeaderboardName"), { m_roomName });
}

void League_RingGameLeaderboard::setup(int roomID, const QString& roomName)
{
    m_roomName = roomName;
    setRoom(GameConstants::ROOM_TYPE____LEAGUE, roomID);
}

void League_RingGameLeaderboard::bindReplies()
{
    bindRoomReply<LEAGUES_RINGGAME_LEADERBOARD_response>(LED::LEAGUES_RINGGAME_LEADERBOARD,
        [this](const LEAGUES_RINGGAME_LEADERBOARD_response& r) { lobbyEvent_LEAGUES_RINGGAME_LEADERBOARD(r); });
}

void League_RingGameLeaderboard::sendRequest(ServerConnection* c)
{
    MessageDispatcher::leagues_getRingGameLeaderboard(c->nio, c->playerID, roomID());
}

void League_RingGameLeaderboard::lobbyEvent_LEAGUES_RINGGAME_LEADERBOARD(const LEAGUES_RINGGAME_LEADERBOARD_response& r)
{
    QList<QStringList> rows;
    for (const auto& m : r.list)
        if (m)
            rows.append({ QString::number(m->rank), m->nickname, m->chipsString });
    setTextRows(rows);
}

} // namespace felt
