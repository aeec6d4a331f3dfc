// Every screen and pop-up that shows "Loading..." while it waits for the game
// server, through the client as main() starts it: a reply the decoder refuses
// (cut short) ends the wait with the error alert; then a screen shows what it
// showed before the wait with its way out, and a pop-up closes or shows its
// content with a way out.
#include "AppRoadFixture.h"

#include "support/ScriptedGameServer.h"

#include "Loc.h"
#include "constants/GameConstants.h"
#include "constants/Move.h"
#include "models/LobbyTourneyGridRowModel.h"
#include "models/LocalPlayer.h"
#include "sound/SoundManager.h"
#include "view/HomeScreen.h"
#include "view/dialog/LobbyPopups.h"
#include "view/dialog/handHistory/HandHistory.h"
#include "view/dialog/handHistory/HandHistoryForPeriod.h"
#include "view/dialog/tournament/TourneyTableInfoDialog.h"
#include "view/helpers/PopupManager.h"
#include "view/helpers/screenManager/ScreenManager.h"
#include "view/league/leaderboard/League_GeneralLeaderboard.h"
#include "view/league/leaguePot/LeaguePotScreen.h"
#include "view/league/points/PRDeleteChipsDialog.h"
#include "view/league/points/PRManuallyAddedPointsLeagueView.h"
#include "view/league/results/LeagueResults.h"
#include "view/league/tourneyPoints/LeagueTourneyPoints.h"
#include "view/lobby/leaderboard/LeaderboardView.h"
#include "view/lobby/playerAccount/AccountScreen.h"
#include "view/lobby/playerAccount/MySatelliteTicketsScreen.h"
#include "view/lobby/slotLotto/dialogs/SlotLotto_AddCurrencyDialog.h"
#include "view/lobby/slotLotto/dialogs/SlotLotto_LongPressDialog.h"
#include "view/lobby/store/RubyCashoutHistory.h"
#include "view/privateRoom/agents/PRAgentsPlayerAssignmentScreen.h"
#include "view/privateRoom/agents/PRAgentsScreen.h"
#include "view/privateRoom/agents/PRAgentsStatsScreen.h"
#include "view/privateRoom/bootBan/BanBootPlayerDialog.h"
#include "view/privateRoom/bootBan/BanBootPlayersViewPlayers.h"
#include "view/privateRoom/cashout/PRCashoutDialog.h"
#include "view/privateRoom/cashout/PRCashoutHistory.h"
#include "view/privateRoom/cashoutHistoryHost/PRCashoutHistoryHost.h"
#include "view/privateRoom/chipsAdd/RoomChipsDialog.h"
#include "view/privateRoom/dialogs/PRHostBBJs.h"
#include "view/privateRoom/dialogs/PRPayForPlayers.h"
#include "view/privateRoom/dialogs/PRViewInvites.h"
#include "view/privateRoom/dialogs/RoomMemberScreens.h"
#include "view/privateRoom/dialogs/RoomSettingsDialogs.h"
#include "view/privateRoom/dialogs/create/CreateRoomForm.h"
#include "view/privateRoom/dialogs/create/PRAddRingGame.h"
#include "view/privateRoom/dialogs/create/TourneyForm.h"
#include "view/privateRoom/dialogs/create/slotLotto/PRAddSlotLottoGame.h"
#include "view/privateRoom/dialogs/invite/PRInvite.h"
#include "view/privateRoom/finished/PRsLeaguesFinishedScreen.h"
#include "view/privateRoom/findPlayer/FindPlayer.h"
#include "view/privateRoom/invitesFromSearch/SearchForPRsLeaguesView.h"
#include "view/privateRoom/invitesFromSearch/host/HostInvitesFromSearchView.h"
#include "view/privateRoom/prView/PRsLeaguesScreen.h"
#include "view/privateRoom/reporting/PRReporting.h"
#include "view/privateRoom/reporting/bbjResults/PRReporting_ViewBBJResults.h"
#include "view/privateRoom/reporting/payGoldForPlayers/PRHostPayForPlayerGoldLogs.h"
#include "view/privateRoom/reporting/playerCashierHistory/PRReporting_ViewPlayerCashierHistory.h"
#include "view/privateRoom/reporting/playerStats/PRReporting_PlayersStats.h"
#include "view/privateRoom/reporting/playerStatsDetail/PRReporting_ViewPlayerStatsDetail.h"
#include "view/privateRoom/reporting/rakeDetail/PRReporting_ViewRakeDetail.h"
#include "view/privateRoom/reporting/slotLotto/SlotLottoReporting_Main.h"
#include "view/privateRoom/reporting/slotLotto/gameDetail/SlotLottoReporting_GameDetail.h"
#include "view/privateRoom/reporting/tourneyResults/PRReporting_ViewTourneyResults.h"
#include "view/privateRoom/templates/TemplateTourneyView.h"
#include "view/tournament/TournamentInfo.h"
#include "view/tournament/TournamentViewANNOUNCED.h"
#include "view/tournament/TournamentViewCOMPLETED.h"
#include "view/tournament/TournamentViewREGISTERING.h"
#include "view/tournament/TournamentViewRUNNING.h"
#include "view/tournament/satellite/SatelliteTicketForPlayerView.h"
#include "view/tournament/satellite/SatelliteTicketView.h"

#include <QPointer>

#include <functional>

using namespace felt;
using namespace felt::test;

namespace {

// Ids, names and amounts in this file are made up: the scripted server answers nothing after the
// login, so none of them has to exist anywhere. They only have to be well formed enough for a view
// to open and send its request.
constexpr qint32 PLAYER = 42;
constexpr qint32 ROOM = 57; // a private room the player hosts
constexpr qint32 LEAGUE = 58; // a league the player hosts
// Where a case passes a room type, PR goes with ROOM and LG with LEAGUE. The order of the
// arguments differs between screens, so check it when adding a case: PRInvite takes (PR, ROOM,
// kRoom, address), PRReporting takes (kRoom, PR, ROOM, HOST).
constexpr qint32 PR = GameConstants::ROOM_TYPE____PRIVATE_ROOM;
constexpr qint32 LG = GameConstants::ROOM_TYPE____LEAGUE;
constexpr qint32 HOST = GameConstants::ROOM_ROLE_HOST;
// These strings live at namespace scope, so the lambdas of kWaits can use them without capturing
// anything.
const QString kRoom = QStringLiteral("Thursday Club");
const QString kLeague = QStringLiteral("Office League");
const QString kMember = QStringLiteral("Bartholomews");
constexpr qint32 MEMBER = 11;

// Whether "Loading..." is drawn below root.
bool showsLoading(QQuickItem* root)
{
    // A hidden item ends the search of its branch, because nothing below it is drawn either.
    // Visibility says nothing about opacity, so a loading view that is fading out still counts
    // until it is hidden or taken away.
    if (!root || !root->isVisible())
        return false;
    // The match is on the whole translated text, not on a part of it. An item that has no "text"
    // property yields an invalid QVariant, which reads as an empty string, so plain containers can
    // be asked the same way as labels.
    if (root->property("text").toString() == Loc(QStringLiteral("Loading")))
        return true;
    // The children are kept in one local list because childItems() returns a new list on each
    // call, and begin and end must come from the same one. The function passes itself as the
    // predicate, so the walk is depth first and stops at the first match.
    const QList<QQuickItem*> children = root->childItems();
    return std::any_of(children.begin(), children.end(), showsLoading);
}

// A shown control of a pop-up that takes it away: its close X or its cancel.
bool hasWayOut(QQuickItem* popUp)
{
    // A pop-up without one of these properties gives a null pointer here and the loop goes on to
    // the next name. One visible control is enough: a pop-up with a hidden close X but a shown
    // cancel button still counts as having a way out.
    for (const char* name : { "closeIcon", "cancelButton" }) {
        auto* control = popUp->property(name).value<QQuickItem*>();
        if (control && control->isVisible())
            return true;
    }
    return false;
}

// A pop-up view whose behaviour is its `logic`, set up before it is added, as
// the screens that open one do.
template <class Logic>
void popUp(const char* view, const std::function<void(Logic&)>& setup)
{
    // The steps run in a fixed order: create the item, fill in its logic, show it, then call
    // creationComplete(), which therefore runs with the values from setup already in place.
    PopupManager* pm = PopupManager::instance();
    QQuickItem* item = pm->createItem(QString::fromLatin1(view));
    // The cast gives null when the view could not be created, when it has no "logic" property, or
    // when its logic is of another class than the template argument. All three end in the
    // assertion below, which names the view.
    auto* logic = item ? qobject_cast<Logic*>(item->property("logic").value<QObject*>()) : nullptr;
    ASSERT_TRUE(logic) << view;
    // The assertion above returns from this function alone, not from the test. The caller carries
    // on, and check() notices the failure through HasFatalFailure().
    setup(*logic);
    pm->addPopUp(item, true, true);
    logic->creationComplete();
}

// Builds by hand the lobby row that the long-press pop-ups take as their argument. Only the game
// type, tournament type and server address vary between cases; the id 900, the REGISTERING state
// and the name are fixed, and id and name match those used by openTournament().
LobbyTourneyGridRowModel tourneyRow(qint32 gameTypeID, qint32 tournamentTypeID, const QString& ipPort)
{
    LobbyTourneyGridRowModel r;
    r.tournamentTypeID = tournamentTypeID;
    r.tournamentID = 900;
    r.roomTypeID = GameConstants::ROOM_TYPE____PUBLIC_LOBBY;
    r.roomID = -1;
    r.gameTypeID = gameTypeID;
    r.tournamentState = GameConstants::REGISTERING;
    r.tournamentName = QStringLiteral("Sunday Million");
    r.IP_Port = ipPort;
    return r;
}

// WaitsRoad::check() takes a Wait, and Wait::start takes a WaitsRoad, so each type names the
// other. A forward declaration is enough for the reference in the class, and check() is defined
// after Wait, where its fields are known.
struct Wait;

// The client as main() starts it, logged in to a scripted game server that
// answers nothing after the login: whatever a screen asks, it waits.
class WaitsRoad : public ScriptedLoginRoad {
public:
    void SetUp() override
    {
        // The base class must be set up first, as the login goes to the server it scripts. If the
        // login fails fatally, GoogleTest skips the test body, so check() does not run against a
        // client that is not logged in.
        ScriptedLoginRoad::SetUp();
        ASSERT_NO_FATAL_FAILURE(startLoggedIn(QStringLiteral("Annabel Lee 1")));
    }
    using AppRoadTest::current;
    // The address comes from the same scripted server whose messages check() counts. Cases hand it
    // to views that take a server address, so those views are pointed at that server as well.
    QString ip() const { return game.addressKey(); }
    static ScreenManager* sm() { return ScreenManager::instance(); }
    static void open(const ScreenConfigPtr& config) { sm()->open(config); }

    // The shown control of that name on the top pop-up, else on the shown screen.
    QQuickItem* control(const char* name) const
    {
        // The top pop-up is searched first, so a control there wins over one of the same name on
        // the screen beneath. If there is no pop-up, or it lacks the control, the screen is
        // searched: "oldPasswordInput" is found on the password pop-up, "nicknameInput" on the
        // search screen.
        QQuickItem* top = PopupManager::instance()->topPopUp();
        QQuickItem* item = top ? visibleIn(top, QString::fromLatin1(name)) : nullptr;
        return item ? item : visibleIn(sm()->currentScreen(), QString::fromLatin1(name));
    }
    void tap(const char* name)
    {
        // The condition both looks for the control and stores it, so once the wait succeeds item
        // is the control that was just seen. Polling is needed because a view that was just opened
        // may not show its controls at once.
        QQuickItem* item = nullptr;
        ASSERT_TRUE(waitFor([&] { return (item = control(name)) != nullptr; })) << name;
        // The grabbed image is thrown away. Rendering a frame runs the pending layout work, so the
        // control has its final place and size before the click is aimed at it.
        scene.window->grabWindow();
        scene.click(item);
    }
    // Typed as a person types, into the field once tapped.
    void type(const char* field, const char* text)
    {
        // Without a tapped field the keys would go to whatever item has the focus, so a failed tap
        // stops the typing here.
        ASSERT_NO_FATAL_FAILURE(tap(field));
        // Each char is sent as one key click to the window, which hands it to the focused item.
        // This works for plain ASCII text; a letter that takes several bytes in UTF-8 would arrive
        // as several wrong keys.
        for (const char* c = text; *c; ++c)
            QTest::keyClick(scene.window, *c);
        settle();
    }
    void tapButton(const QString& text)
    {
        // The top pop-up is fetched again on each poll, so a pop-up that appears during the wait
        // is found too. The text is compared with what the button shows, which is why callers pass
        // a translated label such as Loc("OK").
        QQuickItem* button = nullptr;
        ASSERT_TRUE(waitFor([&] { return (button = buttonIn(PopupManager::instance()->topPopUp(), text)) != nullptr; }))
            << text.toStdString();
        scene.click(button);
    }

    // A tournament's lobby of that state, as its lobby row opens it.
    template <class Lobby>
    void openTournament(qint32 state)
    {
        // Nothing here checks that the Lobby class suits the state, so the caller has to pair
        // them, as in openTournament<TournamentViewRUNNING>(GameConstants::RUNNING). The reply
        // expected in kWaits differs by state too, while the request is the same for all four
        // lobbies.
        open(Lobby::screenConfig(1, -1, 900, GameConstants::TOURNAMENT_HOLDEM_NO_LIMIT, GameConstants::T_TYPE____MTT__STANDARD,
            state, ip(), QStringLiteral("Sunday Million"), true));
    }
    // Starts the wait, refuses its reply, and follows what the player sees.
    void check(const Wait& w);
};

// One thing that waits: how the player starts the wait, what it asks and the
// reply it waits for.
struct Wait {
    // Used for failure output and, through caseName(), as part of the test's name. It must
    // therefore stay unique even after punctuation and spaces are dropped, because GoogleTest
    // refuses two cases with the same name.
    const char* name;
    // Runs everything up to the moment the request goes out, including any typing and tapping. It
    // returns nothing, so a failed assertion inside it merely leaves the function, and check() has
    // to look for the failure afterwards.
    std::function<void(WaitsRoad&)> start;
    // Id of the message the client must send. It is compared with what the server has received, so
    // it proves that the wait began with a real question.
    qint32 request;
    // Id of the message sent back without a body. Request and reply ids are listed separately
    // because their names do not always correspond, as with c_privateRooms_host_getBBJs and
    // s_privateRooms_host_getBBJs2.
    qint32 reply;
    // Chooses which way out check() looks for at the end. Rows for screens leave it out and get
    // false; rows for pop-ups must end in true, or the screen beneath would be tested instead of
    // the pop-up.
    bool isPopUp = false;
};

void WaitsRoad::check(const Wait& w)
{
    // The same request may already have been sent before the case starts, so the count is taken
    // first and has to grow. If one such message had arrived during the login, asked would be 1
    // and the wait below would end only at the second.
    const int asked = int(game.messages(w.request).size());
    w.start(*this);
    // Stops here if start failed half way, for example because a field never appeared. Going on
    // would report a missing request and hide the real cause.
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(waitFor([&] { return int(game.messages(w.request).size()) > asked; })) << "no request";
    // Taken before the reply goes out, so it is the pop-up that waits and not something shown
    // later. The pop-up may be destroyed when the wait ends; QPointer then turns null instead of
    // dangling.
    const QPointer<QQuickItem> shownPopUp = w.isPopUp ? PopupManager::instance()->topPopUp() : nullptr;
    const QString tag = currentTag();
    // For a screen this holds at once. For a pop-up it demands that one is open, since a null
    // pointer here would later look the same as a pop-up that had closed properly.
    ASSERT_TRUE(!w.isPopUp || shownPopUp);
    // The loading text has to be seen before the reply is sent. Otherwise the later check that it
    // is gone would also pass for a view that never showed it.
    ASSERT_TRUE(waitFor([&] { return showsLoading(scene.stage); })) << "not loading";
    // The reply, cut short after its id.
    game.sendPayload(0, PayloadBuilder(w.reply).payload());
    ASSERT_TRUE(waitFor([] { return topAlert() != nullptr; })) << "no alert";
    // The whole list is compared, so a second alert or a different text fails the case. The
    // expected entry is title and message joined by a colon and a space. As an EXPECT it lets the
    // rest of the case run, so one run also shows whether the wait ended.
    EXPECT_EQ(alerts(), QStringList { Loc(QStringLiteral("Error")) + QStringLiteral(": ")
                            + Loc(QStringLiteral("WebServiceErrorMessage")) });
    // Clicks the button with the alert's first label. value(0) gives an empty string when there
    // are no labels, where an index would be out of range.
    scene.click(buttonIn(topAlert(), topAlert()->property("buttonLabels").toStringList().value(0)));
    ASSERT_TRUE(waitFor([] { return !topAlert(); }));
    // The loading view goes as it fades, a frame or more after the alert.
    EXPECT_TRUE(waitFor([&] { return !showsLoading(scene.stage); })) << "still loading";
    // The screen must be the one on which the wait took place: the error may not lead the player
    // elsewhere. This holds for pop-ups too, where the tag is that of the screen beneath.
    EXPECT_EQ(currentTag(), tag);
    if (w.isPopUp) {
        // Two outcomes are accepted. If the pop-up was destroyed or the manager no longer holds
        // it, it has closed and nothing more is checked; if it is still open, it must offer a
        // visible close or cancel control.
        if (shownPopUp && PopupManager::instance()->isPopUp(shownPopUp)) {
            EXPECT_TRUE(hasWayOut(shownPopUp)) << "no way out";
        }
    } else {
        // The header's way out leaves the screen.
        QQuickItem* close = visibleIn(sm()->currentScreen(), QStringLiteral("closeIcon"));
        // A missing icon is recorded without ending the function, so the click needs its own guard
        // against null.
        EXPECT_TRUE(close) << "no way out";
        if (close) {
            scene.click(close);
            // Leaving can mean two things: the current screen changes, or a pop-up opens over it,
            // such as one that asks before leaving. Either shows that the click had an effect, so
            // the case does not insist on the screen being gone.
            EXPECT_TRUE(waitFor([&] { return currentTag() != tag || PopupManager::instance()->count() > 0; }))
                << "the way out does nothing";
        }
    }
}

// Each row gives a name, the start, the request id, the reply id and, for pop-ups, true. Rows may
// share ids: "account" and "my satellite tickets" both wait on the account messages but show
// different screens. The lambdas run inside the test, after the login, so calls such as Loc() and
// ip() belong in them and not in the row itself.
const Wait kWaits[] = {
    // The home screen's and the public lobby's screens.
    { "private rooms", [](WaitsRoad& t) { t.open(PRsLeaguesScreen::screenConfig()); }, Move::c_privateRooms_getList_both,
        Move::s_privateRooms_getList_both },
    { "find a home game",
        [](WaitsRoad& t) {
            // Opening the screen is not enough here: the request this row names belongs to the
            // search, so a name is typed and the button tapped. The name need not match anything,
            // as no real answer comes.
            t.open(SearchForPRsLeaguesView::screenConfig());
            t.type("nicknameInput", "Marta");
            t.tap("findHomeGameButton");
        },
        Move::c_privateroom_isSearch_getList, Move::s_privateroom_isSearch_getList },
    { "finished rooms and leagues", [](WaitsRoad& t) { t.open(PRsLeaguesFinishedScreen::screenConfig()); },
        Move::c_privateRooms_viewFinished_list_both, Move::s_privateRooms_viewFinished_list_both },
    { "finished rooms", [](WaitsRoad& t) { t.open(PRsFinished::screenConfig(PR)); }, Move::c_privateRooms_viewFinished_list,
        Move::s_privateRooms_viewFinished_list },
    { "invitations", [](WaitsRoad& t) { t.open(PRViewInvites::screenConfig()); }, Move::c_privateRooms_getInvites_both,
        Move::s_privateRooms_getInvites_both },
    { "account", [](WaitsRoad& t) { t.open(AccountScreen::screenConfig()); }, Move::c_getMyAccount, Move::s_getMyAccount },
    { "my satellite tickets", [](WaitsRoad& t) { t.open(MySatelliteTicketsScreen::screenConfig()); }, Move::c_getMyAccount,
        Move::s_getMyAccount },
    { "leaderboard this month", [](WaitsRoad& t) { t.open(LeaderboardView::screenConfig(true)); }, Move::c_leaderboard_currentMonth,
        Move::s_leaderboard_currentMonth },
    { "leaderboard last month", [](WaitsRoad& t) { t.open(LeaderboardView::screenConfig(false)); }, Move::c_leaderboard_lastMonth,
        Move::s_leaderboard_lastMonth },
    { "ruby cash-out history", [](WaitsRoad& t) { t.open(RubyCashoutHistory::screenConfig()); }, Move::c_ruby_cashout_history,
        Move::s_ruby_cashout_history },
    { "hands of a period",
        [](WaitsRoad& t) {
            t.open(HandHistoryForPeriod::screenConfig(PR, ROOM, kRoom));
            // The two dates as the date pickers give them.
            auto* period = t.current<HandHistoryForPeriod>();
            // The dates are set on the screen object, so it must be the expected class and be
            // current already. In a lambda that returns nothing, the assertion leaves the lambda
            // and check() then stops the case.
            ASSERT_TRUE(period);
            // Gives a valid span of seven days that ends now. Both dates are set before the button
            // is tapped, since the request is for the hands between them.
            period->setStartDate(QDateTime::currentDateTime().addDays(-7));
            period->setEndDate(QDateTime::currentDateTime());
            t.tap("viewHandsButton");
        },
        Move::c_handHistoryForPeriod, Move::s_handHistoryForPeriod },
    { "a hand's history",
        [](WaitsRoad& t) { t.open(HandHistory::screenConfig(1, -1, GameConstants::HOLDEM_NO_LIMIT, -1, 5, 100,
                 ScreenConfigGroupNames::PUBLIC_LOBBY)); },
        Move::c_handHistory, Move::s_handHistory },
    { "satellite ticket", [](WaitsRoad& t) { t.open(SatelliteTicketView::screenConfig(1, -1, 7)); }, Move::c_t_viewSatelliteTicket,
        Move::s_t_viewSatelliteTicketResponse },
    { "a player's satellite ticket", [](WaitsRoad& t) { t.open(SatelliteTicketForPlayerView::screenConfig(1, -1, 70, 7)); },
        Move::c_t_viewPlayersSatelliteTicket, Move::s_t_viewPlayersSatelliteTicketResponse },
    // A tournament's lobby in each of its states.
    { "announced tournament",
        [](WaitsRoad& t) { t.openTournament<TournamentViewANNOUNCED>(GameConstants::ANNOUNCED); },
        Move::c_t_lobby_viewLobby, Move::s_t_lobby_viewANNOUNCED },
    { "registering tournament",
        [](WaitsRoad& t) { t.openTournament<TournamentViewREGISTERING>(GameConstants::REGISTERING); },
        Move::c_t_lobby_viewLobby, Move::s_t_lobby_viewREGISTERING },
    { "running tournament",
        [](WaitsRoad& t) { t.openTournament<TournamentViewRUNNING>(GameConstants::RUNNING); },
        Move::c_t_lobby_viewLobby, Move::s_t_lobby_viewRUNNING },
    { "completed tournament",
        [](WaitsRoad& t) { t.openTournament<TournamentViewCOMPLETED>(GameConstants::COMPLETED); },
        Move::c_t_lobby_viewLobby, Move::s_t_lobby_viewCOMPLETED },
    { "tournament info",
        [](WaitsRoad& t) { t.open(TournamentInfo::screenConfig(1, -1, 900, GameConstants::TOURNAMENT_HOLDEM_NO_LIMIT,
                   GameConstants::T_TYPE____MTT__STANDARD, GameConstants::REGISTERING, t.ip(), "Sunday Million")); },
        Move::c_t_lobby_viewInfo, Move::s_t_lobby_viewInfo },
    // The lobby's pop-ups.
    { "ring table long press",
        [](WaitsRoad&) { LobbyPopups::openRingGameLongPressDialog(1, -1, GameConstants::HOLDEM_NO_LIMIT, 42,
                 QStringLiteral("Emerald Lagoon 1/2"), false); },
        Move::c_ringGame_longPress, Move::s_ringGame_longPress, true },
    { "sit-and-go long press",
        [](WaitsRoad& t) { LobbyPopups::openSNGLongPressDialog(
                   tourneyRow(GameConstants::SIT_N_GO_HOLDEM_NO_LIMIT, GameConstants::T_TYPE____SNG__STANDARD, t.ip()), false); },
        Move::c_t_lobby_viewSitnGoGridBuddy, Move::s_t_lobby_viewSitnGoGridBuddy, true },
    { "tournament long press",
        [](WaitsRoad& t) { LobbyPopups::openMTTLongPressDialog(
                   tourneyRow(GameConstants::TOURNAMENT_HOLDEM_NO_LIMIT, GameConstants::T_TYPE____MTT__STANDARD, t.ip()), false); },
        Move::c_t_lobby_viewMTTGridBuddy, Move::s_t_lobby_viewMTTGridBuddy, true },
    { "tournament table info",
        [](WaitsRoad& t) { popUp<TourneyTableInfoDialog>("TourneyTableInfoDialogView", [&t](TourneyTableInfoDialog& d) {
                   // Capturing t by reference is fine because popUp() calls this setup before it
                   // returns, while t is still alive. The values have to be in place before the
                   // pop-up is shown and its creationComplete() runs.
                   d.setup(t.ip(), GameConstants::SIT_N_GO_HOLDEM_NO_LIMIT, 900, 1);
               }); },
        Move::c_t_tourneyTableInfoDialog, Move::s_t_tourneyTableInfoDialog, true },
    { "chips for gold", [](WaitsRoad&) { PopupManager::instance()->pop(QStringLiteral("BuyPlayMoneyWithGoldDialogView"), {}, true, true); },
        Move::c_buyPlayMoneyForGold_Query, Move::s_buyPlayMoneyForGold_Query, true },
    { "ruby cash-out", [](WaitsRoad&) { PopupManager::instance()->pop(QStringLiteral("RubyCashoutRequestDialogView"), {}, true, true); },
        Move::c_rubies_cashout_query, Move::s_rubies_cashout_query, true },
    { "scheduled update", [](WaitsRoad&) { PopupManager::instance()->pop(QStringLiteral("ScheduledShutdownDialogView")); },
        Move::c_scheduledShutdown_view, Move::s_scheduledShutdown_view, true },
    { "table defaults",
        [](WaitsRoad&) { PopupManager::instance()->pop(QStringLiteral("TableBlindSettingsDialogView"), {}, true, true); },
        Move::c_getTableBlindSettings, Move::s_tableBlindSettingsReply, true },
    { "change password",
        [](WaitsRoad& t) {
            // The wait starts with the OK button, not with the pop-up itself. All three fields are
            // filled first, with the new password typed the same way twice, so that the form has a
            // complete change to send.
            PopupManager::instance()->pop(QStringLiteral("ChangePasswordDialogView"), {}, true, true);
            t.type("oldPasswordInput", "secret");
            t.type("newPasswordInput", "secret22");
            t.type("repeatNewPasswordInput", "secret22");
            t.tapButton(Loc(QStringLiteral("OK")));
        },
        Move::c_account_passwordChange, Move::s_account_passwordChange, true },
    // A room's and a league's screens.
    { "room members", [](WaitsRoad& t) { t.open(PRViewPlayers::screenConfig(PR, ROOM, kRoom, t.ip())); }, Move::c_privateRooms_viewPlayers,
        Move::s_privateRooms_viewPlayers },
    { "room members as host", [](WaitsRoad& t) { t.open(PRViewPlayersAsHost::screenConfig(PR, ROOM, kRoom, t.ip(), HOST)); },
        Move::c_privateRoom_viewPlayersAsHostWithAgent, Move::s_privateRoom_viewPlayersAsHostWithAgent },
    { "members' chips", [](WaitsRoad& t) { t.open(PRViewPlayerChips::screenConfig(PR, ROOM, kRoom, t.ip(), HOST)); },
        Move::c_privateRoom_viewPlayerChips2, Move::s_privateRoom_viewPlayerChips },
    { "find a member",
        [](WaitsRoad& t) {
            // As with the public search, the request follows the button. "Bart" is the beginning
            // of kMember, but any text would do, because the reply carries no members.
            t.open(FindPlayer::screenConfig(PR, ROOM, kRoom, t.ip(), HOST));
            t.type("nicknameInput", "Bart");
            t.tap("findButton");
        },
        Move::c_privateRooms_findPlayer, Move::s_privateRooms_findPlayer },
    { "banned members", [](WaitsRoad& t) { t.open(BanBootPlayersViewPlayers::screenConfig(PR, ROOM)); },
        Move::c_privateroom_ban_player_viewAll, Move::s_privateroom_ban_player_viewAll },
    { "agents", [](WaitsRoad& t) { t.open(PRAgentsScreen::screenConfig(PR, ROOM, kRoom, HOST)); }, Move::c_privateRooms_agents_viewAll,
        Move::s_privateRooms_agents_viewAll },
    { "a member's agent", [](WaitsRoad& t) { t.open(PRAgentsPlayerAssignmentScreen::screenConfig(PR, ROOM, MEMBER)); },
        Move::c_privateRooms_agents_viewAll, Move::s_privateRooms_agents_viewAll },
    { "an agent's players", [](WaitsRoad& t) { t.open(PRAgentsStatsScreen::screenConfig(PR, ROOM, 900, kMember)); },
        Move::c_privateRooms_agents_stats, Move::s_privateRooms_agents_stats },
    { "cash-out history", [](WaitsRoad& t) { t.open(PRCashoutHistory::screenConfig(PR, ROOM, kRoom)); },
        Move::c_privateRooms_cashout_history, Move::s_privateRooms_cashout_history },
    { "cash-out requests", [](WaitsRoad& t) { t.open(PRCashoutHistoryHost::screenConfig(PR, ROOM, kRoom)); },
        Move::c_privateRooms_cashout_history_host, Move::s_privateRooms_cashout_history_host },
    { "join requests", [](WaitsRoad& t) { t.open(HostInvitesFromSearchView::screenConfig(PR, ROOM)); },
        Move::c_privateroom_searchInvite_host_viewList, Move::s_privateroom_searchInvite_host_viewList },
    { "gold for players", [](WaitsRoad& t) { t.open(PRPayForPlayers::screenConfig(PR, ROOM, kRoom, t.ip())); },
        Move::c_privateRooms_host_pay_for_player_query, Move::s_privateRooms_host_pay_for_player_query },
    { "jackpots", [](WaitsRoad& t) { t.open(PRHostBBJs::screenConfig(PR, ROOM, kRoom, t.ip())); }, Move::c_privateRooms_host_getBBJs,
        Move::s_privateRooms_host_getBBJs2 },
    { "invite", [](WaitsRoad& t) { t.open(PRInvite::screenConfig(PR, ROOM, kRoom, t.ip())); },
        Move::c_privateRooms_getPreviouslyInvitedPlayers, Move::s_privateRooms_getPreviouslyInvitedPlayers },
    { "tournament templates", [](WaitsRoad& t) { t.open(TemplateTourneyView::screenConfig(PR, true, QStringLiteral("PRAddSNG"))); },
        Move::c_privateroom_template_getAll, Move::s_privateroom_template_getAll },
    { "new room", [](WaitsRoad& t) { t.open(CreatePR::screenConfig()); }, Move::c_privateRooms_createNewRoom_query,
        Move::s_privateRooms_createNewRoom_query },
    { "new league", [](WaitsRoad& t) { t.open(CreateLeague::screenConfig()); }, Move::c_privateRooms_createNewRoom_query,
        Move::s_privateRooms_createNewRoom_query },
    { "new ring table", [](WaitsRoad& t) { t.open(PRAddRingGame::screenConfig(t.ip(), PR, ROOM, kRoom)); },
        Move::c_privateRooms_create_ringgame_query, Move::s_privateRooms_create_ringgame_query },
    { "new sit-and-go", [](WaitsRoad& t) { t.open(PRAddSNG::screenConfig(t.ip(), PR, ROOM, kRoom)); }, Move::c_privateRooms_create_sng_query,
        Move::s_privateRooms_create_sng_query },
    { "new tournament", [](WaitsRoad& t) { t.open(PRAddMTT::screenConfig(t.ip(), PR, ROOM, kRoom)); }, Move::c_privateRooms_create_mtt_query,
        Move::s_privateRooms_create_mtt_query },
    { "new lottery", [](WaitsRoad& t) { t.open(PRAddSlotLottoGame::screenConfig(t.ip(), PR, ROOM, kRoom)); }, Move::c_slot_lotto_create_query,
        Move::s_slot_lotto_create_query },
    // A room's reports.
    { "reports", [](WaitsRoad& t) { t.open(PRReporting::screenConfig(kRoom, PR, ROOM, HOST)); }, Move::c_privateRoom_reporting,
        Move::s_privateRoom_reporting },
    { "members report", [](WaitsRoad& t) { t.open(PRReporting_PlayersStats::screenConfig(kRoom, PR, ROOM)); },
        Move::c_privateRooms_reporting_playersStats, Move::s_privateRooms_reporting_playersStats },
    { "a member's report", [](WaitsRoad& t) { t.open(PRReporting_ViewPlayerStatsDetail::screenConfig(kRoom, PR, ROOM, MEMBER, kMember)); },
        Move::c_privateRooms_reporting_viewRakePlayerDetail, Move::s_privateRooms_reporting_viewRakePlayerDetail },
    { "a member's cashier", [](WaitsRoad& t) { t.open(PRReporting_ViewPlayerCashierHistory::screenConfig(kRoom, PR, ROOM, MEMBER, kMember)); },
        Move::c_privateRooms_reporting_playerCashierHistory2, Move::s_privateRooms_reporting_playerCashierHistory },
    { "rake report", [](WaitsRoad& t) { t.open(PRReporting_ViewRakeDetail::screenConfig(PR, ROOM)); },
        Move::c_privateRooms_reporting_viewRakeDetail, Move::s_privateRooms_reporting_viewRakeDetail },
    { "tournament results", [](WaitsRoad& t) { t.open(PRReporting_ViewTourneyResults::screenConfig(PR, ROOM, kRoom, 301)); },
        Move::c_privateRooms_reporting_viewTourneyResults, Move::s_privateRooms_reporting_viewTourneyResults },
    { "jackpot results", [](WaitsRoad& t) { t.open(PRReporting_ViewBBJResults::screenConfig(PR, ROOM, kRoom, 5)); },
        Move::c_privateRooms_reporting_viewBBJ, Move::s_privateRooms_reporting_viewBBJ2 },
    { "gold paid for players", [](WaitsRoad& t) { t.open(PRHostPayForPlayerGoldLogs::screenConfig(PR, ROOM)); },
        Move::c_privateroom_host_pay_for_player_gold_log_viewAll, Move::s_privateroom_host_pay_for_player_gold_log_viewAll },
    { "lottery report", [](WaitsRoad& t) { t.open(SlotLottoReporting_Main::screenConfig(kRoom, PR, ROOM)); }, Move::c_slot_lotto_reporting,
        Move::s_slot_lotto_reporting },
    { "a lottery's report", [](WaitsRoad& t) { t.open(SlotLottoReporting_GameDetail::screenConfig(PR, ROOM, 5)); },
        Move::c_slot_lotto_reporting_gameDetail, Move::s_slot_lotto_reporting_gameDetail },
    // A league's screens.
    { "league leaderboard", [](WaitsRoad& t) { t.open(League_GeneralLeaderboard::screenConfig(LEAGUE, kLeague, true)); },
        Move::c_leagues_getGeneralLeaderboard, Move::s_leagues_getGeneralLeaderboard },
    { "league ring leaderboard", [](WaitsRoad& t) { t.open(League_RingGameLeaderboard::screenConfig(LEAGUE, kLeague)); },
        Move::c_leagues_getRingGameLeaderboard, Move::s_leagues_getRingGameLeaderboard },
    { "league pot", [](WaitsRoad& t) { t.open(LeaguePotScreen::screenConfig(LEAGUE)); }, Move::c_privateRoom_leaguePayout_query,
        Move::s_privateRoom_leaguePayout_query },
    { "league points added",
        [](WaitsRoad& t) { t.open(PRManuallyAddedPointsLeagueView::screenConfig(LEAGUE, kLeague, kMember, MEMBER, true)); },
        Move::c_leagues_getLeagueManuallyAddedPoints, Move::s_leagues_getLeagueManuallyAddedPoints },
    { "league results", [](WaitsRoad& t) { t.open(LeagueResults::screenConfig(LEAGUE)); }, Move::c_leagues_getResults,
        Move::s_leagues_getResults },
    { "league tournament points", [](WaitsRoad& t) { t.open(LeagueTourneyPoints::screenConfig(LEAGUE, 301)); },
        Move::c_leagues_getTourneyLeaguePoints, Move::s_leagues_getTourneyLeaguePoints },
    // A room's pop-ups.
    { "ban a member", [](WaitsRoad&) { BanBootPlayerDialog::open(PR, ROOM, MEMBER, kMember); }, Move::c_privateroom_ban_player_isBanned,
        Move::s_privateroom_ban_player_isBanned, true },
    { "room cash-out", [](WaitsRoad&) { PRCashoutDialog::pop(PR, ROOM, kRoom); }, Move::c_privateRooms_cashout_query,
        Move::s_privateRooms_cashout_query, true },
    { "extend the room", [](WaitsRoad& t) { popRoomSetting(QStringLiteral("ExtendPrivateRoomDialogView"), PR, ROOM, kRoom, t.ip()); },
        Move::c_privateRooms_extendRoom_query, Move::s_privateRooms_extendRoom_query, true },
    { "listed in the search", [](WaitsRoad& t) { popRoomSetting(QStringLiteral("PRHostIsSearchDialogView"), PR, ROOM, kRoom, t.ip()); },
        Move::c_privateroom_isSearch_view, Move::s_privateroom_isSearch_view, true },
    { "host pays gold", [](WaitsRoad& t) { popRoomSetting(QStringLiteral("PayGoldForPlayersDialogView"), PR, ROOM, kRoom, t.ip()); },
        Move::c_privateRoom_isHostPayGoldForPlayers_view, Move::s_privateRoom_isHostPayGoldForPlayers_view, true },
    { "previous seasons", [](WaitsRoad& t) { popRoomSetting(QStringLiteral("LeaguePreviousSeasonsDialogView"), LG, LEAGUE, kLeague, t.ip()); },
        Move::c_leagues_getLeaguesForSeason, Move::s_leagues_getLeaguesForSeason, true },
    { "lottery long press", [](WaitsRoad&) { SlotLotto_LongPressDialog::open(PR, ROOM, 5, QStringLiteral("Lucky Sevens"), PLAYER); },
        Move::c_slot_lotto_longPress, Move::s_slot_lotto_longPress, true },
    { "lottery chips",
        [](WaitsRoad&) { SlotLotto_AddCurrencyDialog::open(PR, ROOM, GameConstants::SLOT_LOTTO, -1, 5, GameConstants::CHIPS); },
        Move::c_slot_lotto_addCurrencyPopulateDialog, Move::s_slot_lotto_addCurrencyPopulateDialog, true },
    { "add chips as host",
        [](WaitsRoad& t) {
            // The request goes out on OK, after an amount has been entered. The reply id is the
            // one for success, so this row also shows that a success message without its content
            // is treated as an error and not as chips added.
            popChipsDialog(QStringLiteral("PRAddChipsAsHostDialogView"), PR, ROOM, kMember, MEMBER);
            t.type("amountInput", "250");
            t.tapButton(Loc(QStringLiteral("OK")));
        },
        Move::c_privateRooms_addChipsToPlayer, Move::s_privateRooms_addChipsToPlayer_success, true },
};

// GoogleTest finds this overload by the namespace of its argument, so it must stay in the same
// namespace as Wait. Without it a failing case would print the raw bytes of the struct instead of
// its name.
void PrintTo(const Wait& w, std::ostream* os) { *os << w.name; }

// Adds the parameter to a fixture that is already a GoogleTest test class. WithParamInterface is
// used because TestWithParam would bring in the Test base a second time.
class RefusedReply : public WaitsRoad, public ::testing::WithParamInterface<Wait> {};

// Each row runs as a test of its own with a new fixture, so the client is started and logged in
// again and no screen or pop-up is carried over from the row before.
TEST_P(RefusedReply, EndsTheWait) { check(GetParam()); }

// The case's name, in the letters a test name takes.
std::string caseName(const ::testing::TestParamInfo<Wait>& info)
{
    // Drops whatever is not a letter or digit and puts the next character in upper case.
    // "sit-and-go long press" becomes "SitAndGoLongPress", and "a hand's history" becomes
    // "AHandSHistory", since the apostrophe also starts a new word.
    std::string out;
    bool upper = true;
    for (const char* c = info.param.name; *c; ++c) {
        // The cast matters because std::isalnum and std::toupper are undefined for negative
        // values, which a plain char can hold.
        if (!std::isalnum(static_cast<unsigned char>(*c))) {
            upper = true;
            continue;
        }
        // Only the first character after a break is changed; the others keep the case they have in
        // the row. A digit passes through toupper unchanged.
        out += upper ? char(std::toupper(static_cast<unsigned char>(*c))) : *c;
        upper = false;
    }
    return out;
}

// The parts combine into names such as EveryWait/RefusedReply.EndsTheWait/RoomMembers, which can
// be given to --gtest_filter to run one row. A new row in kWaits becomes a test without any change
// here.
INSTANTIATE_TEST_SUITE_P(EveryWait, RefusedReply, ::testing::ValuesIn(kWaits), caseName);


} // namespace
