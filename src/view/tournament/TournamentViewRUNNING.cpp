/*
 * Keeps a live picture of a running tournament. The full reply fills the texts, the lists and the
 * prize block, starts a timer and subscribes; pushes then replace single parts. Between pushes the
 * timer counts down local copies of the break and level times, and a new push or reply overwrites
 * those copies and so corrects any drift. Tables, players and paid places are handed to m_lists,
 * while the summary and clock texts are built here. Table detail and re-entry requests go to the
 * connection found for ipPort(), which the reply sets.
 */
#include "view/tournament/TournamentViewRUNNING.h"

#include "constants/BreakState.h"
#include "constants/GameConstants.h"
#include "constants/LevelState.h"
#include "events/EventBundles.h"
#include "events/LobbyEventDispatcher.h"
#include "events/responses/PushT_Lobby_BlindsLevelResponse.h"
#include "events/responses/PushT_Lobby_BreakingResponse.h"
#include "events/responses/PushT_Lobby_BustOutSetPlacementResponse.h"
#include "events/responses/PushT_Lobby_ChipsResponse.h"
#include "events/responses/PushT_Lobby_PlacementPaidListResponse.h"
#include "events/responses/PushT_Lobby_PlayersResponse.h"
#include "events/responses/PushT_Lobby_RemainingEntrantsAndTablesResponse.h"
#include "events/responses/PushT_Lobby_Tables_AddResponse.h"
#include "events/responses/PushT_Lobby_Tables_DetailResponse.h"
#include "events/responses/PushT_Lobby_Tables_RemoveResponse.h"
#include "events/responses/PushT_Lobby_Tables_UpdateMoreThanOneResponse.h"
#include "events/responses/PushT_Lobby_Tables_UpdateResponse.h"
#include "events/responses/T_Lobby_ViewRUNNINGResponse.h"
#include "events/responses/T_ViewTableAsObserverResponse.h"
#include "models/BountyKnockoutTypeModel.h"
#include "network/MessageDispatcher.h"
#include "network/ServerConnection.h"
#include "network/ServerConnectionManager.h"
#include "util/Utils.h"

#include <QDateTime>

#include <cmath>

namespace felt {

namespace {
// A function-local static is built on first use, so the hook is there however early a caller asks.
// All screens of this class share it.
TournamentViewRUNNING::Clock& wallHook()
{
    static TournamentViewRUNNING::Clock c;
    return c;
}
// Milliseconds since the epoch, from the hook if one is set and otherwise from the system clock.
double wallNow() { return wallHook() ? double(wallHook()()) : double(QDateTime::currentMSecsSinceEpoch()); }

QString num(double v) { return Utils::shownNumber(v); }

TournamentLobbyFrame::Traits screenTraits()
{
    TournamentLobbyFrame::Traits t;
    t.className = TournamentViewRUNNING::CLASS_NAME;
    t.qmlName = TournamentViewRUNNING::QML_NAME;
    // Whichever running state it was opened for, the screen asks as running.
    t.viewState = GameConstants::RUNNING;
    // The test covers the whole group of running states, though the request state above names just
    // one.
    t.ownsState = [](int s) { return GameConstants::isRUNNINGTournamentState(s); };
    t.closesOnDisconnect = true;
    t.reloadsOnWakeUp = true;
    t.hearsPrizePushes = true;
    t.closesWithoutConnection = true;
    t.tabs = { QStringLiteral("Summary"), QStringLiteral("Tables"), QStringLiteral("Ranking"),
        QStringLiteral("Payout"), TournamentLobbyFrame::MORE_INFO };
    return t;
}
} // namespace

// Affects all running screens at once; an empty Clock brings the system time back.
void TournamentViewRUNNING::setWallClock(Clock c) { wallHook() = std::move(c); }

// The timer callback captures this, which is why both dispose() and the destructor stop the timer.
// The first reply starts it, not the constructor.
TournamentViewRUNNING::TournamentViewRUNNING(QObject* parent)
    : TournamentLobbyFrame(screenTraits(), parent)
    , m_progressTimer(this, [this] { progressTimerTick(); })
{
}

// Stops the timer here too, for a screen destroyed without dispose().
TournamentViewRUNNING::~TournamentViewRUNNING() { m_progressTimer.stop(); }

void TournamentViewRUNNING::dispose()
{
    // Stopped before the base class disposes, so that no tick falls into a screen being taken
    // down.
    m_progressTimer.stop();
    TournamentLobbyFrame::dispose();
}

// ----- Texts -----

QString TournamentViewRUNNING::startedText(double timeTournamentStarted, double nowMs)
{
    // A start of 0 leaves the date line empty.
    const QString date = timeTournamentStarted == 0 ? QString() : Utils::getLocaleDateString(timeTournamentStarted);
    // A start ahead of the device clock counts as no time at all.
    const double elapsed = std::max(0.0, nowMs - timeTournamentStarted);
    // Each unit is cut out of what the larger ones leave: HOUR + 2 * MINUTE + 5000 ms gives 1, 2
    // and 5. A start 5 seconds ahead of the clock gives 0, 0 and 0.
    const double hours = std::floor(elapsed / HOUR);
    const double minutes = std::floor((elapsed - hours * HOUR) / MINUTE);
    const double seconds = std::floor((elapsed - hours * HOUR - minutes * MINUTE) / 1000);
    return date + u'\n' + LocArg(QStringLiteral("startedString"), { num(hours), num(minutes), num(seconds) });
}

QString TournamentViewRUNNING::entrantsText(
    int entrants, int entries, int remainingEntrants, int remainingEntries, int remainingTables)
{
    // With 50 entrants and 50 entries the entry total would only repeat the entrants, so the text
    // gets three numbers: entrants, remaining entrants and remaining tables. With 62 entries it
    // gets all five.
    if (entries == entrants)
        return LocCount(QStringLiteral("RemainingEntrants"),
            { QString::number(entrants), QString::number(remainingEntrants), QString::number(remainingTables) }, { 3 });
    return LocCount(QStringLiteral("RemainingEntrantsWithEntries"),
        { QString::number(entrants), QString::number(entries), QString::number(remainingEntrants),
            QString::number(remainingEntries), QString::number(remainingTables) }, { 3, 5 });
}

QString TournamentViewRUNNING::stacksText(double largest, double smallest, double average)
{
    return LocArg(QStringLiteral("Stacks_LargestAverageSmallest"), { num(largest), num(smallest), num(average) });
}

QString TournamentViewRUNNING::tableDetailTitle() const
{
    // A negative id stands for no table, hence no title.
    return m_tableDetailTableID < 0 ? QString()
                                    : LocArg(QStringLiteral("TableX"), { QString::number(m_tableDetailTableID) });
}

// ----- Countdowns -----

void TournamentViewRUNNING::doNextBreak()
{
    // Builds the line from the working copies as they stand, so these must be updated before the
    // call, as the reply, the push and the tick all do.
    m_nextBreakString
        = BreakState::lineText(m_breakState, m_isBreaksInTourney, m_nextBreakTimeUntil, m_breakingForAmountOfTimeMS);
}

void TournamentViewRUNNING::doNextLevel()
{
    // The string member is handed over to be written, where the break line is returned and
    // assigned.
    LevelState::setLineText(m_nextLevelString, m_levelState, m_isNextLevel, m_nextLevelTimeUntil, m_nextSmallBlind,
        m_nextBigBlind, m_nextAnte);
}

void TournamentViewRUNNING::doLevelString(qint32 level, double smallBlind, double bigBlind, double ante)
{
    m_levelString = LocArg(QStringLiteral("levelString"), { QString::number(level), num(smallBlind), num(bigBlind), num(ante) });
}

void TournamentViewRUNNING::doStacks(double largest, double smallest, double average)
{
    // One combined text and three separate ones come from the same figures, so they have to be
    // rebuilt together.
    m_stacks = stacksText(largest, smallest, average);
    m_largestStackString = Utils::formatChipsFIXED(largest, true);
    m_smallestStackString = Utils::formatChipsFIXED(smallest, true);
    m_averageStackString = Utils::formatChipsFIXED(average, true);
}

void TournamentViewRUNNING::doStartedString() { m_startedString = startedText(m_timeTournamentStarted, wallNow()); }

void TournamentViewRUNNING::progressTimerTick()
{
    // Covers a tick that comes after disposal.
    if (isDisposed())
        return;
    // Worked out anew from the start time at each tick, so late or missed ticks do not add up to
    // an error here, as they can in the countdowns.
    doStartedString();
    // Each tick lowers the working copies by a second, whenever in the frame it
    // comes, so every second shows once.
    if (m_isBreaksInTourney) {
        // The count goes first and the text second; the other way round the line would show the
        // second just passed. With no breaks the line stays as the last reply or push left it.
        BreakState::tick(m_breakState, m_isBreaksInTourney, m_nextBreakTimeUntil, m_breakingForAmountOfTimeMS);
        doNextBreak();
    }
    if (m_isNextLevel) {
        LevelState::tick(m_levelState, m_isNextLevel, m_nextLevelTimeUntil);
        doNextLevel();
    }
    emit clockChanged();
}

// ----- Bus -----

void TournamentViewRUNNING::bindScreenEvents()
{
    // Filter shared by the handlers below: a null message, one for another tournament or one after
    // disposal is dropped. It is captured by copy, because this local ends with the function while
    // the handlers live on.
    const auto mine = [this](const auto& r) { return r && r->gameTourneyID == tournamentID() && !isDisposed(); };
    bindTyped<std::shared_ptr<T_Lobby_ViewRUNNINGResponse>>(LobbyEventDispatcher::T_LOBBY_VIEW_RUNNING,
        [this, mine](const std::shared_ptr<T_Lobby_ViewRUNNINGResponse>& r) {
            if (mine(r))
                lobbyEvent_T_LOBBY_VIEW_RUNNING(*r);
        });
    bindTyped<std::shared_ptr<PushT_Lobby_BlindsLevelResponse>>(LobbyEventDispatcher::PUSHT_LOBBY_BLINDS_AND_LEVEL,
        [this, mine](const std::shared_ptr<PushT_Lobby_BlindsLevelResponse>& p) {
            if (!mine(p))
                return;
            // The server's time replaces the locally counted one: if the ticks have come down to
            // 58,000 ms and the push says 60,000, counting goes on from 60,000.
            m_levelState = p->levelState;
            m_isNextLevel = p->isNextLevel;
            m_nextLevelTimeUntil = p->nextLevelTimeUntil;
            m_nextSmallBlind = p->nextSmallBlind;
            m_nextBigBlind = p->nextBigBlind;
            m_nextAnte = p->nextAnte;
            doLevelString(p->level, p->smallBlind, p->bigBlind, p->ante);
            doNextLevel();
            // summaryChanged() goes with the level text, clockChanged() with the countdown line.
            emit summaryChanged();
            emit clockChanged();
        });
    bindTyped<std::shared_ptr<PushT_Lobby_BreakingResponse>>(LobbyEventDispatcher::PUSHT_LOBBY_BREAKING,
        [this, mine](const std::shared_ptr<PushT_Lobby_BreakingResponse>& p) {
            if (!mine(p))
                return;
            m_isBreaksInTourney = p->isBreaksInTourney;
            m_breakState = p->breakState;
            m_nextBreakTimeUntil = p->nextBreakTimeUntil;
            m_breakingForAmountOfTimeMS = p->breakingForAmountOfTimeMS;
            // The line is rebuilt at once and not left to the next tick, which passes it over when
            // the tournament has no breaks.
            doNextBreak();
            emit clockChanged();
        });
    bindTyped<std::shared_ptr<PushT_Lobby_RemainingEntrantsAndTablesResponse>>(
        LobbyEventDispatcher::PUSHT_LOBBY_REMAINING_ENTRANTS_AND_TABLES,
        [this, mine](const std::shared_ptr<PushT_Lobby_RemainingEntrantsAndTablesResponse>& p) {
            if (!mine(p))
                return;
            // The whole text is rebuilt from the push, which carries all five numbers, so nothing
            // from the earlier text is needed.
            m_entrantsString
                = entrantsText(p->entrants, p->entries, p->remainingEntrants, p->remainingEntries, p->remainingTables);
            emit summaryChanged();
        });
    bindTyped<std::shared_ptr<PushT_Lobby_ChipsResponse>>(LobbyEventDispatcher::PUSHT_LOBBY_CHIPS,
        [this, mine](const std::shared_ptr<PushT_Lobby_ChipsResponse>& p) {
            if (!mine(p))
                return;
            doStacks(p->largestStack, p->smallestStack, p->averageStack);
            // The stack figures become texts in this class, while the chips per entry go to the
            // lists.
            m_lists.setChips(p->entryIDsArray, p->chipsArray);
            emit summaryChanged();
        });
    bindTyped<ReentryButtonVisibleQuery>(LobbyEventDispatcher::REENTRY_BUTTON_VISIBLE_QUERY,
        [this](const ReentryButtonVisibleQuery& q) {
            // This message arrives by value and names its id differently, so the tests of mine are
            // written out here. An unchanged visibility emits nothing.
            if (isDisposed() || q.tournamentID != tournamentID() || q.isVisible == m_reentryButtonVisible)
                return;
            m_reentryButtonVisible = q.isVisible;
            emit reentryChanged();
        });

    // The lists.
    bindTyped<std::shared_ptr<PushT_Lobby_Tables_AddResponse>>(LobbyEventDispatcher::PUSHT_LOBBY_TABLES_ADD,
        [this, mine](const std::shared_ptr<PushT_Lobby_Tables_AddResponse>& p) {
            // The list pushes from here on go to m_lists, and this class emits no signal of its
            // own for them.
            if (mine(p))
                m_lists.addTables(p->tables);
        });
    bindTyped<std::shared_ptr<PushT_Lobby_Tables_RemoveResponse>>(LobbyEventDispatcher::PUSHT_LOBBY_TABLES_REMOVE,
        [this, mine](const std::shared_ptr<PushT_Lobby_Tables_RemoveResponse>& p) {
            if (mine(p))
                m_lists.removeTables(p->tablesIDs);
        });
    bindTyped<std::shared_ptr<PushT_Lobby_Tables_UpdateResponse>>(LobbyEventDispatcher::PUSHT_LOBBY_TABLES_UPDATE,
        [this, mine](const std::shared_ptr<PushT_Lobby_Tables_UpdateResponse>& p) {
            if (mine(p))
                m_lists.updateTable(p->updateTableID, p->numPlayers, p->largestStack, p->smallestStack);
        });
    bindTyped<std::shared_ptr<PushT_Lobby_Tables_UpdateMoreThanOneResponse>>(
        LobbyEventDispatcher::PUSHT_LOBBY_TABLES_UPDATEMORETHANONE,
        [this, mine](const std::shared_ptr<PushT_Lobby_Tables_UpdateMoreThanOneResponse>& p) {
            if (!mine(p))
                return;
            // The same update as for a single table, once per table, with null tables passed over.
            for (const auto& t : p->tables)
                if (t)
                    m_lists.updateTable(t->tableID, t->numPlayers, t->largestStack, t->smallestStack);
        });
    bindTyped<std::shared_ptr<PushT_Lobby_Tables_DetailResponse>>(LobbyEventDispatcher::PUSHT_LOBBY_TABLE_DETAIL,
        [this, mine](const std::shared_ptr<PushT_Lobby_Tables_DetailResponse>& p) {
            // The latest detail of this tournament is shown, whichever table it names.
            if (mine(p))
                m_lists.setDetail(p->players);
        });
    bindTyped<std::shared_ptr<PushT_Lobby_PlayersResponse>>(LobbyEventDispatcher::PUSHT_LOBBY_PLAYERS,
        [this, mine](const std::shared_ptr<PushT_Lobby_PlayersResponse>& p) {
            if (mine(p))
                m_lists.setPlayers(p->players);
        });
    bindTyped<std::shared_ptr<PushT_Lobby_BustOutSetPlacementResponse>>(
        LobbyEventDispatcher::PUSHT_LOBBY_BUSTOUT_SET_PLACEMENT,
        [this, mine](const std::shared_ptr<PushT_Lobby_BustOutSetPlacementResponse>& p) {
            if (mine(p))
                m_lists.bustOut(p->entryIDsArray, p->placementsArray);
        });
    bindTyped<std::shared_ptr<PushT_Lobby_PlacementPaidListResponse>>(
        LobbyEventDispatcher::PUSHT_LOBBY_PLACEMENT_PAID_LIST,
        [this, mine](const std::shared_ptr<PushT_Lobby_PlacementPaidListResponse>& p) {
            if (mine(p))
                m_lists.setPaid(p->placementPaidList);
        });
}

void TournamentViewRUNNING::afterViewRequest(ServerConnection* c)
{
    // Asks about the re-entry button along with the view request; the handler bound to
    // REENTRY_BUTTON_VISIBLE_QUERY takes the visibility. c is used without a test, so it must not
    // be null.
    MessageDispatcher::t_rentry_button_visible_query(c->nio, c->playerID, tournamentID());
}

void TournamentViewRUNNING::lobbyEvent_T_LOBBY_VIEW_RUNNING(const T_Lobby_ViewRUNNINGResponse& r)
{
    if (isDisposed())
        return;
    showState(QStringLiteral("summaryGroup"));
    // Later requests depend on this, as tournamentConnection() looks the connection up by this
    // address.
    setIpPort(r.IP_Port);
    m_playersPerTable = r.playersPerTable;
    m_timeTournamentStarted = r.timeTournamentStarted;
    // These break and level values are the working copies that progressTimerTick() counts down,
    // and they must be set before the lines are built below.
    m_isBreaksInTourney = r.isBreaksInTourney;
    m_breakState = r.breakState;
    m_nextBreakTimeUntil = r.nextBreakTimeUntil;
    m_breakingForAmountOfTimeMS = r.breakingForAmountOfTimeMS;
    m_levelState = r.levelState;
    m_isNextLevel = r.isNextLevel;
    m_nextSmallBlind = r.nextSmallBlind;
    m_nextBigBlind = r.nextBigBlind;
    m_nextAnte = r.nextAnte;
    m_nextLevelTimeUntil = r.nextLevelTimeUntil;
    m_isGPS = r.isGPS;
    m_placementsPaid = int(r.placementPaidList.size());

    doStartedString();
    m_nextBreakString.clear();
    doNextBreak();
    doNextLevel();
    doLevelString(r.level, r.smallBlind, r.bigBlind, r.ante);
    m_entrantsString = entrantsText(r.entrants, r.entries, r.remainingEntrants, r.remainingEntries, r.remainingTables);
    doStacks(r.largestStack, r.smallestStack, r.averageStack);
    m_gameTypeString = GameConstants::getGameStructureString_usingGameTypeID(r.gameTypeID);
    m_description = r.tournamentDescription;
    m_bountyKnockoutString = r.bountyKnockoutTypeModel ? r.bountyKnockoutTypeModel->getLobbyGridLabel() : QString();

    // Hands over the three lists in one call; later pushes change them separately.
    m_lists.takeReply(r.tables, r.players, r.placementPaidList);

    // A running timer keeps its phase.
    if (!m_progressTimer.isRunning())
        m_progressTimer.start();

    // takePrizeBlock() gets the prize data in one structure, including the bounty type, which may
    // be null.
    PrizeBlock b;
    b.currentPrizeScheduleID = r.currentPrizeScheduleID;
    b.isPrizeScheduleSet = r.isPrizeScheduleSet;
    b.isWillPrizeScheduleChange = r.isWillPrizeScheduleChange;
    b.schedules = r.prizesSchedules;
    b.guaranteedPrizePool = r.guaranteedPrizePool;
    b.prizePool = r.prizePool;
    b.isAwardsPrizePool = r.isAwardsPrizePool;
    b.prizePoolCurrencyTypeID = r.prizePoolCurrencyTypeID;
    b.bounty = r.bountyKnockoutTypeModel;
    takePrizeBlock(b);
    emit summaryChanged();
    emit clockChanged();
    // Comes last, so that a push finds the reply's state already in place.
    subscribe();
}

ServerConnection* TournamentViewRUNNING::tournamentConnection() const
{
    // Looked up at each call and not stored, so a lost connection leaves no stale pointer in this
    // class. A connection that exists but is not connected counts as none.
    ServerConnection* c = ServerConnectionManager::getConnection(ipPort());
    return c && c->isConnected ? c : nullptr;
}

void TournamentViewRUNNING::tablesCmp_triggeredHandler(int row)
{
    // Translates the row into a table id; for a negative one the call ends with nothing changed.
    const qint32 tableID = m_lists.tableIDAt(row);
    if (tableID < 0)
        return;
    setCurrentStateVesk(QStringLiteral("tableDetailGroup"));
    // The old detail goes before the title changes and the request is sent, so that players of the
    // former table do not stand under the new name. Without a connection the page still opens,
    // with no new detail asked for.
    m_lists.clearDetail();
    m_tableDetailTableID = tableID;
    emit detailChanged();
    if (ServerConnection* c = tournamentConnection())
        MessageDispatcher::t_lobby_viewTableGridDetail(c->nio, c->playerID, tournamentID(), tableID);
}

// Leaves m_tableDetailTableID as it is; the next table chosen overwrites it.
void TournamentViewRUNNING::tableDetailBack() { setCurrentStateVesk(QStringLiteral("tablesGroup")); }

bool TournamentViewRUNNING::stepBack()
{
    // True tells the caller that the step was spent on leaving the table detail; in any other
    // state nothing happens here and the result is false.
    if (currentStateVesk() != QLatin1String("tableDetailGroup"))
        return false;
    tableDetailBack();
    return true;
}

void TournamentViewRUNNING::viewTableButton_triggeredHandler()
{
    // With -1 there is no table to open, so no event is raised.
    if (m_tableDetailTableID == -1)
        return;
    // Raises an event on the lobby dispatcher with the table, its title and the players per table
    // from the last reply; this method itself sends nothing over a connection.
    LobbyEventDispatcher::dispatch_T_VIEW_TABLE_AS_OBSERVER(std::make_shared<T_ViewTableAsObserverResponse>(roomTypeID(),
        roomID(), gameTypeID(), tournamentID(), m_tableDetailTableID,
        LocArg(QStringLiteral("TableX"), { QString::number(m_tableDetailTableID) }), m_playersPerTable, ipPort(),
        GameConstants::isSitnGoStructure(gameTypeID())));
}

void TournamentViewRUNNING::reentryButton_clickHandler()
{
    // Dropped silently without a live connection; otherwise it asks for the re-entry options and
    // changes no member of this screen.
    if (ServerConnection* c = tournamentConnection())
        MessageDispatcher::t_rentry_options_dialog_query(c->nio, c->playerID, tournamentID());
}

} // namespace felt
