/*
 * Wires the whole client together: initialize subscribes the root to the connection and lobby
 * buses, and its handlers turn events into screens, dialogs and server messages. creationComplete
 * then creates the screen manager and opens the language screen. Room ids kept here go into the
 * lobby subscriptions, which are sent on each connection event and again after wake-up. Once a
 * version mismatch has set the update flag, the handlers that would move the player elsewhere on a
 * disconnect, a log-out or a lost location service stand back.
 */
#include "view/VeskBrisel.h"

#include "constants/GameConstants.h"
#include "customBootstrap/BackgroundCleanupManager.h"
#include "customBootstrap/FPSUtil.h"
#include "customBootstrap/ShellHooks.h"
#include "view/lobby/LobbyScreen.h"
#include "view/table/RootTableRouting.h"
#include "view/table/ScreenManagerTableHost.h"
#include "dravik/oneSignal/PushNotificationManager.h"
#include "sound/SoundManager.h"
#include "view/helpers/PopupManager.h"
#include "events/ConnectionEventDispatcher.h"
#include "events/responses/GameServerStateChangeResponse.h"
#include "events/responses/LoggedInResponse.h"
#include "events/responses/LoggedOutResponse.h"
#include "models/GPSLocation.h"
#include "models/LocalPlayer.h"
#include "network/GameServerNetwork.h"
#include "network/MessageDispatcher.h"
#include "network/ServerConnection.h"
#include "network/ServerConnectionManager.h"
#include "platform/FrameClock.h"
#include "view/ConnectingScreen.h"
#include "view/HomeScreen.h"
#include "PHPConstants.h"
#include "view/UpdateGameRequiredScreen.h"
#include "view/account/LoginDialog.h"
#include "view/gps/GPSPermissionCheckScreen.h"
#include "view/dialog/LobbyDialog.h"
#include "view/dialog/dailyBonus/DailyBonusDialog.h"
#include "view/dialog/tournament/TourneyEntryRoutes.h"
#include "view/helpers/UIHelper.h"
#include "view/helpers/screenManager/ScreenManager.h"
#include "view/helpers/screenManager/TableOrientation.h"
#include "view/localization/LanguageScreen.h"
#include "view/tournament/TournamentLobbyOpeners.h"
#include "view/privateRoom/PrivateRoomOpeners.h"

#include "models/SatelliteTicketPlayerWithParentTicketModel.h"
#include "view/tournament/satellite/SatelliteTicketForPlayerView.h"
#include "view/tournament/satellite/SatelliteTicketView.h"
#include "view/lobby/playerAccount/AccountScreen.h"
#include "view/lobby/playerAccount/MySatelliteTicketsScreen.h"
#include "view/lobby/store/StoreRoutes.h"

#include <QVariantMap>

namespace felt {

namespace {
// Set by initialize, not by the constructor, so instance() gives null before that and again after
// the root is destroyed.
VeskBrisel* s_root = nullptr;
}

using C = VeskBrisel::Choice;
// Each choice pairs a label with a game type id, and -1 stands for all. The same label has another
// id in each family: No Limit Holdem is 1 here, 4 in the fast list, 13 in the SNG list and 19 in
// the MTT list. A label therefore identifies a game type only together with its list.
const QList<C> VeskBrisel::GAMETYPE_RING_GAME_ONLY_PLUS_ALL{ { "All", -1 }, { "No Limit Holdem", 1 }, { "Limit Holdem", 0 },
    { "Pot Limit Holdem", 2 }, { "Limit Omaha", 6 }, { "Pot Limit Omaha", 7 }, { "Limit Omaha Hi/Lo", 8 },
    { "No Limit Omaha Hi/Lo", 26 }, { "Pot Limit Omaha Hi/Lo", 25 }, { "Dealer's Choice", 33 }, { "NLH/PLO", 38 } };
const QList<C> VeskBrisel::GAMETYPE_FAST_POKER_GAME_ONLY_PLUS_ALL{ { "All", -1 }, { "No Limit Holdem", 4 },
    { "Limit Holdem", 3 }, { "Pot Limit Holdem", 5 }, { "Limit Omaha", 9 }, { "Pot Limit Omaha", 10 },
    { "Limit Omaha Hi/Lo", 11 }, { "No Limit Omaha Hi/Lo", 28 }, { "Pot Limit Omaha Hi/Lo", 27 },
    { "Dealer's Choice", 34 }, { "NLH/PLO", 39 } };
const QList<C> VeskBrisel::GAMETYPE_SNG_ONLY_PLUS_ALL{ { "All", -1 }, { "No Limit Holdem", 13 }, { "Limit Holdem", 12 },
    { "Pot Limit Holdem", 14 }, { "Limit Omaha", 15 }, { "Pot Limit Omaha", 16 }, { "Limit Omaha Hi/Lo", 17 },
    { "No Limit Omaha Hi/Lo", 32 }, { "Pot Limit Omaha Hi/Lo", 29 }, { "Dealer's Choice", 35 }, { "NLH/PLO", 40 } };
// Ids can't be worked out from another family by an offset: from the SNG list to this one No Limit
// Holdem goes from 13 to 19, but Pot Limit Omaha from 16 to 23.
const QList<C> VeskBrisel::GAMETYPE_AC_MTT_ONLY_PLUS_ALL{ { "All", -1 }, { "No Limit Holdem", 19 }, { "Limit Holdem", 18 },
    { "Pot Limit Holdem", 20 }, { "Limit Omaha", 21 }, { "Pot Limit Omaha", 23 }, { "Limit Omaha Hi/Lo", 24 },
    { "No Limit Omaha Hi/Lo", 31 }, { "Pot Limit Omaha Hi/Lo", 30 }, { "Dealer's Choice", 36 }, { "NLH/PLO", 41 } };
// The same ids as the ring list above, without All and with Limit Holdem first. Positions differ
// between the two: index 2 is id 0 there and id 2 here, so store the id and not the index.
const QList<C> VeskBrisel::GAMETYPE_ADD_RINGGAME_PR_AC{ { "Limit Holdem", 0 }, { "No Limit Holdem", 1 },
    { "Pot Limit Holdem", 2 }, { "Limit Omaha", 6 }, { "Pot Limit Omaha", 7 }, { "Limit Omaha Hi/Lo", 8 },
    { "No Limit Omaha Hi/Lo", 26 }, { "Pot Limit Omaha Hi/Lo", 25 }, { "Dealer's Choice", 33 }, { "NLH/PLO", 38 } };
// The ids of the SNG list without All, so that every choice is one concrete game type.
const QList<C> VeskBrisel::GAMETYPE_ADD_SNG_PR_AC{ { "Limit Holdem", 12 }, { "No Limit Holdem", 13 },
    { "Pot Limit Holdem", 14 }, { "Limit Omaha", 15 }, { "Pot Limit Omaha", 16 }, { "Limit Omaha Hi/Lo", 17 },
    { "No Limit Omaha Hi/Lo", 32 }, { "Pot Limit Omaha Hi/Lo", 29 }, { "Dealer's Choice", 35 }, { "NLH/PLO", 40 } };
// The ids of the MTT list without All, again with the first two games swapped.
const QList<C> VeskBrisel::GAMETYPE_ADD_MTT_PR_AC{ { "Limit Holdem", 18 }, { "No Limit Holdem", 19 },
    { "Pot Limit Holdem", 20 }, { "Limit Omaha", 21 }, { "Pot Limit Omaha", 23 }, { "Limit Omaha Hi/Lo", 24 },
    { "No Limit Omaha Hi/Lo", 31 }, { "Pot Limit Omaha Hi/Lo", 30 }, { "Dealer's Choice", 36 }, { "NLH/PLO", 41 } };
// Ring and fast ids in one list, 20 in all. The fast ones carry the prefix in their label because
// both families appear side by side. Id 11 is worded differently here than in the fast list, so
// compare ids, not labels.
const QList<C> VeskBrisel::GAMETYPE_NO_TOURNEYS_AC{ { "Limit Holdem", 0 }, { "No Limit Holdem", 1 },
    { "Pot Limit Holdem", 2 }, { "Fast Limit Holdem", 3 }, { "Fast No Limit Holdem", 4 }, { "Fast Pot Limit Holdem", 5 },
    { "Limit Omaha", 6 }, { "Pot Limit Omaha", 7 }, { "Fast Limit Omaha", 9 }, { "Fast Pot Limit Omaha", 10 },
    { "Fast Omaha Hi/Lo", 11 }, { "Fast No Limit Omaha Hi/Lo", 28 }, { "Fast Pot Limit Omaha Hi/Lo", 27 },
    { "Limit Omaha Hi/Lo", 8 }, { "No Limit Omaha Hi/Lo", 26 }, { "Pot Limit Omaha Hi/Lo", 25 },
    { "Dealer's Choice", 33 }, { "Fast Dealer's Choice", 34 }, { "NLH/PLO", 38 }, { "Fast NLH/PLO", 39 } };

VeskBrisel::VeskBrisel(QObject* parent)
    : QObject(parent)
{
}

VeskBrisel::~VeskBrisel()
{
    // A root that never became the current one must not clear the pointer of the one that did.
    if (s_root == this)
        s_root = nullptr;
    ConnectionEventDispatcher::removeListener(this);
    LobbyEventDispatcher::removeListener(this);
    // The two listener handles are null when initialize never ran or no server ever connected, and
    // are then skipped.
    if (m_tableListener)
        LobbyEventDispatcher::removeGameSpecificListener(m_tableListener);
    if (m_roomListener)
        LobbyEventDispatcher::removeRoomSpecificListener(m_roomListener);
    LocListenerRemove(this);
}

VeskBrisel* VeskBrisel::instance() { return s_root; }

void VeskBrisel::initialize()
{
    // A second call would bind each handler again and answer every event twice.
    if (m_initialized)
        return;
    m_initialized = true;
    s_root = this;
    // The sound effects are made when first played, or after the chooser's first
    // frame (the bootstrap asks then), not before it.
    ConnectionEventDispatcher::addListener(this);
    LobbyEventDispatcher::addListener(this);
    m_tableListener = LobbyEventDispatcher::addGameSpecificListener(this, -1, -1, -1);
    ScreenManagerTableHost::lobbyScreenConfig = [] { return LobbyScreen::screenConfig(); };
    // A hook that is already installed is kept; this one is only the default.
    if (!ShellHooks::resyncTablesAfterWakeUp)
        ShellHooks::resyncTablesAfterWakeUp = [] { ScreenManagerTableHost::resyncTablesAfterWakeUp(); };
    // The routing is given a raw pointer to the host, so the host is made first and has to outlive
    // it.
    m_tableHost = std::make_unique<ScreenManagerTableHost>();
    m_tableRouting = std::make_unique<RootTableRouting>(m_tableHost.get());
    m_tableRouting->registerOnBuses();

    bindTyped<ServerConnection*>(ConnectionEventDispatcher::CONNECTED_TO_A_GAME_SERVER, [this](ServerConnection*) {
        // The room ids are reset before sendIntroPackets, which puts them into its subscriptions.
        // After a reconnect the lists thus start from the public lobby again.
        roomTypeID = GameConstants::ROOM_TYPE____PUBLIC_LOBBY;
        roomID = -1;
        // Added at the first connection and kept; without the check each reconnect would add
        // another listener and lose the handle of the old one.
        if (!m_roomListener)
            m_roomListener = LobbyEventDispatcher::addRoomSpecificListener(this, roomTypeID, roomID);
        if (ShellHooks::createPublicLobby)
            ShellHooks::createPublicLobby();
        BackgroundCleanupManager::instance().init();
        sendIntroPackets();
    });
    bindTyped<QString>(ConnectionEventDispatcher::DISCONNECTED_FROM_A_GAME_SERVER, [this](const QString&) {
        // A mismatch may be followed by a disconnect, and its clean-up must not run over the
        // update notice.
        if (!m_updateRequired)
            BackgroundCleanupManager::disconnectedFromServerHelper();
    });
    bindTyped<std::shared_ptr<GameServerStateChangeResponse>>(LobbyEventDispatcher::GAME_SERVER_STATE_CHANGE,
        [this](const std::shared_ptr<GameServerStateChangeResponse>& r) {
            if (!r)
                return;
            // The new state is recorded for any value; only 0 also sends the player to the
            // connecting screen, with home as the screen to follow.
            GameServerNetwork::setStateOfServer(r->gameID, r->state);
            if (r->state == 0 && !m_updateRequired)
                ScreenManager::instance()->open(ConnectingScreen::screenConfig(HomeScreen::screenConfig()));
        });
    bindTyped<QString>(ConnectionEventDispatcher::VERSION_UPDATE_REQUIRED, [this](const QString& serverVersion) {
        // Set before the early return below, so the other handlers stand back whichever screen
        // shows the notice.
        m_updateRequired = true;
        // The connecting screen answers this when it shows; otherwise the root does,
        // so a mismatch never leaves a client without connections and without a word.
        ScreenManager* sm = ScreenManager::instance();
        if (!sm || sm->currentTag() == ConnectingScreen::getTag())
            return;
        sm->clearEverything();
        sm->open(UpdateGameRequiredScreen::screenConfig(PHPConstants::VERSION, serverVersion));
    });
    bindSimple(LobbyEventDispatcher::WAKE_UP_FROM_BACKGROUND, [this] {
        // The connection is looked up when the second has passed, not at wake-up, so one that was
        // lost or replaced meanwhile is not used.
        FrameClock::instance()->delayedCall(1, [this] { sendIntroPackets(); }, nullptr);
    });
    bindTyped<std::shared_ptr<LoggedInResponse>>(ConnectionEventDispatcher::LOGGED_IN,
        [](const std::shared_ptr<LoggedInResponse>& r) {
            if (!r)
                return;
            // The queries go to the server that answered the login, found by its address, and not
            // to just any connection. If it is gone by now, nothing is sent and the push tag is
            // not set either.
            ServerConnection* c = ServerConnectionManager::getConnection(r->IP_PORT);
            if (!c)
                return;
            MessageDispatcher::reconnectGamesQuery(c->nio, c->playerID);
            MessageDispatcher::miniStats(c->nio, c->playerID);
            MessageDispatcher::settings(c->nio, c->playerID);
            MessageDispatcher::dailyBonusQuery(c->nio, c->playerID);
            MessageDispatcher::pushNotifications_tag_hasCreatedPRLeague(c->nio, c->playerID);
            PushNotificationManager::tag_loggedIn(c->playerID);
        });
    bindTyped<std::shared_ptr<LoggedOutResponse>>(ConnectionEventDispatcher::LOGGED_OUT,
        [this](const std::shared_ptr<LoggedOutResponse>& r) {
            // The update notice stays on screen even if a log-out follows it.
            if (m_updateRequired)
                return;
            ScreenManager* sm = ScreenManager::instance();
            // The old screens go first, then home becomes the default and is opened. The alert
            // comes last, so that clearing the screens can't take it away.
            sm->clearEverything();
            sm->resetDefaultScreenConfig(HomeScreen::screenConfig());
            sm->open(HomeScreen::screenConfig());
            // Only a log-out caused by a login elsewhere is explained to the player. A missing
            // response still leads home, without an alert.
            if (r && r->logoutCodeID == GameConstants::LOGOUT_CODE____OTHER_COMPUTER_LOGGED_IN) {
                // The text with a name needs a nickname to fill in; an empty one takes the wording
                // without it.
                const QString text = r->nickname.isEmpty()
                    ? Loc(QStringLiteral("LOGOUT_CODE____OTHER_COMPUTER_LOGGED_IN"))
                    : LocArg(QStringLiteral("LOGOUT_CODE____OTHER_COMPUTER_LOGGED_IN_nickname"), { r->nickname });
                UIHelper::alert(text, Loc(QStringLiteral("LoggedOut")));
            }
        });
    bindSimple(ConnectionEventDispatcher::LOGIN_REQUIRED, [] {
        // The flag is cleared before the dialog shows, so code that runs from there already sees
        // the player as logged out.
        LocalPlayer::isLoggedIn = false;
        LoginDialog::pop();
    });
    bindSimple(LobbyEventDispatcher::SETTINGS_LOADED, [] { SoundManager::applyPlayerSetting(); });
    // The home screen raises this from the second callback of its push set-up.
    bindSimple(LobbyEventDispatcher::PUSH_NOTIFICATIONS_SETTINGS_DIALOG, [] {
        PopupManager::instance()->pop(QStringLiteral("NotificationsAreOff_iOSDialogView"), {}, true, true);
    });
    bindTyped<bool>(LobbyEventDispatcher::PUSH_NOTIFICATIONS_TAG____HAS_CREATED_PR_OR_LEAGUE,
        [](bool hasCreated) { PushNotificationManager::tag_hasCreatedPRLeague(hasCreated); });
    bindTyped<std::shared_ptr<GPSLocation>>(ConnectionEventDispatcher::GPS_LOCATION____UPDATE,
        [](const std::shared_ptr<GPSLocation>& l) {
            ServerConnection* c = ServerConnectionManager::getAnyConnection();
            // An update that arrives without a connection or without a location is dropped, not
            // kept for later.
            if (!c || !l)
                return;
            MessageDispatcher::gps_update(c->nio, c->playerID, l->isSet, l->lat, l->lon);
        });
    bindSimple(ConnectionEventDispatcher::GPS_LOCATION____SERVICE_TURNED_OFF, [this] {
        ScreenManager* sm = ScreenManager::instance();
        if (!sm || m_updateRequired)
            return;
        // Until a language has been set the player goes back to that choice, without the location
        // alert.
        if (!LanguageScreen::IS_SET) {
            sm->open(LanguageScreen::screenConfig(false));
            return;
        }
        // Everything is dropped before the location check opens; the alert then appears over the
        // new screen.
        BackgroundCleanupManager::dropEverything();
        sm->open(GPSPermissionCheckScreen::screenConfig());
        UIHelper::alert(Loc(QStringLiteral("LOCATION_SERVICE_LOST")), Loc(QStringLiteral("GPS")), false, true);
    });
    // The menu key toggles the drawer, while the menu icon only ever shows it.
    bindSimple(LobbyEventDispatcher::MENU_HARD_BUTTON_PRESSED, [this] { drawerCall("toggle"); });
    // Server dialogs: the server's own text or a dialog code's text, shown as plain text.
    bindTyped<QString>(LobbyEventDispatcher::LOBBY_DIALOG, [](const QString& text) { LobbyDialog::pop(text); });
    bindTyped<QString>(LobbyEventDispatcher::ADMIN_DIALOG, [](const QString& text) { LobbyDialog::pop(text); });
    bindTyped<std::shared_ptr<DailyBonusResponse>>(LobbyEventDispatcher::DAILY_BONUS,
        [](const std::shared_ptr<DailyBonusResponse>& r) { DailyBonusDialog::pop(r); });
    // Tournament lobby screens, opened by the tournament's state.
    bindTournamentLobbyOpeners(*this);
    // Tournament entry: the query replies and the bust-out report open the registration and re-entry dialogs.
    TourneyEntryRoutes::bindOn(*this);
    // Private rooms and leagues: entering a room, its lobby, the hub's screens.
    bindPrivateRoomOpeners(*this);
    bindTyped<BackAction>(LobbyEventDispatcher::BACK_BUTTON_PRESSED, [this](const BackAction& action) {
        // An open drawer uses up the press: the first back hides it, and the screen's own action
        // runs at the next one. The action may be empty, in which case the press does nothing.
        if (drawerVisible())
            drawerCall("hide");
        else if (action)
            action();
    });
    // Satellite tickets: the ticket-kind screen and the player's ticket screen.
    bindTyped<SatelliteTicketViewRequest>(LobbyEventDispatcher::VIEW_SATELLITE_TICKET_VIEW,
        [](const SatelliteTicketViewRequest& r) { SatelliteTicketView::open(r); });
    bindTyped<std::shared_ptr<SatelliteTicketPlayerWithParentTicketModel>>(
        LobbyEventDispatcher::VIEW_SATELLITE_TICKET_FOR_PLAYER_VIEW,
        [](const std::shared_ptr<SatelliteTicketPlayerWithParentTicketModel>& t) {
            // The target takes the ticket itself, not the pointer, so null has to be stopped here.
            if (t)
                SatelliteTicketForPlayerView::open(*t);
        });
    // The player's account and owned tickets.
    bindSimple(LobbyEventDispatcher::VIEW_MY_ACCOUNT_VIEW, [] {
        if (ScreenManager* sm = ScreenManager::instance())
            sm->open(AccountScreen::screenConfig());
    });
    bindSimple(LobbyEventDispatcher::VIEW_MY_SATELLITE_TICKETS_VIEW, [] {
        if (ScreenManager* sm = ScreenManager::instance())
            sm->open(MySatelliteTicketsScreen::screenConfig());
    });

    bindStoreRoutes(*this);

    // Registering covers later language changes; the direct call after it builds the list for the
    // language in use now.
    LocListenerAdd(this);
    initLang();
    // With the root as context object, Qt drops this connection when the root is destroyed.
    connect(FrameClock::instance(), &FrameClock::frame, this, [](double seconds) { FPSUtil::onEnterFrame(seconds); });
}

void VeskBrisel::creationComplete()
{
    // Home is given as the default, yet the language screen is the first one opened.
    ScreenManager* sm = ScreenManager::create(m_screenGroup, HomeScreen::screenConfig());
    connect(sm, &ScreenManager::menuIconClickedRequested, this, [this] { menuIcon_MENU_ICON_CLICKED(); });
    // Lives as long as the root.
    new TableOrientation(sm, this);
    sm->open(LanguageScreen::screenConfig(false));
}

// Runs after a connection and after wake-up, and does nothing without a connection. roomTypeID and
// roomID must already hold the room to watch, since the five subscriptions pass them on as they
// are.
void VeskBrisel::sendIntroPackets()
{
    ServerConnection* c = ServerConnectionManager::getAnyConnection();
    if (!c)
        return;
    Nio* n = c->nio;
    const qint32 p = c->playerID;
    MessageDispatcher::connectedStats(n, p);
    MessageDispatcher::t_lobby_tournamentIconKeys(n, p);
    MessageDispatcher::updateViewSubscription_RingGames(n, p, roomTypeID, roomID);
    MessageDispatcher::updateViewSubscription_FastPokerRingGames(n, p, roomTypeID, roomID);
    MessageDispatcher::updateViewSubscription_SitnGoes(n, p, roomTypeID, roomID);
    MessageDispatcher::updateViewSubscription_Tournaments(n, p, roomTypeID, roomID);
    MessageDispatcher::updateViewSubscription_SlotLottoGames(n, p, roomTypeID, roomID);
}

void VeskBrisel::languageChanged() { initLang(); }

// Labels are translated when the list is built and not when it is read, so every language change
// needs a full rebuild and the signal that follows it.
void VeskBrisel::initLang()
{
    auto entry = [](const char* key, QVariantList states) {
        return QVariantMap{ { QStringLiteral("label"), Loc(QString::fromLatin1(key)) },
            { QStringLiteral("tournamentStateID"), states } };
    };
    // One choice can stand for several states: Running matches 1, 2 and 3, Finished matches 4 and
    // 5. Each id from 0 to 6 belongs to exactly one choice besides All, whose -1 is no state of
    // its own.
    m_tournamentStates = { entry("All", { -1 }), entry("Registering", { 0 }), entry("Announced", { 6 }),
        entry("Running", { 1, 2, 3 }), entry("Finished", { 4, 5 }) };
    emit languageRebuilt();
}

void VeskBrisel::menuIcon_MENU_ICON_CLICKED() { drawerCall("show"); }

// The method is looked up by name at run time, so a misspelt or renamed drawer function still
// compiles and the call then fails. Without a drawer nothing happens.
void VeskBrisel::drawerCall(const char* method)
{
    if (m_drawer)
        QMetaObject::invokeMethod(m_drawer, method);
}

// No drawer, or one without a visible property, counts as hidden, so back presses go on to the
// screen's action.
bool VeskBrisel::drawerVisible() const { return m_drawer && m_drawer->property("visible").toBool(); }

} // namespace felt
