/*
 * Runs the lobby screen of one private room and, with small overrides, that of a league. A view
 * reply becomes a ScreenConfig whose callback hands it to setup(); initialize() binds the server
 * events and opens the lobby, and creationComplete() builds the tabs, subscribes to the game lists
 * and may start the join request poll. Later events update parts of the summary and announce it
 * with summaryChanged. refresh() clears the tabs and asks for a new view reply, whose handler puts
 * them back. dispose() ends the poll, the bindings and the subscriptions.
 */
#include "view/privateRoom/lobby/PRLobbyScreen.h"

#include "Loc.h"
#include "PHPConstants.h"
#include "constants/GameConstants.h"
#include "controllers/Lobby.h"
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
#include "view/helpers/UIHelper.h"
#include "view/helpers/network/NetworkHelper.h"
#include "view/helpers/screenManager/ScreenManager.h"
#include "view/league/tourneyPoints/LeagueTourneyPoints.h"

namespace felt {

namespace {
// Each tag is both the tab's name in tabTags() and the key in groupOfTab(), so a new tab needs an
// entry in both.
const QString MAIN = QStringLiteral("Main");
const QString TABLES = QStringLiteral("Tables");
const QString SNGS = QStringLiteral("SNGs");
const QString MTTS = QStringLiteral("MTTs");
const QString LOTTERY = QStringLiteral("Lottery");
const QString HOST = QStringLiteral("Host");
constexpr double POLL_SECONDS = 5;
} // namespace

PRLobbyScreen::PRLobbyScreen(QObject* parent)
    : LobbyFrame(false, parent)
{
}

PRLobbyScreen::~PRLobbyScreen() { dispose(); }

QString PRLobbyScreen::getTag(int roomTypeID, int roomID)
{
    // A league gets the league screen's tag from either class, so both name the same screen. A
    // non-league type 1 with room 15 gives "PRLobbyScreen: 1|15".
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
    // The callback holds its own shared pointer to the reply, so the data stays alive until the
    // screen exists.
    return std::make_shared<ScreenConfig>(QStringLiteral("PRLobbyScreenView"), getTag(type, reply->room->roomID),
        getGroupName(type), true, [reply](QQuickItem* screen) {
            if (auto* logic = qobject_cast<PRLobbyScreen*>(ScreenManager::logicOf(screen)))
                logic->setup(*reply);
        });
}

QString LeagueLobbyScreen::getTag(int roomID) { return QStringLiteral("LeagueLobbyScreen: 3|%1").arg(roomID); }

ScreenConfigPtr LeagueLobbyScreen::screenConfig(const std::shared_ptr<PRIVATE_ROOM_VIEW_LOBBY_Response>& reply)
{
    // Only the class name differs: the tag and group already fit a league, since the base picks
    // them by room type. A null config from a reply without a room is passed on.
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
    // With the lottery off and the host tab wanted, the result is Main, Tables, SNGs, MTTs, Host.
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
    // The view finds each right by its key, so the spelling must stay in step with it.
    // pollJoinRequests is left out, as it serves creationComplete() rather than the view.
    return { { QStringLiteral("isHostOrSubHost"), r.isHostOrSubHost }, { QStringLiteral("isHostRole"), r.isHostRole },
        { QStringLiteral("showHostTab"), r.showHostTab }, { QStringLiteral("showExtendRoomTime"), r.showExtendRoomTime },
        { QStringLiteral("showJoinRequestBadge"), r.showJoinRequestBadge }, { QStringLiteral("canAddGames"), r.canAddGames },
        { QStringLiteral("canInvite"), r.canInvite }, { QStringLiteral("canCloseRoom"), r.canCloseRoom },
        { QStringLiteral("canRenewLeague"), r.canRenewLeague } };
}

// ---- set-up ----

void PRLobbyScreen::setup(const PRIVATE_ROOM_VIEW_LOBBY_Response& reply)
{
    // A reply without a room leaves the current values untouched. This runs on the first reply and
    // again on later ones, so each field is overwritten rather than added to.
    if (!reply.room)
        return;
    const PrivateRoomModel& room = *reply.room;
    m_numPlayers = reply.numPlayers;
    m_roleID = reply.roleID;
    // Worked out from the role just stored, so it must follow m_roleID. rebuildTabs() later reads
    // showHostTab from it.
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
    rebuildTools();
    // One signal after all the fields are written, so the view rereads values that belong to the
    // same reply.
    emit summaryChanged();
}

void PRLobbyScreen::initialize()
{
    listenOnBuses();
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
            // Remembered before the flag is cleared, as it decides below whether the tabs are
            // rebuilt.
            const bool endsRefresh = m_refreshing;
            m_refreshing = false;
            // Before the view is created, storing the new data is enough; creationComplete()
            // builds the tabs from it.
            if (!isCreated())
                return;
            // refresh() has removed the tabs, so its reply brings them back with the current
            // rights. Other replies leave existing tabs alone.
            if (endsRefresh || tabs().isEmpty())
                rebuildTabs();
            // Goes back to the saved tab; showState() falls back to Main if that tab is gone, for
            // example Host after the role has changed.
            showState(savedLabel().isEmpty() ? MAIN : savedLabel());
        });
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
            if (!r || r->roomID != m_roomID)
                return;
            m_dateExpires = r->newDateExpires;
            // The text is made here from the new date, while setup() copies a ready string from
            // the reply. Both fields must change together, or the summary would show the old
            // expiry beside the new countdown.
            m_dateExpiresString = Utils::getLocaleDateString(m_dateExpires);
            emit summaryChanged();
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

    // Comes after the binds so that replies find their handlers in place. It needs m_roomID, and
    // the countdown needs m_dateExpires, both filled by setup().
    openLobby(roomTypeID(), m_roomID);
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
    LobbyFrame::creationComplete();
    // The tabs must exist before showState(), which checks the tag against them.
    rebuildTabs();
    showState(MAIN);
    sendIntroPackets();
    // Only roles with this right poll, and the id is kept so that dispose() can cancel the call.
    if (m_rights.pollJoinRequests)
        m_pollID = FrameClock::instance()->repeatingCall(POLL_SECONDS, [this] { pollJoinRequests(); }, this);
}

void PRLobbyScreen::restartCountdown() { m_roomTime.setup(m_dateExpires); }

// ---- connections ----

ServerConnection* PRLobbyScreen::roomConnection() const
{
    ServerConnection* c = ServerConnectionManager::getConnection(m_ipPort);
    // A connection object may exist while it is down, so callers get null for both a missing and
    // an unconnected server.
    return c && c->isConnected ? c : nullptr;
}

void PRLobbyScreen::sendIntroPackets()
{
    // Without the room's server nothing is sent and no error is shown; the
    // CONNECTED_TO_A_GAME_SERVER handler calls this again once that server connects.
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
    // Any logged-in server is used for the count, whereas the subscriptions in sendIntroPackets()
    // go to the room's own.
    if (ServerConnection* c = ServerConnectionManager::getAnyLoggedInConnection())
        MessageDispatcher::privateroom_searchInvite_host_getUnanswered(c->nio, c->playerID, roomTypeID(), m_roomID);
}

void PRLobbyScreen::refresh()
{
    // Set before the request, so the reply handler knows to rebuild the tabs that clearTabs()
    // removes. With no connection it stays set until a later view reply arrives.
    m_refreshing = true;
    clearTabs();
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
    // A negative id marks that there is no poll to cancel.
    if (m_pollID >= 0)
        FrameClock::instance()->cancel(m_pollID);
    m_pollID = -1;
    // Covers the events bound in both initialize() methods, the two league ones included, so a
    // binding added to either class belongs in this list as well.
    for (const NameLiteral e : { ConnectionEventDispatcher::CONNECTED_TO_A_GAME_SERVER,
             LobbyEventDispatcher::WAKE_UP_FROM_BACKGROUND, LobbyEventDispatcher::PRIVATE_ROOM_VIEW_LOBBY,
             LobbyEventDispatcher::PRIVATE_ROOMS_MINI_STATS, LobbyEventDispatcher::PRIVATE_ROOM_EXTENDED,
             LobbyEventDispatcher::PRIVATE_ROOM_PLAYER_JOINED_ROOM, LobbyEventDispatcher::PRIVATE_ROOM_ROOM_CLOSED,
             LobbyEventDispatcher::PRIVATE_ROOM__INVITE_FROM_SEARCH____NUM_UNANSWERED,
             LobbyEventDispatcher::LEAGUE_POT_UPDATE, LobbyEventDispatcher::LEAGUES_RENEW_PAY_FOR_SUCCESS })
        unbind(e);
    LobbyFrame::dispose();
    // Every connected server forgets this room's subscriptions, whether it holds the room or not.
    for (ServerConnection* c : ServerConnectionManager::getConnections())
        if (c && c->isConnected)
            MessageDispatcher::removeViewSubscriptions(c->nio, c->playerID, roomTypeID(), m_roomID);
}

// ---- tabs and rows ----

void PRLobbyScreen::rebuildTabs() { setTabs(tabTags(m_rights.showHostTab)); }

// A tag without a tab, such as Host when showHostTab is false, shows Main instead.
void PRLobbyScreen::showState(const QString& tag) { showTab(hasTab(tag) ? tag : MAIN); }

void PRLobbyScreen::medalIcon_clickHandler(int row, bool isMtt)
{
    if (!lobby())
        return;
    // A generic lambda lets one check serve both kinds of row. A null row, an unranked game or one
    // outside a league opens nothing.
    auto open = [](const auto& r) {
        if (!r || !r->isRanked || r->roomTypeID != GameConstants::ROOM_TYPE____LEAGUE)
            return;
        if (ScreenManager* sm = ScreenManager::instance())
            sm->open(LeagueTourneyPoints::screenConfig(r->roomID, r->tournamentID));
    };
    if (isMtt)
        open(mtts()->rowOf(lobby()->mtt, row));
    else
        open(sngs()->rowOf(lobby()->sng, row));
}

} // namespace felt
