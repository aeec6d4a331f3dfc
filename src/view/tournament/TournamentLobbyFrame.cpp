/*
 * Carries the behaviour shared by tournament screens, with a Traits value switching each part on
 * or off. setup stores the ids, initialize uses them to bind the listeners, and creationComplete
 * starts load, which shows the loading state and sends the view request. A subclass handles the
 * reply, calls showState to leave loading, and passes its prize data to takePrizeBlock. Later
 * pushes change the stored schedule id or pool and run through the same schedule code as a manual
 * pick. Subscribing and unsubscribing use the server at m_ipPort, whereas the view request uses
 * whichever connection NetworkHelper returns.
 */
#include "view/tournament/TournamentLobbyFrame.h"

#include "view/league/tourneyPoints/LeagueTourneyPoints.h"

#include "constants/GameConstants.h"
#include "events/ConnectionEventDispatcher.h"
#include "events/LobbyEventDispatcher.h"
#include "events/responses/PushT_Lobby_PrizePoolResponse.h"
#include "events/responses/PushT_Lobby_PrizeScheduleResponse.h"
#include "events/responses/RefusedReplyResponse.h"
#include "events/responses/T_CloseIfThisTournamentStateResponse.h"
#include "events/responses/T_ViewTournamentInfoResponse.h"
#include "events/responses/T_ViewTournamentViewResponse.h"
#include "models/BountyKnockoutTypeModel.h"
#include "models/EntranceTypeModel.h"
#include "models/PrizeScheduleModel.h"
#include "models/PrizeTypeModel.h"
#include "models/ReentryTypeModel.h"
#include "network/MessageDispatcher.h"
#include "network/ServerConnection.h"
#include "network/ServerConnectionManager.h"
#include "util/Utils.h"
#include "view/dialog/tournament/SatelliteTicketsForPrizeScheduleDialog.h"
#include "view/helpers/network/NetworkHelper.h"

#include <QPointer>
#include <QVariantMap>

namespace felt {

// This tab acts as a button. chooseTab compares with this exact text, so a tab list offering it
// must use the same string.
const QString TournamentLobbyFrame::MORE_INFO = QStringLiteral("More info...");

namespace {
const QString LOADING = QStringLiteral("loading");

// Maps the untranslated tab key to its view state. An unknown key gives an empty string, which
// chooseTab takes as no change of state.
QString stateOfTab(const QString& label)
{
    static const QHash<QString, QString> map{ { QStringLiteral("Summary"), QStringLiteral("summaryGroup") },
        { QStringLiteral("Info"), QStringLiteral("infoGroup") }, { QStringLiteral("Players"), QStringLiteral("playersGroup") },
        { QStringLiteral("Prizes"), QStringLiteral("prizesGroup") }, { QStringLiteral("Tables"), QStringLiteral("tablesGroup") },
        { QStringLiteral("Ranking"), QStringLiteral("rankingGroup") }, { QStringLiteral("Payout"), QStringLiteral("payoutGroup") },
        { QStringLiteral("Results"), QStringLiteral("completeResultsGroup") },
        { QStringLiteral("Blinds"), QStringLiteral("blindsGroup") } };
    return map.value(label);
}
} // namespace

TournamentLobbyFrame::TournamentLobbyFrame(Traits traits, QObject* parent)
    : ScreenLogic(parent)
    , m_traits(std::move(traits))
{
    // Starting in the loading state lets the first showState with another state count as the end
    // of loading and install the tabs.
    setCurrentStateVesk(LOADING);
}

// Covers a screen destroyed without having been disposed; after an earlier dispose the call
// returns at once.
TournamentLobbyFrame::~TournamentLobbyFrame() { dispose(); }

// For example, class TournamentInfo with ids 1, 2 and 3 gives "TournamentInfo roomTypeID: 1
// roomID: 2 tournamentID: 3".
QString TournamentLobbyFrame::makeTag(const QString& className, int roomTypeID, int roomID, int tournamentID)
{
    return className + QStringLiteral(" roomTypeID: ") + QString::number(roomTypeID) + QStringLiteral(" roomID: ")
        + QString::number(roomID) + QStringLiteral(" tournamentID: ") + QString::number(tournamentID);
}

QString TournamentLobbyFrame::getGroupName(int roomTypeID) { return ScreenConfigGroupNames::getRoomTypeID(roomTypeID); }

// Has to run before initialize and load, which read the ids stored here.
void TournamentLobbyFrame::setup(int roomTypeID, int roomID, int tournamentID, int gameTypeID, int tournamentTypeID,
    int tournamentState, const QString& IP_Port, const QString& tournamentName, bool isFocusWindow)
{
    m_roomTypeID = roomTypeID;
    m_roomID = roomID;
    m_tournamentID = tournamentID;
    m_gameTypeID = gameTypeID;
    m_tournamentTypeID = tournamentTypeID;
    m_tournamentState = tournamentState;
    m_ipPort = IP_Port;
    m_tournamentName = tournamentName;
    // The header keeps the name it was opened with.
    m_title = LocArg(m_traits.titleKey, { tournamentName });
    emit identityChanged();
    // A hand-over from another state shows no spinner of its own.
    if (!isFocusWindow)
        if (ScreenManager* sm = ScreenManager::instance())
            sm->removeScreenLoadingAnimation(tag());
    // Runs last, so an override finds the ids, the title and the tag in place.
    afterSetup();
}

void TournamentLobbyFrame::setTournamentName(const QString& name)
{
    if (name == m_tournamentName)
        return;
    m_tournamentName = name;
    emit identityChanged();
}

void TournamentLobbyFrame::setIpPort(const QString& ipPort)
{
    // An empty address is ignored, since subscribe and dispose need the stored one to find the
    // server.
    if (ipPort.isEmpty() || ipPort == m_ipPort)
        return;
    m_ipPort = ipPort;
    emit identityChanged();
}

// A view reply the decoder refused ends the wait on the summary, with the error alert.
void TournamentLobbyFrame::replyRefused(const RefusedReplyResponse& r)
{
    static const QStringList views { LobbyEventDispatcher::T_LOBBY_VIEW_ANNOUNCED, LobbyEventDispatcher::T_LOBBY_VIEW_REGISTERING,
        LobbyEventDispatcher::T_LOBBY_VIEW_RUNNING, LobbyEventDispatcher::T_LOBBY_VIEW_COMPLETED,
        LobbyEventDispatcher::T_LOBBY_VIEW_INFO };
    // Only a refused view reply during loading is handled here. A refusal of anything else, or one
    // arriving when content is already shown, goes to the base class and leaves the state alone.
    if (currentStateVesk() != LOADING || !views.contains(r.answers))
        return ScreenLogic::replyRefused(r);
    showState(QStringLiteral("summaryGroup"));
    NetworkHelper::showRefusedReply();
}

void TournamentLobbyFrame::initialize()
{
    listenOnBuses();
    // Uses the ids as they are now; a later setup would not move this listener to another
    // tournament.
    m_tableListener = LobbyEventDispatcher::addGameSpecificListener(this, m_gameTypeID, m_tournamentID, -1);
    // ownsState is a callable that may be empty, so its presence decides whether the screen
    // listens for state changes at all.
    if (m_traits.ownsState)
        bindTyped<std::shared_ptr<T_CloseIfThisTournamentStateResponse>>(LobbyEventDispatcher::T_CLOSE_IF_THIS_TOURNAMENTSTATE,
            [this](const std::shared_ptr<T_CloseIfThisTournamentStateResponse>& r) {
                if (r)
                    closeIfThisTournamentState(*r);
            });
    if (m_traits.closesOnDisconnect)
        bindTyped<QString>(ConnectionEventDispatcher::DISCONNECTED_FROM_A_GAME_SERVER, [this](const QString&) { close(); });
    // The reload is deferred through later. load checks for disposal itself, so a screen closed in
    // the meantime sends nothing.
    if (m_traits.reloadsOnWakeUp)
        bindSimple(LobbyEventDispatcher::WAKE_UP_FROM_BACKGROUND, [this] { later(1.0, [this] { load(); }); });
    if (m_traits.hearsPrizePushes) {
        bindTyped<std::shared_ptr<PushT_Lobby_PrizeScheduleResponse>>(LobbyEventDispatcher::PUSHT_LOBBY_PRIZE_SCHEDULE,
            [this](const std::shared_ptr<PushT_Lobby_PrizeScheduleResponse>& p) {
                if (!p)
                    return;
                // The push carries only an id; the schedule itself comes from the list that
                // takePrizeBlock stored.
                m_currentPrizeScheduleID = p->currentPrizeScheduleID;
                setPrizeScheduleModelCurrent();
                emit prizeScheduleChanged();
            });
        bindTyped<std::shared_ptr<PushT_Lobby_PrizePoolResponse>>(LobbyEventDispatcher::PUSHT_LOBBY_PRIZE_POOL,
            [this](const std::shared_ptr<PushT_Lobby_PrizePoolResponse>& p) {
                if (!p)
                    return;
                m_guaranteedPrizePool = p->guaranteedPrizePool;
                m_prizePool = p->prizePool;
                // The pool text is built inside applyPrizeSchedule, so the schedule is applied
                // again to show the new amounts. A schedule picked by hand stays selected, because
                // picking also writes the current id.
                setPrizeScheduleModelCurrent();
                emit prizeScheduleChanged();
            });
    }
    // The subclass binds its own events last, still before creationComplete sends the first
    // request.
    bindScreenEvents();
}

void TournamentLobbyFrame::creationComplete()
{
    ScreenLogic::creationComplete();
    // Tab choices are ignored until this is set.
    m_created = true;
    load();
}

void TournamentLobbyFrame::dispose()
{
    // Lets the destructor call this again without releasing anything twice.
    if (isDisposed())
        return;
    ScreenLogic::dispose();
    if (m_tableListener) {
        LobbyEventDispatcher::removeGameSpecificListener(m_tableListener);
        m_tableListener.reset();
    }
    // A screen that shares its subscription with another one leaves this trait off, since closing
    // it here would end the other's pushes too. A missing or broken connection means there is
    // nothing to send.
    if (m_traits.closesSubscription) {
        ServerConnection* c = ServerConnectionManager::getConnection(m_ipPort);
        if (c && c->isConnected)
            MessageDispatcher::t_lobby_viewLobby_closeSubscription(c->nio, c->playerID, m_tournamentID);
    }
}

void TournamentLobbyFrame::load()
{
    if (isDisposed())
        return;
    // Set before the connection is looked up, so without a connection the screen stays in the
    // loading state unless its trait closes it. The reply that ends loading installs the tabs
    // afresh.
    showState(LOADING);
    // The view request goes to any connected server, whichever server lists the tournament.
    ServerConnection* c = NetworkHelper::connection();
    if (!c) {
        if (m_traits.closesWithoutConnection)
            close();
        return;
    }
    // The info request replaces the lobby view request, so afterViewRequest is skipped for such
    // screens.
    if (m_traits.asksInfo) {
        MessageDispatcher::t_lobby_viewInfo(c->nio, c->playerID, m_tournamentID);
        return;
    }
    MessageDispatcher::t_lobby_viewLobby(c->nio, c->playerID, m_tournamentID, m_traits.viewState);
    afterViewRequest(c);
}

void TournamentLobbyFrame::subscribe()
{
    if (!m_traits.subscribes)
        return;
    // Unlike the view request, a subscription has to go to the tournament's own server. Without a
    // live connection there nothing is sent, and nothing here tries again.
    ServerConnection* c = ServerConnectionManager::getConnection(m_ipPort);
    if (c && c->isConnected)
        MessageDispatcher::t_lobby_viewLobby_createSubscription(c->nio, c->playerID, m_tournamentID);
}

void TournamentLobbyFrame::close()
{
    if (ScreenManager* sm = ScreenManager::instance())
        sm->close(tag(), groupName(), true);
}

void TournamentLobbyFrame::backPressed()
{
    // The action is handed to the dispatcher and may outlive the screen, so it holds a guarded
    // pointer that turns null on destruction. stepBack gets the first say; the screen closes only
    // when that returns false.
    QPointer<TournamentLobbyFrame> self(this);
    LobbyEventDispatcher::dispatch_BACK_BUTTON_PRESSED(BackAction([self] {
        if (self && !self->stepBack())
            self->close();
    }));
}

void TournamentLobbyFrame::menuPressed() { LobbyEventDispatcher::dispatch_MENU_HARD_BUTTON_PRESSED(); }

void TournamentLobbyFrame::showState(const QString& state)
{
    // Tabs are installed only when loading ends. After a reload from prizesGroup, the state goes
    // through loading to summaryGroup and the bar starts again at tab 0; a direct change between
    // two content states leaves the bar as it is.
    const bool installs = state != LOADING && (currentStateVesk() == LOADING || currentStateVesk().isEmpty());
    if (installs && hasTabBar())
        installTabs();
    setCurrentStateVesk(state);
}

void TournamentLobbyFrame::installTabs()
{
    // Each tab carries its untranslated key as label and the translated text as tag; chooseTab
    // goes by position in the traits, so the order must stay the same.
    QVariantList tabs;
    for (const QString& key : m_traits.tabs)
        tabs.append(QVariantMap{ { QStringLiteral("label"), key }, { QStringLiteral("tag"), Loc(key) } });
    m_tabData = tabs;
    m_selectedTab = 0;
    emit tabsChanged();
    emit selectedTabChanged();
}

void TournamentLobbyFrame::chooseTab(int index)
{
    if (!m_created || index < 0 || index >= m_traits.tabs.size() || index == m_selectedTab)
        return;
    m_selectedTab = index;
    emit selectedTabChanged();
    const QString& label = m_traits.tabs[index];
    // The tab becomes the selected one, but the view state stays, because this key opens another
    // screen instead of a group.
    if (label == MORE_INFO) {
        tournamentInfoButton_clickHandler();
        return;
    }
    const QString state = stateOfTab(label);
    if (!state.isEmpty())
        setCurrentStateVesk(state);
}

// Only announces the wish to see the settings, with everything needed to open that screen.
void TournamentLobbyFrame::tournamentInfoButton_clickHandler()
{
    LobbyEventDispatcher::dispatch_VIEW_TOURNAMENT_INFO(std::make_shared<T_ViewTournamentInfoResponse>(m_roomTypeID,
        m_roomID, m_tournamentID, m_gameTypeID, m_tournamentTypeID, m_tournamentState, m_ipPort, m_tournamentName));
}

void TournamentLobbyFrame::entranceTapped(int row)
{
    // The row counts within m_entrances, the list entranceRows is built from, so the two must keep
    // the same order and length.
    if (row < 0 || row >= m_entrances.size() || !m_entrances[row])
        return;
    // Both the class and the type id have to agree before the ticket id is used; a tap on another
    // kind of entrance does nothing.
    if (const auto* sat = dynamic_cast<const EntranceTypeModel__SatelliteTicket*>(m_entrances[row].get());
        sat && sat->entranceTypeID == EntranceTypeModel::Type_SATELLITE)
        LobbyEventDispatcher::dispatch_VIEW_SATELLITE_TICKET_VIEW(m_roomTypeID, m_roomID, sat->satelliteTicketID);
}

void TournamentLobbyFrame::satelliteTicketsTapped()
{
    // Screens with a schedule picker show the picked schedule; the others the one in force.
    std::shared_ptr<PrizeScheduleModel> schedule = m_traits.hearsPrizePushes ? m_current : nullptr;
    // Here m_current is passed over and the schedule is looked up by the id in force. If none
    // matches, no dialog appears.
    if (!m_traits.hearsPrizePushes)
        for (const auto& s : m_prizesSchedules)
            if (s && s->id == m_currentPrizeScheduleID) {
                schedule = s;
                break;
            }
    if (schedule)
        SatelliteTicketsForPrizeScheduleDialog::pop(
            PrizeTypeModel::getNumberOfSatelliteTickets(schedule->prizesForPlacementList), m_roomTypeID, m_roomID);
}

void TournamentLobbyFrame::closeIfThisTournamentState(const T_CloseIfThisTournamentStateResponse& r)
{
    // The event names one tournament and one state. The screen reacts only if the tournament is
    // its own and ownsState accepts the state, so other open lobbies stay where they are.
    if (isDisposed() || !m_traits.ownsState || r.gameTourneyID != m_tournamentID || !m_traits.ownsState(r.tournamentState))
        return;
    // Copied to a local so that the lambda below captures the value and not the screen.
    const int open = r.openTournamentState;
    // Closing may destroy this screen: take what the hand-over needs first.
    const auto next = std::make_shared<T_ViewTournamentViewResponse>(m_roomTypeID, m_roomID, m_tournamentID,
        m_gameTypeID, m_tournamentTypeID, m_tournamentState, m_ipPort, m_tournamentName, false);
    // Captures only the state and the shared response, so it can still run after this screen is
    // destroyed. A state outside the four cases opens nothing.
    const auto openNext = [open, next] {
        if (open == GameConstants::ANNOUNCED)
            LobbyEventDispatcher::dispatch_VIEW_TOURNAMENT_ANNOUNCED_VIEW(next);
        else if (open == GameConstants::REGISTERING)
            LobbyEventDispatcher::dispatch_VIEW_TOURNAMENT_REGISTERING_VIEW(next);
        else if (GameConstants::isRUNNINGTournamentState(open))
            LobbyEventDispatcher::dispatch_VIEW_TOURNAMENT_RUNNING_VIEW(next);
        else if (open == GameConstants::COMPLETED)
            LobbyEventDispatcher::dispatch_VIEW_TOURNAMENT_COMPLETED_VIEW(next);
    };
    // The next state's screen opens in this one's place: in front only if this one was.
    if (ScreenManager* sm = ScreenManager::instance())
        sm->handOver(tag(), { groupName() }, openNext);
    else
        openNext();
}

// ----- Prize-schedule block -----

void TournamentLobbyFrame::takePrizeBlock(const PrizeBlock& b)
{
    // Everything is stored before the schedule is looked up, because applying it reads the list,
    // the pool amounts and the bounty.
    m_currentPrizeScheduleID = b.currentPrizeScheduleID;
    m_isPrizeScheduleSet = b.isPrizeScheduleSet;
    m_isWillPrizeScheduleChange = b.isWillPrizeScheduleChange;
    m_prizesSchedules = b.schedules;
    m_guaranteedPrizePool = b.guaranteedPrizePool;
    m_prizePool = b.prizePool;
    m_isAwardsPrizePool = b.isAwardsPrizePool;
    m_prizePoolCurrencyTypeID = b.prizePoolCurrencyTypeID;
    m_bounty = b.bounty;
    setPrizeScheduleModelCurrent();
    // applyPrizeSchedule signals only when a schedule was found, so this emission makes the new
    // list and flags known in the other case as well.
    emit prizeScheduleChanged();
}

// When no schedule has the current id, the previously applied one and its texts remain.
void TournamentLobbyFrame::setPrizeScheduleModelCurrent()
{
    for (const auto& s : m_prizesSchedules)
        if (s && s->id == m_currentPrizeScheduleID) {
            applyPrizeSchedule(s);
            return;
        }
}

// Shared by server updates and manual picks. A null schedule, as from an index without one,
// changes nothing.
void TournamentLobbyFrame::applyPrizeSchedule(const std::shared_ptr<PrizeScheduleModel>& schedule)
{
    if (!schedule)
        return;
    m_current = schedule;
    // Remembers a manual pick as the current id, so that the next pool push refreshes this
    // schedule and does not jump back.
    m_currentPrizeScheduleID = schedule->id;
    m_currentLabel = schedule->label;
    m_currentPrizes = prizeRows(schedule->prizesForPlacementList);
    m_bountyString = bountyText(m_bounty);
    m_prizePoolString = prizePoolText(m_isAwardsPrizePool, m_guaranteedPrizePool, m_prizePool, m_prizePoolCurrencyTypeID);
    m_satelliteString = satelliteTicketsText(schedule->prizesForPlacementList);
    emit prizeScheduleChanged();
}

QString TournamentLobbyFrame::prizePoolText(bool isAwardsPrizePool, double guaranteed, double pool, int currencyTypeID)
{
    // Without an awarded pool the text is empty, whatever the amounts say.
    if (!isAwardsPrizePool)
        return {};
    const QString g = Utils::shownNumber(guaranteed);
    const QString p = Utils::shownNumber(pool);
    const QString c = GameConstants::getCurrencyIDString(currencyTypeID);
    // With 500 guaranteed, a pool of 300 shows only the guarantee, and a pool of 500 or more shows
    // both, with the currency after the pool. With no guarantee the pool stands alone.
    if (guaranteed != 0) {
        if (pool >= guaranteed)
            return LocArg(QStringLiteral("GuaranteedAndCurrentPrizePoolX"), { g, p + u' ' + c });
        return LocArg(QStringLiteral("GuaranteedPrizePoolX"), { g + u' ' + c });
    }
    return p + u' ' + c;
}

QString TournamentLobbyFrame::satelliteTicketsText(const QList<std::shared_ptr<PrizesForPlacementModel>>& placements)
{
    QStringList parts;
    // The key is the ticket id and the value the number awarded, but the text takes the number
    // first: two tickets of id 7 pass "2", then "7". Several kinds are joined by commas, and none
    // gives an empty string.
    for (const auto& [ticketID, awarded] : PrizeTypeModel::getNumberOfSatelliteTickets(placements))
        parts.append(LocArg(QStringLiteral("prizeScheduleCurrent_satelliteTicketsString"),
            { QString::number(awarded), QString::number(ticketID) }));
    return parts.join(QStringLiteral(", "));
}

QString TournamentLobbyFrame::bountyText(const std::shared_ptr<BountyKnockoutTypeModel>& bounty)
{
    // A missing model and an explicit type of none both give an empty text.
    if (!bounty || bounty->bountyTypeID == BountyKnockoutTypeModel::Type_NONE)
        return {};
    return bounty->getLobbyGridLabel();
}

QString TournamentLobbyFrame::createEntryInfoLabel(const QList<std::shared_ptr<EntranceTypeModel>>&, bool, double,
    const std::shared_ptr<ReentryTypeModel>& reentryTypeModel, int numEntriesAllowed)
{
    QString text;
    // A single entry is the plain case and adds no sentence; a limit of 3 adds one with the number
    // 3.
    if (numEntriesAllowed > 1)
        text += LocArg(QStringLiteral("Entry_MultiEntry"), { QString::number(numEntriesAllowed) });
    // Independent of the limit above, so the label can hold either sentence, both or neither.
    if (reentryTypeModel && reentryTypeModel->reentryTypeID != ReentryTypeModel::Type_NOT_ALLOWED) {
        // The language files end the first sentence with a blank that their
        // reader trims; the ideographic full stop needs none.
        if (!text.isEmpty() && !text.back().isSpace() && text.back() != QChar(0x3002))
            text += QLatin1Char(' ');
        text += LocArg(QStringLiteral("Entry_ReEntry"), { reentryTypeModel->getLobbyGridLabel() });
    }
    return text;
}

QString TournamentLobbyFrame::unregistrationText(bool isUnregistrationAllowed, double minutesBeforeStart)
{
    if (!isUnregistrationAllowed)
        return Loc(QStringLiteral("UnregistrationNotAllowed"));
    // Zero minutes has its own wording; 30 would give the text with the number filled in.
    if (minutesBeforeStart == 0)
        return Loc(QStringLiteral("UnregistrationAllowedUntilTourneyStarts"));
    return LocArg(QStringLiteral("UnregistrationAllowedUntilX"), { Utils::shownNumber(minutesBeforeStart) });
}

QVariantList TournamentLobbyFrame::prizeRows(const QList<std::shared_ptr<PrizesForPlacementModel>>& placements)
{
    QVariantList rows;
    // Null placements are skipped, so row numbers need not equal positions in the model's list.
    for (const auto& p : placements)
        if (p)
            rows.append(QVariantMap{ { QStringLiteral("placementLabel"), p->placementLabel },
                { QStringLiteral("prizesString"), p->prizesString } });
    return rows;
}

void TournamentLobbyFrame::setEntrances(const QList<std::shared_ptr<EntranceTypeModel>>& entrances)
{
    // Dropping the nulls here lets entranceRows use each element unchecked and keeps its row
    // numbers valid for entranceTapped.
    m_entrances.clear();
    // An option the client does not decode leaves an empty place: no row.
    for (const auto& e : entrances)
        if (e)
            m_entrances.append(e);
    emit entrancesChanged();
}

QVariantList TournamentLobbyFrame::entranceRows() const
{
    QVariantList rows;
    for (const auto& e : m_entrances)
        rows.append(QVariantMap{ { QStringLiteral("lobbyGridLabel"), e->lobbyGridLabel },
            { QStringLiteral("isSatellite"), e->entranceTypeID == EntranceTypeModel::Type_SATELLITE } });
    return rows;
}

QStringList TournamentLobbyFrame::prizeScheduleLabels() const
{
    QStringList labels;
    // A null schedule keeps its place as an empty label, so a label's index remains the index in
    // the schedule list.
    for (const auto& s : m_prizesSchedules)
        labels.append(s ? s->label : QString());
    return labels;
}

int TournamentLobbyFrame::selectedPrizeScheduleIndex() const
{
    // Compares the objects themselves, not their ids. The result is -1 before a schedule is
    // applied, or when a new list no longer contains the applied object.
    for (int i = 0; i < m_prizesSchedules.size(); ++i)
        if (m_prizesSchedules[i] && m_prizesSchedules[i] == m_current)
            return i;
    return -1;
}

// A pick changes only what this screen shows; nothing is sent to the server.
void TournamentLobbyFrame::chooseSchedule(int index) { applyPrizeSchedule(scheduleAt(index)); }

void TournamentLobbyFrame::medalIcon_clickHandler()
{
    // Only league rooms have the points screen, so the tap has no effect in other rooms.
    if (m_roomTypeID != GameConstants::ROOM_TYPE____LEAGUE)
        return;
    if (ScreenManager* sm = ScreenManager::instance())
        sm->open(LeagueTourneyPoints::screenConfig(m_roomID, m_tournamentID));
}

} // namespace felt
