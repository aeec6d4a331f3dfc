/*
 * Shows a room's member report as a list (state1) or as one member's detail (state2). A reply
 * refills m_records and the shown rows; the chosen member then comes from a tapped row or from
 * m_playerID, where -1 means that no member was asked for. m_contentState keeps which of the two
 * states belongs to the content, and contentState() hands it to the base class. The detail's
 * buttons open further screens for m_selected, so they do nothing until a member has been chosen.
 */
#include "view/privateRoom/reporting/playerStats/PRReporting_PlayersStats.h"
#include "view/privateRoom/agents/PRAgentsStatsScreen.h"

#include "Loc.h"
#include "events/responses/PrivateRoomReportingResponses.h"
#include "network/MessageDispatcher.h"
#include "network/ServerConnection.h"
#include "privateRoom/ReportRows.h"
#include "util/Utils.h"
#include "view/privateRoom/reporting/playerCashierHistory/PRReporting_ViewPlayerCashierHistory.h"
#include "view/privateRoom/reporting/playerStatsDetail/PRReporting_ViewPlayerStatsDetail.h"

namespace felt {

// The player id is left out, so a room has one tag whichever member is asked for. That is why
// screenConfig also supplies a reopenFunction.
QString PRReporting_PlayersStats::getTag(int roomTypeID, int roomID)
{
    return QStringLiteral("PRReporting_PlayersStats roomTypeID: %1 roomID: %2").arg(roomTypeID).arg(roomID);
}

ScreenConfigPtr PRReporting_PlayersStats::screenConfig(const QString& roomName, int roomTypeID, int roomID, int playerID)
{
    auto config = makeConfig<PRReporting_PlayersStats>(QStringLiteral("PRReporting_PlayersStatsView"),
        getTag(roomTypeID, roomID), getGroupName(roomTypeID), roomName, roomTypeID, roomID, playerID);
    // The id is captured by value because the function can run long after screenConfig has
    // returned. A screen with another kind of logic gives a null cast and is left alone.
    config->reopenFunction = [playerID](QQuickItem* screen) {
        if (auto* logic = qobject_cast<PRReporting_PlayersStats*>(ScreenManager::logicOf(screen)))
            logic->reopen(playerID);
    };
    return config;
}

QString PRReporting_PlayersStats::title() const { return Loc(QStringLiteral("PlayersStats")); }

void PRReporting_PlayersStats::setup(const QString& roomName, int roomTypeID, int roomID, int playerID)
{
    m_roomName = roomName;
    m_playerID = playerID;
    setRoom(roomTypeID, roomID);
}

void PRReporting_PlayersStats::reopen(int playerID)
{
    // The same id changes nothing: with -1 on both sides, a detail reached by tapping a row stays
    // open.
    if (playerID == m_playerID)
        return;
    m_playerID = playerID;
    emit setupChanged();
    // Shown from what it holds; a screen still loading picks the member from its reply.
    if (currentStateVesk() == QLatin1String("state1") || currentStateVesk() == QLatin1String("state2")) {
        // With members 4 and 9 loaded, reopen(9) finds its record and chooses state2; a later
        // reopen(-1) chooses state1. An empty list also gives state1, as there is nothing to
        // search.
        if (!m_records.isEmpty() && m_playerID != -1)
            setFromPlayerID();
        else
            m_contentState = QStringLiteral("state1");
        showContent();
    }
}

// An agentID of -1 marks a member without an agent. The result is also false while no member is
// selected.
bool PRReporting_PlayersStats::isAgent() const { return m_selected && m_selected->agentID != -1; }

QVariantMap PRReporting_PlayersStats::selected() const
{
    if (!m_selected)
        return {};
    const PlayerStatsModel& m = *m_selected;
    auto money = [](double v) { return Utils::formatChipsFIXED(v, true); };
    return { { QStringLiteral("nickname"), m.nickname }, { QStringLiteral("chipsAvailable"), money(m.chipsAvailable) },
        { QStringLiteral("chipsTable"), money(m.chipsTable) }, { QStringLiteral("chipsTotal"), money(m.chipsTotal) },
        { QStringLiteral("chipAdded"), money(m.chipAdded) }, { QStringLiteral("chipsWithdrawn"), money(m.chipsWithdrawn) },
        { QStringLiteral("rakeTotal"), money(m.rakeTotal) }, { QStringLiteral("netString"), m.netString() },
        { QStringLiteral("netColor"), ReportRows::signColor(m.net) }, { QStringLiteral("agentLabel"), m.agentLabel() } };
}

void PRReporting_PlayersStats::bindReplies()
{
    using R = PRIVATE_ROOM_REPORTING____PLAYER_STATS_response;
    bindRoomReply<R>(LobbyEventDispatcher::PRIVATE_ROOM_REPORTING____PLAYER_STATS, [this](const R& r) {
        // Null entries are dropped here because the search and the row handler use the stored
        // records without checking them.
        m_records.clear();
        for (const auto& m : r.list)
            if (m)
                m_records.append(m);
        setRecords(m_records, ReportRows::member);
        // Each reply starts from the list state, and only a requested member found in the new
        // records replaces it with the detail.
        m_contentState = QStringLiteral("state1");
        if (!m_records.isEmpty() && m_playerID != -1)
            setFromPlayerID();
    });
}

void PRReporting_PlayersStats::sendRequest(ServerConnection* c)
{
    MessageDispatcher::privateRooms_reporting_playersStats(c->nio, c->playerID, roomTypeID(), roomID());
}

void PRReporting_PlayersStats::select(const std::shared_ptr<PlayerStatsModel>& m)
{
    m_selected = m;
    emit selectedChanged();
}

void PRReporting_PlayersStats::setFromPlayerID()
{
    // Set before the search, so a loop that ends without a match leaves the list chosen. This
    // method only picks the state; showing it is left to the caller.
    m_contentState = QStringLiteral("state1");
    for (const auto& m : std::as_const(m_records)) {
        if (m->playerID == m_playerID) {
            select(m);
            m_contentState = QStringLiteral("state2");
            return;
        }
    }
}

void PRReporting_PlayersStats::listCmp_triggered(int row)
{
    // With three records, rows 0 to 2 pass; -1 and 3 are ignored.
    if (row < 0 || row >= m_records.size())
        return;
    select(m_records.at(row));
    // Both are needed: the stored state is what contentState() reports later, the call below
    // switches the view now.
    m_contentState = QStringLiteral("state2");
    setCurrentStateVesk(m_contentState);
}

void PRReporting_PlayersStats::state1BackButton_triggeredHandler()
{
    // A screen opened for one member has no list to go back to, so back closes it. With -1 the
    // user came from the list and returns there.
    if (m_playerID != -1) {
        closeIcon_onClick();
        return;
    }
    m_contentState = QStringLiteral("state1");
    setCurrentStateVesk(m_contentState);
}

void PRReporting_PlayersStats::statsDetailButton_triggeredHandler()
{
    ScreenManager* sm = ScreenManager::instance();
    if (m_selected && sm)
        sm->open(PRReporting_ViewPlayerStatsDetail::screenConfig(
            m_roomName, roomTypeID(), roomID(), m_selected->playerID, m_selected->nickname));
}

void PRReporting_PlayersStats::cashierHistoryButton_triggeredHandler()
{
    ScreenManager* sm = ScreenManager::instance();
    if (m_selected && sm)
        sm->open(PRReporting_ViewPlayerCashierHistory::screenConfig(
            m_roomName, roomTypeID(), roomID(), m_selected->playerID, m_selected->nickname));
}

void PRReporting_PlayersStats::agentButton_triggeredHandler()
{
    ScreenManager* sm = ScreenManager::instance();
    // Same test as isAgent(), repeated because the handler can be invoked whatever the view shows.
    if (m_selected && m_selected->agentID != -1 && sm)
        sm->open(PRAgentsStatsScreen::screenConfig(roomTypeID(), roomID(), m_selected->agentID, m_selected->agentName));
}

} // namespace felt
