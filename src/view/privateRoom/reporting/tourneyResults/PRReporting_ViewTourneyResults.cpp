/*
 * Asks the server for one tournament's results and turns the matching reply into display texts,
 * flags and two row lists. setup() fixes the room and tournament, sendRequest() asks with those
 * ids, and the reply filter checks them again before apply() runs. apply() fills the fields, then
 * fits the tab bar to the ranked flag, and signals QML last.
 */
#include "view/privateRoom/reporting/tourneyResults/PRReporting_ViewTourneyResults.h"

#include "Loc.h"
#include "models/TourneyDetailResultsModel.h"
#include "network/MessageDispatcher.h"
#include "network/ServerConnection.h"
#include "privateRoom/LeagueModels.h"
#include "privateRoom/PointsPerPlacementModel.h"
#include "privateRoom/ReportRows.h"

namespace felt {

namespace {
const QStringList kLabels = { QStringLiteral("Info"), QStringLiteral("Placement"), QStringLiteral("League Points") };
// Labels and groups pair up by index. League points must stay last, because the two-tab bar is
// made by taking the first two entries of both lists.
const QStringList kGroups = { QStringLiteral("infoGroup"), QStringLiteral("placementGroup"),
    QStringLiteral("leaguePointsGroup") };
} // namespace

PRReporting_ViewTourneyResults::PRReporting_ViewTourneyResults(QObject* parent)
    : PanelScreen(parent)
{
    // Two tabs match the initial m_rankedBar of false, so the first useBar() saves the selected
    // tab in the right slot.
    setTabs(kLabels.mid(0, 2), kGroups.mid(0, 2));
}

QString PRReporting_ViewTourneyResults::getTag(int roomTypeID, int roomID, int tournamentID)
{
    // The room name is left out, so configs that differ only in that name share one tag.
    return QStringLiteral("PRReporting_ViewTourneyResults roomTypeID: %1 roomID: %2 tournamentID: %3")
        .arg(roomTypeID)
        .arg(roomID)
        .arg(tournamentID);
}

ScreenConfigPtr PRReporting_ViewTourneyResults::screenConfig(
    int roomTypeID, int roomID, const QString& roomName, int tournamentID)
{
    return makeConfig<PRReporting_ViewTourneyResults>(QStringLiteral("PRReporting_ViewTourneyResultsView"),
        getTag(roomTypeID, roomID, tournamentID), getGroupName(roomTypeID), roomTypeID, roomID, roomName,
        tournamentID);
}

QString PRReporting_ViewTourneyResults::title() const { return Loc(QStringLiteral("TournamentResults")); }

void PRReporting_ViewTourneyResults::setup(int roomTypeID, int roomID, const QString& roomName, int tournamentID)
{
    m_roomName = roomName;
    m_tournamentID = tournamentID;
    // Comes last, so whatever it sets off already finds the new name and tournament id.
    setRoom(roomTypeID, roomID);
}

void PRReporting_ViewTourneyResults::bindReplies()
{
    // Another tournament's results of the same room belong to another report.
    bindReply<TourneyDetailResultsModel>(
        LobbyEventDispatcher::PRIVATE_ROOM_REPORTING____VIEW_TOURNEY_RESULTS,
        [this](const TourneyDetailResultsModel& r) { return isThisRoom(r.roomID) && r.tournamentID == m_tournamentID; },
        [this](const TourneyDetailResultsModel& r) { apply(r); });
}

void PRReporting_ViewTourneyResults::sendRequest(ServerConnection* c)
{
    MessageDispatcher::privateRooms_reporting_viewTourneyResults(
        c->nio, c->playerID, roomTypeID(), roomID(), m_tournamentID);
}

void PRReporting_ViewTourneyResults::useBar(bool ranked)
{
    // The outgoing bar's tab must be saved under the old flag before setTabs() replaces the bar.
    // Leaving a ranked bar on tab 2 stores 2 in m_savedAll and restores m_savedPart; the next
    // ranked result brings tab 2 back. When the kind stays the same, the tab is saved and restored
    // at once.
    if (m_rankedBar)
        m_savedAll = tabBar_savedSelectedIndex();
    else
        m_savedPart = tabBar_savedSelectedIndex();
    m_rankedBar = ranked;
    const int n = ranked ? 3 : 2;
    setTabs(kLabels.mid(0, n), kGroups.mid(0, n));
    setSavedTab(ranked ? m_savedAll : m_savedPart);
}

void PRReporting_ViewTourneyResults::apply(const TourneyDetailResultsModel& r)
{
    m_entrants = ReportRows::entrantsEntriesString(r.entrants, r.entries);
    m_prizePool = ReportRows::prizePoolString(r.prizePool, r.guaranteedPrizePool);
    m_name = r.name;
    m_desc = r.desc;
    m_type = r.tournamentTypeString;
    m_structure = r.gameStructureString;
    m_state = r.tournamentStateString;
    m_entrance = r.entranceTypeString;
    m_started = r.startedDateTimeString;
    m_finished = r.finishedDateTimeString;
    m_isRanked = r.isRanked;
    if (r.isRanked) {
        const LeaguePointsModel* lp = r.leaguePointsModel.get();
        // A ranked result may come without a points model; it then shows 0 knockout points and an
        // empty list marked as having no records.
        m_knockoutPoints = lp ? lp->knockoutPoints : 0;
        QList<ReportRow> rows;
        if (lp)
            for (const auto& p : lp->pointsPerPlacement)
                if (p)
                    rows.append(ReportRows::points(*p));
        m_points.reset(rows);
        m_noPoints = rows.isEmpty();
    }
    QList<ReportRow> entries;
    for (const auto& e : r.resultsEntries)
        if (e)
            entries.append(ReportRows::placement(*e));
    m_entries.reset(entries);
    m_noEntries = entries.isEmpty();
    m_offlineBuyin = r.offlineBuyinAmount;
    // Needs the old m_rankedBar, which useBar() itself updates, so the flag must not be changed
    // earlier in this method.
    useBar(r.isRanked);
    emit resultsChanged();
}

} // namespace felt
