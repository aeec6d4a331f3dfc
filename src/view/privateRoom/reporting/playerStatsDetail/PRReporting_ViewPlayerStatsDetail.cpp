/*
 * Loads what one member played in a room and splits the reply into two row models, one for each
 * tab. setup() fixes the room and the member, and the tag, the request and the reply filter all
 * use those same values. m_entries runs alongside the tournament rows, so that a tapped row leads
 * back to its tournament id.
 */
#include "view/privateRoom/reporting/playerStatsDetail/PRReporting_ViewPlayerStatsDetail.h"

#include "Loc.h"
#include "network/MessageDispatcher.h"
#include "network/ServerConnection.h"
#include "privateRoom/RakeDetailPlayerModel.h"
#include "privateRoom/ReportRows.h"
#include "privateRoom/RingGamePlayLogModel.h"
#include "view/privateRoom/reporting/tourneyResults/PRReporting_ViewTourneyResults.h"

namespace felt {

PRReporting_ViewPlayerStatsDetail::PRReporting_ViewPlayerStatsDetail(QObject* parent)
    : PanelScreen(parent)
{
    // Labels and group names pair up by position, so both lists must keep the same order and
    // length.
    setTabs({ QStringLiteral("Ring Games"), QStringLiteral("Tournaments") },
        { QStringLiteral("ringGamesGroup"), QStringLiteral("tourneysGroup") });
}

// The member is part of the tag: players 4 and 9 of the same room get different tags and so count
// as different screens.
QString PRReporting_ViewPlayerStatsDetail::getTag(int roomTypeID, int roomID, int playerIDForResults)
{
    return QStringLiteral("PRReporting_ViewPlayerStatsDetail roomTypeID: %1 roomID: %2 playerIDForResults: %3")
        .arg(roomTypeID)
        .arg(roomID)
        .arg(playerIDForResults);
}

ScreenConfigPtr PRReporting_ViewPlayerStatsDetail::screenConfig(
    const QString& roomName, int roomTypeID, int roomID, int playerIDForResults, const QString& nickname)
{
    return makeConfig<PRReporting_ViewPlayerStatsDetail>(QStringLiteral("PRReporting_ViewPlayerStatsDetailView"),
        getTag(roomTypeID, roomID, playerIDForResults), getGroupName(roomTypeID), roomName, roomTypeID, roomID,
        playerIDForResults, nickname);
}

QString PRReporting_ViewPlayerStatsDetail::title() const
{
    return LocArg(QStringLiteral("PlayerStatsDetailNickname"), { m_nickname });
}

void PRReporting_ViewPlayerStatsDetail::setup(
    const QString& roomName, int roomTypeID, int roomID, int playerIDForResults, const QString& nickname)
{
    // The member is stored before setRoom, so whatever that call sets off already finds the right
    // id and nickname.
    m_roomName = roomName;
    m_playerID = playerIDForResults;
    m_nickname = nickname;
    setRoom(roomTypeID, roomID);
}

void PRReporting_ViewPlayerStatsDetail::bindReplies()
{
    // Another member's detail of the same room belongs to that member's screen.
    bindReply<RakeDetailPlayerModel>(
        LobbyEventDispatcher::PRIVATE_ROOM_REPORTING____VIEW_RAKE_PLAYER_DETAIL,
        [this](const RakeDetailPlayerModel& r) { return isThisRoom(r.roomID) && r.playerID == m_playerID; },
        [this](const RakeDetailPlayerModel& r) {
            QList<ReportRow> sessions;
            for (const auto& s : r.ringGameSessions)
                if (s)
                    sessions.append(ReportRows::session(*s));
            m_sessions.reset(sessions);
            m_entries.clear();
            QList<ReportRow> entries;
            for (const auto& e : r.tourneys)
                if (e) {
                    // Both lists grow together and skip the same nulls. A reply of A, null, B
                    // gives rows 0 and 1, and m_entries.at(1) is B.
                    m_entries.append(e);
                    entries.append(ReportRows::entry(*e));
                }
            m_tourneys.reset(entries);
            // Taken from the built rows, not from the reply, so a list holding nothing but nulls
            // counts as empty.
            m_noSessions = sessions.isEmpty();
            m_noTourneys = entries.isEmpty();
            emit listsChanged();
        });
}

void PRReporting_ViewPlayerStatsDetail::sendRequest(ServerConnection* c)
{
    // Two players are sent: c->playerID is the one logged in on the connection, m_playerID the
    // member being looked up.
    MessageDispatcher::privateRooms_reporting_viewRakePlayerDetail(
        c->nio, c->playerID, roomTypeID(), roomID(), m_playerID);
}

void PRReporting_ViewPlayerStatsDetail::tourneyList_triggered(int row)
{
    ScreenManager* sm = ScreenManager::instance();
    // The row indexes m_entries directly, so a value outside it must stop here.
    if (row < 0 || row >= m_entries.size() || !sm)
        return;
    sm->open(PRReporting_ViewTourneyResults::screenConfig(
        roomTypeID(), roomID(), m_roomName, m_entries.at(row)->tournamentID));
}

} // namespace felt
