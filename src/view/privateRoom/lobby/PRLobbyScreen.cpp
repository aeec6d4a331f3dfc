#include "view/privateRoom/lobby/PRLobbyScreen.h"

#include "view/league/leaderboard/League_GeneralLeaderboard.h"
#include "view/league/leaguePot/LeaguePotScreen.h"
#include "view/league/prizeSchedule/LeaguePrizeSchedule.h"
#include "view/league/tourneyPoints/LeagueTourneyPoints.h"
#include "view/privateRoom/dialogs/create/PRAddRingGame.h"
#include "view/privateRoom/dialogs/create/slotLotto/PRAddSlotLottoGame.h"
#include "view/privateRoom/dialogs/PRHostBBJs.h"

#include "Loc.h"
#include "PHPConstants.h"
#include "constants/GameConstants.h"
#include "controllers/Lobby.h"
#include "controllers/LobbyFactory.h"
#include "events/ConnectionEventDispatcher.h"
#include "events/LobbyEventDispatcher.h"
#include "events/responses/GenericRoomResponse.h"
#include "events/responses/PrivateRoomMemberResponses.h"
#include "events/responses/PrivateRoomResponses.h"
#include "network/MessageDispatcher.h"
#include "network/ServerConnection.h"
#include "network/ServerConnectionManager.h"
#include "platform/FrameClock.h"
#include "util/Utils.h"
#include "view/dialog/LobbyPopups.h"
#include "view/helpers/PopupManager.h"
#include "view/helpers/UIHelper.h"
#include "view/helpers/network/NetworkHelper.h"
#include "view/helpers/screenManager/ScreenManager.h"
#include "view/lobby/LobbyScreen.h"
#include "view/privateRoom/agents/PRAgentsScreen.h"
#include "view/privateRoom/dialogs/RoomSettingsDialogs.h"
#include "view/privateRoom/dialogs/create/TourneyForm.h"
#include "view/privateRoom/dialogs/invite/PRInvite.h"
#include "view/privateRoom/bootBan/BanBootPlayersViewPlayers.h"
#include "view/privateRoom/dialogs/RoomMemberScreens.h"
#include "view/privateRoom/reporting/PRReporting.h"
#include "view/privateRoom/reporting/payGoldForPlayers/PRHostPayForPlayerGoldLogs.h"
#include "view/privateRoom/reporting/slotLotto/SlotLottoReporting_Main.h"

#include <QLoggingCategory>
#include <QVariantMap>

#include <functional>
#include <iterator>

namespace felt {

using namespace LobbyListRules;

namespace {
Q_LOGGING_CATEGORY(lcRoomLobby, "felt.view.privateRoom", QtWarningMsg)

const QString MAIN = QStringLiteral("Main");
const QString HOST = QStringLiteral("Host");
constexpr double POLL_SECONDS = 5;

const QStringList& listEvents()
{
    static const QStringList events = {
        LobbyEventDispatcher::UPDATE_LOBBY_RING_GAME_TABLES_LIST,
        LobbyEventDispatcher::UPDATE_LOBBY_RING_GAME_TABLE_REMOVAL,
        LobbyEventDispatcher::UPDATE_LOBBY_RING_GAME_TABLE_UPDATE,
        LobbyEventDispatcher::UPDATE_LOBBY_RING_GAME_TABLE_ADDITION,
        LobbyEventDispatcher::UPDATE_LOBBY_SIT_N_GO_LIST,
        LobbyEventDispatcher::UPDATE_LOBBY_SIT_N_GO_REMOVAL,
        LobbyEventDispatcher::UPDATE_LOBBY_SIT_N_GO_LIST_UPDATE,
        LobbyEventDispatcher::UPDATE_LOBBY_SIT_N_GO_LIST_ADDITION,
        LobbyEventDispatcher::UPDATE_LOBBY_TOURNAMENT_LIST,
        LobbyEventDispatcher::UPDATE_LOBBY_TOURNAMENT_REMOVAL,
        LobbyEventDispatcher::UPDATE_LOBBY_TOURNAMENT_LIST_UPDATE,
        LobbyEventDispatcher::UPDATE_LOBBY_TOURNAMENT_LIST_ADDITION,
        LobbyEventDispatcher::UPDATE_LOBBY_SLOT_LOTTO_LIST,
        LobbyEventDispatcher::UPDATE_LOBBY_SLOT_LOTTO_REMOVAL,
        LobbyEventDispatcher::UPDATE_LOBBY_SLOT_LOTTO_ADDITION,
    };
    return events;
}

// The tools, in the order each tab shows them, each with who sees it. A list
// tab's add button runs the Host tab's tool of that kind (`runs`).
const QString TABLES = QStringLiteral("Tables");
const QString SNGS = QStringLiteral("SNGs");
const QString MTTS = QStringLiteral("MTTs");
const QString LOTTERY = QStringLiteral("Lottery");
struct Tool {
    const char* name;
    const char* key;
    const QString& tab;
    std::function<bool(const RoomRights&)> visible;
    const char* runs = nullptr;
};
bool anyone(const RoomRights&) { return true; }
bool addsGames(const RoomRights& r) { return r.canAddGames; }
bool addsLottery(const RoomRights& r) { return r.canAddGames && PHPConstants::SLOT_LOTTO_VISIBLE; }
const QList<Tool>& toolTable()
{
    static const QList<Tool> tools = {
        // Main: a league's standings first, its earlier seasons last.
        { "leaguePrizeScheduleButton", "LeaguePrizeSchedule", MAIN, [](const RoomRights& r) { return r.showLeagueStandings; } },
        { "leagueRankingButton", "LeagueStandingButton", MAIN, [](const RoomRights& r) { return r.showLeagueStandings; } },
        { "ringGameRankingsButton", "LeagueRingGameRankings", MAIN, [](const RoomRights& r) { return r.showLeagueStandings; } },
        { "requestCashoutButton", "RequestCashout", MAIN, anyone },
        { "cashoutHistoryButton", "CashoutHistory", MAIN, anyone },
        { "viewPlayersButton", "Members", MAIN, anyone },
        { "handHistoriesButton", "HandHistory", MAIN, anyone },
        { "leaguesPreviousSeasonsButton", "PreviousSeasons", MAIN, [](const RoomRights& r) { return r.roomTypeID == 3; } },
        // The list tabs' add buttons.
        { "ringGamesAddButton", "AddRingGame", TABLES, addsGames, "host_addRingGame" },
        { "sngsAddButton", "AddSNG", SNGS, addsGames, "host_addSNG" },
        { "mttsAddButton", "AddMTT", MTTS, addsGames, "host_addTournament" },
        { "slotLottoGamesAddButton", "AddSlotLotto", LOTTERY, addsLottery, "host_addSlotLotto" },
        // Host.
        { "chipsButton", "Chips", HOST, [](const RoomRights& r) { return r.canViewChips; } },
        { "playersButton", "Members", HOST, [](const RoomRights& r) { return r.membersAsHost; } },
        { "findPlayerButton", "FindPlayer", HOST, [](const RoomRights& r) { return r.canFindMembers; } },
        { "payForPlayersButton", "HostPaysAccounts", HOST, [](const RoomRights& r) { return r.canPayForPlayers; } },
        { "payGoldForPlayersButton", "HostPaysGold", HOST, [](const RoomRights& r) { return r.showHostTab; } },
        { "payGoldForPlayersLogsButton", "PayGoldforPlayersLogs", HOST, [](const RoomRights& r) { return r.canViewGoldLog; } },
        { "invitesFromSearchButton", "InvitesFromSearch", HOST, [](const RoomRights& r) { return r.canAnswerJoinRequests; } },
        { "invitePlayerButton", "InvitePlayer", HOST, [](const RoomRights& r) { return r.canInvite; } },
        { "cashOutRequestsButton", "CashoutRequests", HOST, [](const RoomRights& r) { return r.canSettleCashouts; } },
        { "agentsButton", "Agents", HOST, [](const RoomRights& r) { return r.showAgents; } },
        { "host_addRingGame", "AddRingGame", HOST, addsGames },
        { "host_addSNG", "AddSNG", HOST, addsGames },
        { "host_addTournament", "AddMTT", HOST, addsGames },
        { "host_addSlotLotto", "AddSlotLotto", HOST, addsLottery },
        { "bbjButton", "BadBeatJackpots", HOST, addsGames },
        { "extendRoomTimeButton", "ExtendRoom", HOST, [](const RoomRights& r) { return r.showExtendRoomTime; } },
        { "leaguePotButton", "LeaguePotPayout", HOST, [](const RoomRights& r) { return r.canEditLeaguePot; } },
        { "renewLeagueButton", "RenewLeague", HOST, [](const RoomRights& r) { return r.canRenewLeague; } },
        { "appearsInSearchButton", "AppearsInSearch", HOST, [](const RoomRights& r) { return r.showHostTab; } },
        { "host_reportsButton", "ReportsTool", HOST, [](const RoomRights& r) { return r.canViewReports; } },
        { "host_reportsSlotLottoButton", "LotteryReports", HOST, [](const RoomRights& r) { return r.canViewLotteryReports; } },
        { "host_banBootPlayersButton", "BanBootPlayers", HOST, [](const RoomRights& r) { return r.canBanMembers; } },
        { "closeRoomButton", "CloseRoom", HOST, [](const RoomRights& r) { return r.canCloseRoom; } },
    };
    return tools;
}
} // namespace

PRLobbyScreen::PRLobbyScreen(QObject* parent)
    : RoomScreen(parent)
{
    for (LobbyGameFilter* f : { &m_ring, &m_sng, &m_mtt, &m_slot })
        connect(f, &LobbyGameFilter::countChanged, this, &PRLobbyScreen::listsChanged);
}

PRLobbyScreen::~PRLobbyScreen() { dispose(); }

QString PRLobbyScreen::getTag(int roomTypeID, int roomID)
{
    if (roomTypeID == GameConstants::ROOM_TYPE____LEAGUE)
        return LeagueLobbyScreen::getTag(roomID);
    return QStringLiteral("PRLobbyScreen: %1|%2").arg(roomTypeID).arg(roomID);
}

QString PRLobbyScreen::getGroupName(int roomTypeID) { return ScreenConfigGroupNames::getRoomTypeID(roomTypeID); }

ScreenConfigPtr PRLobbyScreen::screenConfig(const std::shared_ptr<PRIVATE_ROOM_VIEW_LOBBY_Response>& reply)
{
    if (!reply || !reply->room)
        return nullptr;
    const int type = reply->room->roomTypeID;
    return std::make_shared<ScreenConfig>(QStringLiteral("PRLobbyScreenView"), getTag(type, reply->room->roomID),
        getGroupName(type), true, [reply](QQuickItem* screen) {
            if (auto* logic = qobject_cast<PRLobbyScreen*>(ScreenManager::logicOf(screen)))
                logic->setup(*reply);
        });
}

QString LeagueLobbyScreen::getTag(int roomID) { return QStringLiteral("LeagueLobbyScreen: 3|%1").arg(roomID); }

ScreenConfigPtr LeagueLobbyScreen::screenConfig(const std::shared_ptr<PRIVATE_ROOM_VIEW_LOBBY_Response>& reply)
{
    ScreenConfigPtr config = PRLobbyScreen::screenConfig(reply);
    if (config)
        config->className = QStringLiteral("LeagueLobbyScreenView");
    return config;
}

const QStringList& PRLobbyScreen::currentStatesVesk()
{
    static const QStringList groups = { QStringLiteral("loading"), QStringLiteral("lobbyGroup"),
        QStringLiteral("ringGamesGroup"), QStringLiteral("sngsGroup"), QStringLiteral("mttsGroup"),
        QStringLiteral("slotLottoGamesGroup"), QStringLiteral("hostOptionsGroup") };
    return groups;
}

QStringList PRLobbyScreen::tabTags(bool withHost)
{
    QStringList tags = { MAIN, TABLES, SNGS, MTTS };
    if (PHPConstants::SLOT_LOTTO_VISIBLE)
        tags << LOTTERY;
    if (withHost)
        tags << HOST;
    return tags;
}

QString PRLobbyScreen::groupOfTab(const QString& tag)
{
    static const QHash<QString, QString> groups = {
        { MAIN, QStringLiteral("lobbyGroup") },
        { TABLES, QStringLiteral("ringGamesGroup") },
        { SNGS, QStringLiteral("sngsGroup") },
        { MTTS, QStringLiteral("mttsGroup") },
        { LOTTERY, QStringLiteral("slotLottoGamesGroup") },
        { HOST, QStringLiteral("hostOptionsGroup") },
    };
    return groups.value(tag);
}

QStringList PRLobbyScreen::closeGroups() const
{
    return { getGroupName(roomTypeID()), ScreenConfigGroupNames::PRIVATE_ROOMS_AND_LEAGUES };
}

QString PRLobbyScreen::title() const { return LocArg(QStringLiteral("PrivateRoomX"), { m_roomName }); }
QString LeagueLobbyScreen::title() const { return LocArg(QStringLiteral("LeagueX"), { roomName() }); }

QString PRLobbyScreen::roleText() const { return GameConstants::getRoomRoleIDString(m_roleID); }

QString PRLobbyScreen::chipsAvailableString() const { return Utils::formatChipsFIXED(m_chipsAvailable, true); }

QString PRLobbyScreen::leaguePotString() const { return Utils::formatChipsFIXED(m_leaguePot, true); }

QString PRLobbyScreen::goldPricesText() const
{
    return LocArg(QStringLiteral("RoomGoldPricesX"), { Utils::formatChipsFIXED(m_goldJoinRoom, true),
        Utils::formatChipsFIXED(m_goldRingGameHand, true), Utils::formatChipsFIXED(m_goldJoinTourney, true) });
}

QVariantMap PRLobbyScreen::rightsMap() const
{
    const RoomRights& r = m_rights;
    return { { QStringLiteral("isHostOrSubHost"), r.isHostOrSubHost }, { QStringLiteral("isHostRole"), r.isHostRole },
        { QStringLiteral("showHostTab"), r.showHostTab }, { QStringLiteral("showExtendRoomTime"), r.showExtendRoomTime },
        { QStringLiteral("showJoinRequestBadge"), r.showJoinRequestBadge }, { QStringLiteral("canAddGames"), r.canAddGames },
        { QStringLiteral("canInvite"), r.canInvite }, { QStringLiteral("canCloseRoom"), r.canCloseRoom },
        { QStringLiteral("canRenewLeague"), r.canRenewLeague } };
}

// ---- set-up ----

void PRLobbyScreen::setup(const PRIVATE_ROOM_VIEW_LOBBY_Response& reply)
{
    if (!reply.room)
        return;
    const PrivateRoomModel& room = *reply.room;
    m_numPlayers = reply.numPlayers;
    m_roleID = reply.roleID;
    m_rights = RoomRights::of(m_roleID, roomTypeID());
    m_chipsAvailable = reply.chipsAvailable;
    m_chipsTable = reply.chipsTable;
    m_goldAvailable = reply.goldAvailable;
    m_goldTable = reply.goldTable;
    m_ipPort = room.IP_PORT;
    m_roomID = room.roomID;
    m_roomName = room.roomName;
    m_dateCreated = room.dateCreated;
    m_dateExpires = room.dateExpires;
    m_dateCreatedString = room.dateCreatedString;
    m_dateExpiresString = room.dateExpiresString;
    m_goldCreateRoom = room.gold_createRoom;
    m_goldJoinRoom = room.gold_joinRoom;
    m_goldRingGameHand = room.gold_ringGameHand;
    m_goldJoinTourney = room.gold_joinTourney;
    m_isHostPayGoldForPlayers = room.isHostPayGoldForPlayers;
    m_leaguePot = room.leaguePot;
    m_isRenewSeason = room.isRenewSeason;
    m_leaguePayoutList = room.leaguePayoutList;
    emit summaryChanged();
}

void PRLobbyScreen::initialize()
{
    listenOnBuses();
    m_roomListener = LobbyEventDispatcher::addRoomSpecificListener(this, roomTypeID(), m_roomID);
    bindTyped<ServerConnection*>(ConnectionEventDispatcher::CONNECTED_TO_A_GAME_SERVER, [this](ServerConnection* c) {
        if (c && c->IP_Port == m_ipPort)
            sendIntroPackets();
    });
    bindSimple(LobbyEventDispatcher::WAKE_UP_FROM_BACKGROUND, [this] { later(1, [this] { sendIntroPackets(); }); });
    bindTyped<std::shared_ptr<PRIVATE_ROOM_VIEW_LOBBY_Response>>(LobbyEventDispatcher::PRIVATE_ROOM_VIEW_LOBBY,
        [this](const std::shared_ptr<PRIVATE_ROOM_VIEW_LOBBY_Response>& r) {
            if (!r || !r->room || r->room->roomID != m_roomID)
                return;
            setup(*r);
            const bool endsRefresh = m_refreshing;
            m_refreshing = false;
            if (!m_created)
                return;
            if (endsRefresh || m_tabs.isEmpty())
                rebuildTabs();
            showState(m_savedLabel.isEmpty() ? MAIN : m_savedLabel);
        });
    for (const QString& e : listEvents())
        bind(e, [this](const EventPayload&) { refreshLists(); });
    bindTyped<std::shared_ptr<PrivateRooms_MiniStats_Response>>(LobbyEventDispatcher::PRIVATE_ROOMS_MINI_STATS,
        [this](const std::shared_ptr<PrivateRooms_MiniStats_Response>& r) {
            if (!r || r->privateRoomID != m_roomID)
                return;
            m_chipsAvailable = r->chipsAvailable;
            m_chipsTable = r->chipsTable;
            emit summaryChanged();
            restartCountdown();
        });
    bindTyped<std::shared_ptr<PRIVATE_ROOM_EXTENDED_Response>>(LobbyEventDispatcher::PRIVATE_ROOM_EXTENDED,
        [this](const std::shared_ptr<PRIVATE_ROOM_EXTENDED_Response>& r) {
            if (!r)
                return;
            m_dateExpires = r->newDateExpires;
            restartCountdown();
            UIHelper::alert(LocArg(extendedKey(), { Utils::getStringFromMS(r->extendedTimeMS) }),
                Loc(QStringLiteral("Extended")));
        });
    bindTyped<std::shared_ptr<PrivateRooms_playerJoinedRoom>>(LobbyEventDispatcher::PRIVATE_ROOM_PLAYER_JOINED_ROOM,
        [this](const std::shared_ptr<PrivateRooms_playerJoinedRoom>& r) {
            if (!r)
                return;
            m_numPlayers = r->numPlayers;
            emit summaryChanged();
        });
    bindTyped<qint32>(LobbyEventDispatcher::PRIVATE_ROOM_ROOM_CLOSED, [this](qint32 id) {
        if (id == m_roomID)
            UIHelper::alert(Loc(closedKey()), Loc(QStringLiteral("Closed")));
    });
    bindTyped<std::shared_ptr<PRIVATE_ROOM__INVITE_FROM_SEARCH____NUM_UNANSWERED_Response>>(
        LobbyEventDispatcher::PRIVATE_ROOM__INVITE_FROM_SEARCH____NUM_UNANSWERED,
        [this](const std::shared_ptr<PRIVATE_ROOM__INVITE_FROM_SEARCH____NUM_UNANSWERED_Response>& r) {
            if (!r || r->roomID != m_roomID)
                return;
            m_joinRequests = r->numUnanswered;
            emit joinRequestsChanged();
        });

    m_lobby = LobbyFactory::createNewLobby(roomTypeID(), m_roomID);
    m_ring.setList(&m_lobby->ring);
    m_sng.setList(&m_lobby->sng);
    m_mtt.setList(&m_lobby->mtt);
    m_slot.setList(&m_lobby->slotLotto);
    for (int p : { RingPicker, SngGameTypePicker, SngStatePicker, MttGameTypePicker, MttStatePicker })
        setPickerIndex(p, m_pickers[p]);
    refreshLists();
    m_bbj.setup(roomTypeID(), m_roomID);
    restartCountdown();
}

void LeagueLobbyScreen::initialize()
{
    PRLobbyScreen::initialize();
    bindTyped<double>(LobbyEventDispatcher::LEAGUE_POT_UPDATE, [this](double pot) {
        m_leaguePot = pot;
        emit summaryChanged();
    });
    bindTyped<qint32>(LobbyEventDispatcher::LEAGUES_RENEW_PAY_FOR_SUCCESS, [this](qint32 id) {
        if (id != roomID())
            return;
        m_isRenewSeason = true;
        emit summaryChanged();
    });
}

void PRLobbyScreen::creationComplete()
{
    RoomScreen::creationComplete();
    m_created = true;
    rebuildTabs();
    showState(MAIN);
    sendIntroPackets();
    if (m_rights.pollJoinRequests)
        m_pollID = FrameClock::instance()->repeatingCall(POLL_SECONDS, [this] { pollJoinRequests(); }, this);
}

void PRLobbyScreen::restartCountdown() { m_roomTime.setup(m_dateExpires); }

// ---- connections ----

ServerConnection* PRLobbyScreen::roomConnection() const
{
    ServerConnection* c = ServerConnectionManager::getConnection(m_ipPort);
    return c && c->isConnected ? c : nullptr;
}

void PRLobbyScreen::sendIntroPackets()
{
    ServerConnection* c = roomConnection();
    if (!c)
        return;
    const int type = roomTypeID();
    MessageDispatcher::updateViewSubscription_RingGames(c->nio, c->playerID, type, m_roomID);
    MessageDispatcher::updateViewSubscription_FastPokerRingGames(c->nio, c->playerID, type, m_roomID);
    MessageDispatcher::updateViewSubscription_SitnGoes(c->nio, c->playerID, type, m_roomID);
    MessageDispatcher::updateViewSubscription_Tournaments(c->nio, c->playerID, type, m_roomID);
    MessageDispatcher::privateroom_searchInvite_host_getUnanswered(c->nio, c->playerID, type, m_roomID);
    MessageDispatcher::updateViewSubscription_SlotLottoGames(c->nio, c->playerID, type, m_roomID);
}

void PRLobbyScreen::pollJoinRequests()
{
    if (isDisposed())
        return;
    if (ServerConnection* c = ServerConnectionManager::getAnyLoggedInConnection())
        MessageDispatcher::privateroom_searchInvite_host_getUnanswered(c->nio, c->playerID, roomTypeID(), m_roomID);
}

void PRLobbyScreen::refresh()
{
    m_refreshing = true;
    m_tabs.clear();
    emit tabsChanged();
    emit selectedTabChanged();
    setCurrentStateVesk(QStringLiteral("loading"));
    // The header stays usable in the loading look; without the room's server the player is told.
    if (ServerConnection* c = roomConnection())
        MessageDispatcher::privateRooms_view(c->nio, c->playerID, roomTypeID(), m_roomID);
    else
        NetworkHelper::showNetworkError();
}

void PRLobbyScreen::dispose()
{
    if (isDisposed())
        return;
    if (m_pollID >= 0)
        FrameClock::instance()->cancel(m_pollID);
    m_pollID = -1;
    LobbyEventDispatcher::removeRoomSpecificListener(m_roomListener);
    m_roomListener.reset();
    for (const QString& e : listEvents())
        unbind(e);
    for (const QString& e : { ConnectionEventDispatcher::CONNECTED_TO_A_GAME_SERVER,
             LobbyEventDispatcher::WAKE_UP_FROM_BACKGROUND, LobbyEventDispatcher::PRIVATE_ROOM_VIEW_LOBBY,
             LobbyEventDispatcher::PRIVATE_ROOMS_MINI_STATS, LobbyEventDispatcher::PRIVATE_ROOM_EXTENDED,
             LobbyEventDispatcher::PRIVATE_ROOM_PLAYER_JOINED_ROOM, LobbyEventDispatcher::PRIVATE_ROOM_ROOM_CLOSED,
             LobbyEventDispatcher::PRIVATE_ROOM__INVITE_FROM_SEARCH____NUM_UNANSWERED,
             LobbyEventDispatcher::LEAGUE_POT_UPDATE, LobbyEventDispatcher::LEAGUES_RENEW_PAY_FOR_SUCCESS })
        unbind(e);
    RoomScreen::dispose();
    // Every connected server forgets this room's subscriptions, whether it holds the room or not.
    for (ServerConnection* c : ServerConnectionManager::getConnections())
        if (c && c->isConnected)
            MessageDispatcher::removeViewSubscriptions(c->nio, c->playerID, roomTypeID(), m_roomID);
}

// ---- tabs and lists ----

void PRLobbyScreen::rebuildTabs()
{
    m_tabs.clear();
    const QStringList tags = tabTags(m_rights.showHostTab);
    m_selectedTab = 0;
    for (int i = 0; i < tags.size(); ++i) {
        m_tabs.append(QVariantMap{ { QStringLiteral("label"), tags[i] }, { QStringLiteral("tag"), Loc(tags[i]) } });
        if (!m_savedLabel.isEmpty() && tags[i] == m_savedLabel)
            m_selectedTab = i;
    }
    emit tabsChanged();
    emit selectedTabChanged();
}

void PRLobbyScreen::showState(const QString& tag)
{
    QString group = groupOfTab(tag);
    int index = -1;
    for (int i = 0; i < m_tabs.size(); ++i)
        if (m_tabs[i].toMap().value(QStringLiteral("label")).toString() == tag)
            index = i;
    // A saved Host tab that a refresh took away falls back to Main.
    if (group.isEmpty() || index < 0) {
        group = groupOfTab(MAIN);
        index = 0;
    }
    m_selectedTab = index;
    setCurrentStateVesk(group);
    emit selectedTabChanged();
}

void PRLobbyScreen::tabBar_changeHandler(int index)
{
    if (!m_created || index < 0 || index >= m_tabs.size())
        return;
    const QString tag = m_tabs[index].toMap().value(QStringLiteral("label")).toString();
    m_savedLabel = tag;
    showState(tag);
}

QStringList PRLobbyScreen::ringGamePickerList() const { return gameTypeLabels(ListKind::Ring); }
QStringList PRLobbyScreen::sngsGameTypePickerList() const { return gameTypeLabels(ListKind::SitnGo); }
QStringList PRLobbyScreen::mttsGameTypePickerList() const { return gameTypeLabels(ListKind::Tournament); }
QStringList PRLobbyScreen::tournamentStatePickerList() const { return tournamentStateLabels(); }
QVariantList PRLobbyScreen::pickerIndexes() const { return indexList(m_pickers, int(std::size(m_pickers))); }

void PRLobbyScreen::setPickerIndex(int picker, int index)
{
    switch (picker) {
    case RingPicker: m_ring.setGameTypeID(gameTypeAt(ListKind::Ring, index)); break;
    case SngGameTypePicker: m_sng.setGameTypeID(gameTypeAt(ListKind::SitnGo, index)); break;
    case SngStatePicker: m_sng.setStates(statesAt(index)); break;
    case MttGameTypePicker: m_mtt.setGameTypeID(gameTypeAt(ListKind::Tournament, index)); break;
    case MttStatePicker: m_mtt.setStates(statesAt(index)); break;
    default: return;
    }
    m_pickers[picker] = index;
    refreshLists();
}

void PRLobbyScreen::refreshLists()
{
    m_captions[0] = caption(ListKind::Ring, m_ring.gameTypeID());
    m_captions[1] = caption(ListKind::SitnGo, m_sng.gameTypeID());
    m_captions[2] = caption(ListKind::Tournament, m_mtt.gameTypeID());
    m_captions[3] = caption(ListKind::SlotLotto, -1);
    emit listsChanged();
}

void PRLobbyScreen::ringGameTapped(int row)
{
    if (m_lobby)
        if (const auto r = m_ring.rowOf(m_lobby->ring, row))
            LobbyEventDispatcher::dispatch_LOBBY_VIEW_RING_GAME_TABLE_AS_OBSERVER(r);
}

void PRLobbyScreen::ringGameLongPressed(int row)
{
    if (m_lobby)
        if (const auto r = m_ring.rowOf(m_lobby->ring, row))
            LobbyPopups::openRingGameLongPressDialog(
                roomTypeID(), m_roomID, r->gameTypeID, r->tableID, r->tableName, m_rights.isHostOrSubHost);
}

void PRLobbyScreen::sngTapped(int row)
{
    if (m_lobby)
        if (const auto r = m_sng.rowOf(m_lobby->sng, row))
            LobbyScreen::viewTournament(*r);
}

void PRLobbyScreen::sngLongPressed(int row)
{
    if (m_lobby)
        if (const auto r = m_sng.rowOf(m_lobby->sng, row))
            LobbyPopups::openSNGLongPressDialog(*r, m_rights.isHostOrSubHost);
}

void PRLobbyScreen::medalIcon_clickHandler(int row, bool isMtt)
{
    if (!m_lobby)
        return;
    auto open = [](const auto& r) {
        if (!r || !r->isRanked || r->roomTypeID != GameConstants::ROOM_TYPE____LEAGUE)
            return;
        if (ScreenManager* sm = ScreenManager::instance())
            sm->open(LeagueTourneyPoints::screenConfig(r->roomID, r->tournamentID));
    };
    if (isMtt)
        open(m_mtt.rowOf(m_lobby->mtt, row));
    else
        open(m_sng.rowOf(m_lobby->sng, row));
}

void PRLobbyScreen::mttTapped(int row)
{
    if (m_lobby)
        if (const auto r = m_mtt.rowOf(m_lobby->mtt, row))
            LobbyScreen::viewTournament(*r);
}

void PRLobbyScreen::mttLongPressed(int row)
{
    if (m_lobby)
        if (const auto r = m_mtt.rowOf(m_lobby->mtt, row))
            LobbyPopups::openMTTLongPressDialog(*r, m_rights.isHostOrSubHost);
}

void PRLobbyScreen::slotLottoTapped(int row)
{
    if (m_lobby)
        if (const auto r = m_slot.rowOf(m_lobby->slotLotto, row))
            LobbyEventDispatcher::dispatch_LOBBY_VIEW_SLOT_LOTTO_GAME(r);
}

// ---- tools ----

QVariantList PRLobbyScreen::tools() const
{
    QVariantList out;
    for (const Tool& t : toolTable())
        if (t.visible(m_rights))
            out.append(QVariantMap{ { QStringLiteral("name"), QString::fromLatin1(t.name) },
                { QStringLiteral("key"), QString::fromLatin1(t.key) }, { QStringLiteral("tab"), t.tab } });
    return out;
}

void PRLobbyScreen::runTool(const QString& name)
{
    for (const Tool& t : toolTable()) {
        if (name != QLatin1String(t.name))
            continue;
        // A control the role does not have is not run, whoever calls.
        if (!t.visible(m_rights))
            return;
        if (t.runs) {
            runTool(QString::fromLatin1(t.runs));
            return;
        }
        if (openLeagueTool(name) || openMemberTool(name) || openGameForm(name) || runCashierTool(name))
            return;
        if (name == QLatin1String("handHistoriesButton"))
            openHandHistory();
        else if (name == QLatin1String("invitePlayerButton"))
            openInvite();
        else if (name == QLatin1String("renewLeagueButton"))
            renewLeague();
        else if (name == QLatin1String("closeRoomButton"))
            closeRoom();
        else if (name == QLatin1String("extendRoomTimeButton"))
            popRoomSetting(QStringLiteral("ExtendPrivateRoomDialogView"), roomTypeID(), m_roomID, m_roomName, m_ipPort);
        else if (name == QLatin1String("appearsInSearchButton"))
            popRoomSetting(QStringLiteral("PRHostIsSearchDialogView"), roomTypeID(), m_roomID, m_roomName, m_ipPort);
        else if (name == QLatin1String("payGoldForPlayersButton"))
            popRoomSetting(QStringLiteral("PayGoldForPlayersDialogView"), roomTypeID(), m_roomID, m_roomName, m_ipPort);
        else if (name == QLatin1String("host_reportsButton") || name == QLatin1String("host_reportsSlotLottoButton")
            || name == QLatin1String("payGoldForPlayersLogsButton"))
            openReport(name);
        else if (name == QLatin1String("agentsButton"))
            openAgents();
        else if (name == QLatin1String("host_addSNG"))
            openScreen(PRAddSNG::screenConfig(m_ipPort, roomTypeID(), m_roomID, m_roomName));
        else if (name == QLatin1String("host_addTournament"))
            openScreen(PRAddMTT::screenConfig(m_ipPort, roomTypeID(), m_roomID, m_roomName));
        else if (name == QLatin1String("leaguesPreviousSeasonsButton"))
            popRoomSetting(QStringLiteral("LeaguePreviousSeasonsDialogView"), roomTypeID(), m_roomID, m_roomName, QString());
        return;
    }
    qCDebug(lcRoomLobby) << "no tool" << name;
}

bool PRLobbyScreen::openGameForm(const QString& name)
{
    ScreenManager* sm = ScreenManager::instance();
    if (!sm)
        return false;
    if (name == QLatin1String("host_addRingGame"))
        sm->open(PRAddRingGame::screenConfig(m_ipPort, roomTypeID(), m_roomID, m_roomName));
    else if (name == QLatin1String("host_addSlotLotto"))
        sm->open(PRAddSlotLottoGame::screenConfig(m_ipPort, roomTypeID(), m_roomID, m_roomName));
    else if (name == QLatin1String("bbjButton"))
        sm->open(PRHostBBJs::screenConfig(roomTypeID(), m_roomID, m_roomName, m_ipPort));
    else
        return false;
    return true;
}

void PRLobbyScreen::invitesFromSearchNotificationWidget_touchHandler()
{
    // The badge opens what the join-requests button opens, for those who answer requests.
    if (m_rights.canAnswerJoinRequests)
        runCashierTool(QStringLiteral("invitesFromSearchButton"));
}

bool PRLobbyScreen::openMemberTool(const QString& name)
{
    ScreenManager* sm = ScreenManager::instance();
    if (!sm)
        return false;
    if (name == QLatin1String("viewPlayersButton") || name == QLatin1String("playersButton")) {
        if (m_rights.membersAsHost)
            sm->open(PRViewPlayersAsHost::screenConfig(roomTypeID(), m_roomID, m_roomName, m_ipPort, m_roleID));
        else
            sm->open(PRViewPlayers::screenConfig(roomTypeID(), m_roomID, m_roomName, m_ipPort));
        return true;
    }
    if (name == QLatin1String("chipsButton")) {
        sm->open(PRViewPlayerChips::screenConfig(roomTypeID(), m_roomID, m_roomName, m_ipPort, m_roleID));
        return true;
    }
    if (name == QLatin1String("host_banBootPlayersButton")) {
        sm->open(BanBootPlayersViewPlayers::screenConfig(roomTypeID(), m_roomID));
        return true;
    }
    return false;
}

void PRLobbyScreen::openScreen(const ScreenConfigPtr& config)
{
    if (ScreenManager* sm = ScreenManager::instance())
        sm->open(config);
}

void PRLobbyScreen::openReport(const QString& name)
{
    ScreenManager* sm = ScreenManager::instance();
    if (!sm)
        return;
    if (name == QLatin1String("host_reportsButton"))
        sm->open(PRReporting::screenConfig(m_roomName, roomTypeID(), m_roomID, m_rights.roleID));
    else if (name == QLatin1String("host_reportsSlotLottoButton"))
        sm->open(SlotLottoReporting_Main::screenConfig(m_roomName, roomTypeID(), m_roomID));
    else
        sm->open(PRHostPayForPlayerGoldLogs::screenConfig(roomTypeID(), m_roomID));
}

void PRLobbyScreen::openHandHistory()
{
    if (ScreenManager* sm = ScreenManager::instance())
        sm->open(LobbyPopups::handHistoryForPeriodConfig(
            roomTypeID(), m_roomID, GameConstants::getRoomTypeIDString(roomTypeID())));
}

bool PRLobbyScreen::openLeagueTool(const QString& name)
{
    ScreenManager* sm = ScreenManager::instance();
    if (!sm)
        return false;
    if (name == QLatin1String("leagueRankingButton"))
        sm->open(League_GeneralLeaderboard::screenConfig(m_roomID, m_roomName, m_rights.leaderboardAsHost));
    else if (name == QLatin1String("ringGameRankingsButton"))
        sm->open(League_RingGameLeaderboard::screenConfig(m_roomID, m_roomName));
    else if (name == QLatin1String("leaguePrizeScheduleButton"))
        sm->open(LeaguePrizeSchedule::screenConfig(m_roomID, m_leaguePayoutList));
    else if (name == QLatin1String("leaguePotButton"))
        sm->open(LeaguePotScreen::screenConfig(m_roomID));
    else
        return false;
    return true;
}

void PRLobbyScreen::openAgents()
{
    if (ScreenManager* sm = ScreenManager::instance())
        sm->open(PRAgentsScreen::screenConfig(roomTypeID(), m_roomID, m_roomName, m_roleID));
}

void PRLobbyScreen::openInvite()
{
    if (ScreenManager* sm = ScreenManager::instance())
        sm->open(PRInvite::screenConfig(roomTypeID(), m_roomID, m_roomName, m_ipPort));
}

void PRLobbyScreen::closeRoom()
{
    QPointer<PRLobbyScreen> self(this);
    UIHelper::alert_YesNo(Loc(closeQuestionKey()), Loc(QStringLiteral("Close")), [self](bool yes) {
        if (!yes || !self)
            return;
        // Only on a live connection to the room's server; otherwise the player is told.
        ServerConnection* c = self->roomConnection();
        if (!c) {
            NetworkHelper::showNetworkError();
            return;
        }
        MessageDispatcher::privateRooms_closeRoom(c->nio, c->playerID, self->roomTypeID(), self->m_roomID);
    });
}

void PRLobbyScreen::renewLeague()
{
    const QString text = m_goldCreateRoom > 0
        ? LocArg(QStringLiteral("ConfirmRenewLeagueWithGold"), { Utils::formatChipsFIXED(m_goldCreateRoom, true) })
        : Loc(QStringLiteral("ConfirmRenewLeague"));
    QPointer<PRLobbyScreen> self(this);
    UIHelper::alert_YesNo(text, Loc(QStringLiteral("RenewLeague")), [self](bool yes) {
        if (!yes || !self)
            return;
        ServerConnection* c = self->roomConnection();
        if (!c) {
            NetworkHelper::showNetworkError();
            return;
        }
        MessageDispatcher::leagues_renewPayFor(c->nio, c->playerID, self->m_roomID);
    });
}

} // namespace felt
