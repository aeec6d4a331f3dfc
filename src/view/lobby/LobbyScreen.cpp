/*
 * Runs the public lobby: it picks the tab to show, takes in the player's statistics and the server
 * time from events, and turns taps into dialogs, screens and requests. The queries return nothing
 * themselves; their answers arrive as events at the handlers that initialize binds, so those must
 * be bound before creationComplete sends the first queries. A statistics answer brings the Main
 * tab into the bar and a logout takes it out. Disposing removes the handlers again.
 */
#include "view/lobby/LobbyScreen.h"

#include "Loc.h"
#include "PHPConstants.h"
#include "controllers/Lobby.h"
#include "controllers/LobbyTournamentFactory.h"
#include "events/ConnectionEventDispatcher.h"
#include "events/EventBundles.h"
#include "events/responses/LoggedInResponse.h"
#include "events/responses/LoggedOutResponse.h"
#include "events/responses/MiniStatsResponse.h"
#include "models/LocalPlayer.h"
#include "network/MessageDispatcher.h"
#include "network/ServerConnection.h"
#include "network/ServerConnectionManager.h"
#include "view/dialog/LobbyPopups.h"
#include "view/dialog/tournament/TournamentIconTypeDialog.h"
#include "view/helpers/PopupManager.h"
#include "view/helpers/network/NetworkHelper.h"
#include "view/helpers/screenManager/ScreenManager.h"
#include "view/helpers/tween/TweenChainHelper.h"
#include "view/lobby/store/InsufficientGoldDialog.h"
#include "view/lobby/store/RubyScreen.h"

namespace felt {

namespace {
const QString MAIN = QStringLiteral("Main");
const QString TABLES = QStringLiteral("Tables");
} // namespace

LobbyScreen::LobbyScreen(QObject* parent)
    : LobbyFrame(true, parent)
{
    // Construction: the tab bar without Main, on its first tab.
    setTabs(tabTags(false));
}

// Called here because a virtual call from the base destructor would no longer reach this class's
// dispose.
LobbyScreen::~LobbyScreen() { dispose(); }

ScreenConfigPtr LobbyScreen::screenConfig(bool isQueryMiniStats)
{
    // The flag is captured by value, so the callback can run after this function has returned. It
    // leaves a screen alone when its logic object isn't a LobbyScreen.
    return std::make_shared<ScreenConfig>(QStringLiteral("LobbyScreenView"), getTag(), getGroupName(), false,
        [isQueryMiniStats](QQuickItem* screen) {
            if (auto* logic = qobject_cast<LobbyScreen*>(ScreenManager::logicOf(screen)))
                logic->setIsQueryMiniStats(isQueryMiniStats);
        });
}

// The lottery group is listed whatever the build flag says; the flag decides only about its tab.
const QStringList& LobbyScreen::currentStatesVesk()
{
    static const QStringList groups = { QStringLiteral("mainGroup"), QStringLiteral("ringGamesGroup"),
        QStringLiteral("fastPokerGamesGroup"), QStringLiteral("sngsGroup"), QStringLiteral("mttsGroup"),
        QStringLiteral("moreMiscGroup"), QStringLiteral("slotLottoGamesGroup") };
    return groups;
}

// The tags are also the keys of groupOfTab, so a tag changed or added here needs the same text
// there.
QStringList LobbyScreen::tabTags(bool withMain)
{
    QStringList tags;
    if (withMain)
        tags << MAIN;
    tags << TABLES << QStringLiteral("Fast") << QStringLiteral("SNGs") << QStringLiteral("MTTs");
    if (PHPConstants::SLOT_LOTTO_VISIBLE)
        tags << QStringLiteral("Lottery");
    tags << QStringLiteral("More...");
    return tags;
}

QString LobbyScreen::groupOfTab(const QString& tag)
{
    static const QHash<QString, QString> groups = {
        { MAIN, QStringLiteral("mainGroup") },
        { TABLES, QStringLiteral("ringGamesGroup") },
        { QStringLiteral("Fast"), QStringLiteral("fastPokerGamesGroup") },
        { QStringLiteral("SNGs"), QStringLiteral("sngsGroup") },
        { QStringLiteral("MTTs"), QStringLiteral("mttsGroup") },
        { QStringLiteral("Lottery"), QStringLiteral("slotLottoGamesGroup") },
        { QStringLiteral("More..."), QStringLiteral("moreMiscGroup") },
    };
    // An unknown tag gives an empty string.
    return groups.value(tag);
}

void LobbyScreen::initialize()
{
    listenOnBuses();
    bindTyped<std::shared_ptr<MiniStatsResponse>>(LobbyEventDispatcher::MINI_STATS,
        [this](const std::shared_ptr<MiniStatsResponse>& r) {
            // An empty answer changes nothing, so the last figures and tabs stay.
            if (!r)
                return;
            m_nickname = r->nickname;
            m_gold = r->gold;
            m_chips = r->chips;
            m_emeralds = r->emeralds;
            m_rubies = r->rubies;
            m_avatar = r->avatar;
            m_isMiniStatsLoaded = true;
            emit miniStatsChanged();
            // Main joins the bar only now, when there are figures to show on it.
            setTabs(tabTags(true));
        });
    // Asks for the statistics several times over: a repeat of 3 puts three queries in the chain,
    // each with the requested delay.
    bindTyped<MiniStatsPollRequest>(LobbyEventDispatcher::MINI_STATS_POLL_REQUEST, [this](const MiniStatsPollRequest& p) {
        if (p.repeat <= 0)
            return;
        // A step may come due after the screen has gone. The QPointer is null once the object is
        // deleted, and isDisposed covers the time between disposal and deletion.
        QPointer<LobbyScreen> self(this);
        TweenChainHelper chain;
        for (int i = 0; i < p.repeat; ++i)
            chain.addFunction([self] {
                if (self && !self->isDisposed())
                    self->queryMiniStats();
            }, p.delay);
        chain.play();
    });
    bindTyped<std::shared_ptr<LoggedInResponse>>(ConnectionEventDispatcher::LOGGED_IN,
        [this](const std::shared_ptr<LoggedInResponse>&) { queryMiniStats(); });
    bindTyped<std::shared_ptr<LoggedOutResponse>>(ConnectionEventDispatcher::LOGGED_OUT,
        [this](const std::shared_ptr<LoggedOutResponse>&) {
            // Only the flag is cleared; the old name and amounts stay in their fields until the
            // next answer overwrites them.
            m_isMiniStatsLoaded = false;
            emit miniStatsChanged();
            // Tables belongs to both tab sets, so going there first means the current tab is still
            // present when Main is removed.
            showAndRemember(TABLES);
            setTabs(tabTags(false));
        });
    bindTyped<double>(LobbyEventDispatcher::SET_TIME, [this](double ms) { m_serverTime.setup(ms); });

    // Comes after the bindings, so an event raised while the lobby opens already finds its
    // handler.
    openLobby(roomTypeID, roomID);
}

void LobbyScreen::creationComplete()
{
    LobbyFrame::creationComplete();
    // Being logged in is not enough for Main: the statistics must be loaded, or the opener must
    // have asked for them through the flag.
    if (LocalPlayer::isLoggedIn && (m_isMiniStatsLoaded || m_isQueryMiniStats))
        showAndRemember(MAIN);
    else
        showAndRemember(TABLES);
    // Without a logged-in connection this sends nothing, and the LOGGED_IN handler asks again
    // later.
    queryMiniStats();
    queryTime();
}

void LobbyScreen::dispose()
{
    if (isDisposed())
        return;
    // These are the five events that initialize binds directly; one added there needs its entry
    // here.
    for (const NameLiteral e : { LobbyEventDispatcher::MINI_STATS, LobbyEventDispatcher::MINI_STATS_POLL_REQUEST,
             LobbyEventDispatcher::SET_TIME, ConnectionEventDispatcher::LOGGED_IN, ConnectionEventDispatcher::LOGGED_OUT })
        unbind(e);
    LobbyFrame::dispose();
}

void LobbyScreen::showAndRemember(const QString& tag)
{
    rememberTab(tag);
    showTab(tag);
}

// Only asks for new figures; the old ones stay on show until the answer arrives.
void LobbyScreen::tabChosen(const QString& tag)
{
    if (tag == MAIN)
        queryMiniStats();
}

// ---- Rows ----

void LobbyScreen::fastPokerGameTapped(int row)
{
    if (!lobby())
        return;
    // The tapped row is a position in the filtered list, so the filter has to translate it into a
    // game. It gives nothing if the row no longer matches one.
    const auto r = m_fast.rowOf(lobby()->fast, row);
    if (!r)
        return;
    // Checked before the connection, so that a logged-out player is asked to log in instead of
    // seeing the tap do nothing.
    if (!LocalPlayer::isLoggedIn) {
        ConnectionEventDispatcher::dispatch_LOGIN_REQUIRED();
        return;
    }
    ServerConnection* c = NetworkHelper::loggedInConnection();
    if (!c)
        return;
    LobbyPopups::fastPoker_joinGamePopulateDialogRequest(c, r->gameTypeID, r->gameID);
}

// ---- Queries ----

void LobbyScreen::queryMiniStats()
{
    // The statistics belong to a player and need a logged-in connection, whereas queryTime makes
    // do with any connection.
    if (ServerConnection* c = ServerConnectionManager::getAnyLoggedInConnection())
        MessageDispatcher::miniStats(c->nio, c->playerID);
}

void LobbyScreen::queryTime()
{
    if (ServerConnection* c = ServerConnectionManager::getAnyConnection())
        MessageDispatcher::time(c->nio, c->playerID);
}

// ---- Buttons ----

void LobbyScreen::getMoreGold() { openGoldStore(); }

void LobbyScreen::getMoreRubies()
{
    // With no screen manager the tap is ignored, here and in the other methods that open screens.
    if (ScreenManager* sm = ScreenManager::instance())
        sm->open(RubyScreen::screenConfig());
}

void LobbyScreen::getMoreChips()
{
    PopupManager::instance()->pop(QStringLiteral("BuyPlayMoneyWithGoldDialogView"), {}, true, true);
}

void LobbyScreen::openHandHistory()
{
    if (ScreenManager* sm = ScreenManager::instance())
        sm->open(LobbyPopups::handHistoryForPeriodConfig(roomTypeID, roomID, Loc(QStringLiteral("PublicLobby"))));
}

void LobbyScreen::openLeaderboard(bool currentMonth)
{
    if (ScreenManager* sm = ScreenManager::instance())
        sm->open(LobbyPopups::leaderboardConfig(currentMonth));
}

void LobbyScreen::openTourneyTypes()
{
    TournamentIconTypeDialog::pop(LobbyTournamentFactory::tournamentIconKeys());
}

void LobbyScreen::openSatelliteTickets() { LobbyEventDispatcher::dispatch_VIEW_MY_SATELLITE_TICKETS_VIEW(); }

} // namespace felt
