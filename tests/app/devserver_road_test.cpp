// The dev server's road with the whole client, offscreen: log in, the lobby lists
// its ring tables and pool, a table opens, the hero joins, buys in and plays a
// scripted hand to the end through the real table screen. Keeps the script that
// scripts/run starts from rotting.
#include "DevServerRoadFixture.h"

#include "support/DevGameServer.h"
#include "support/ServerListServer.h"

#include "Loc.h"
#include "view/dialog/BuyInDialogLogic.h"
#include "PHPConstants.h"
#include "controllers/Lobby.h"
#include "controllers/LobbyFactory.h"
#include "controllers/TableControllerFactory.h"
#include "events/LobbyEventDispatcher.h"
#include "models/LobbyRingGameTableModel.h"
#include "customBootstrap/BackgroundCleanupManager.h"
#include "customBootstrap/CoreWiring.h"
#include "customBootstrap/CustomBootstrap.h"
#include "dravik/gps/GPSManager.h"
#include "models/LocalPlayer.h"
#include "models/SeatModel.h"
#include "models/TableModel.h"
#include "network/GameServerNetwork.h"
#include "network/ServerConnectionManager.h"
#include "platform/AppLifecycle.h"
#include "platform/location/ScriptedLocationBackend.h"
#include "sound/SoundManager.h"
#include "view/helpers/PopupManager.h"
#include "view/privateRoom/agents/PRAgentsStatsScreen.h"
#include "view/privateRoom/chipsAdd/RoomChipsDialog.h"
#include "view/privateRoom/dialogs/RoomMemberScreens.h"
#include "view/privateRoom/findPlayer/FindPlayer.h"
#include "view/helpers/screenManager/ScreenManager.h"
#include "view/localization/LanguageScreen.h"
#include "view/table/FastPokerTableView.h"
#include "view/table/RingGameTableView.h"
#include "view/table/misc/BetPanel.h"
#include "view/table/ConnectingOverlay.h"
#include "models/LobbyTourneyGridRowModel.h"
#include "view/lobby/LobbyScreen.h"
#include "view/tournament/TournamentViewCOMPLETED.h"
#include "view/tournament/TournamentViewREGISTERING.h"
#include "view/tournament/TournamentViewRUNNING.h"
#include "view/privateRoom/cashoutHistoryHost/PRCashoutHistoryHost.h"
#include "view/privateRoom/agents/PRAgentsScreen.h"
#include "view/privateRoom/dialogs/PRViewInvites.h"
#include "view/privateRoom/dialogs/create/TourneyForm.h"
#include "view/privateRoom/invitesFromSearch/host/HostInvitesFromSearchView.h"
#include "view/privateRoom/lobby/PRLobbyScreen.h"
#include "view/privateRoom/reporting/slotLotto/SlotLottoReporting_Main.h"
#include "view/privateRoom/dialogs/create/PRAddRingGame.h"
#include "view/privateRoom/prView/PRsLeaguesScreen.h"
#include "view/league/leaderboard/League_GeneralLeaderboard.h"
#include "view/league/leaguePot/LeaguePotScreen.h"
#include "view/league/points/PRManuallyAddedPointsLeagueView.h"
#include "view/league/tourneyPoints/LeagueTourneyPoints.h"
#include "view/league/prizeSchedule/LeaguePrizeSchedule.h"
#include "view/league/results/LeagueResults.h"
#include "view/privateRoom/cashout/PRCashoutDialog.h"
#include "view/privateRoom/finished/PRsLeaguesFinishedScreen.h"
#include "view/privateRoom/reporting/bbjResults/PRReporting_ViewBBJResults.h"
#include "view/privateRoom/prFinishedView/PRFinishedView.h"
#include "view/privateRoom/reporting/PRReporting.h"
#include "view/privateRoom/reporting/playerCashierHistory/PRReporting_ViewPlayerCashierHistory.h"
#include "view/privateRoom/reporting/playerStats/PRReporting_PlayersStats.h"
#include "view/privateRoom/reporting/tourneyResults/PRReporting_ViewTourneyResults.h"

#include <QPointer>
#include <QQuickItem>

using namespace felt;
using felt::test::DevServerRoad;
using felt::test::buttonIn;
using felt::test::DevAccount;
using felt::test::DevGameServer;
using felt::test::DevPacing;
using felt::test::Scene;
using felt::test::ServerListServer;

namespace {

// Plays one hand through the real screens and compares both ends at the finish: what the client's
// TableModel holds against what the DevTable in this same process holds. The steps depend on each
// other. The hero must be seated before a hand can deal him in, the hand must end before the
// stacks are compared, and the second table is opened while he still sits at the first, so that
// leaving can be seen to uncover it.
TEST_F(DevServerRoad, LobbyTableJoinBuyInAndOneHandToTheEnd)
{
    startAndLogIn();
    scene.click(find("publicLobbyButton"));
    settle();
    ASSERT_TRUE(waitFor([&] { return tag() == "PublicLobbyScreen"; }));
    // The public lobby is asked for with room type 1 and room -1; the hosted room in the other
    // tests shows the same pair in its tag as 2|1001.
    const auto lobby = LobbyFactory::getLobby(1, -1);
    ASSERT_TRUE(lobby);
    // Both lists have to be in before going on: the loop below would pass without checking
    // anything on an empty ring list, and the pool is read by index 0.
    ASSERT_TRUE(waitFor([&] { return lobby->ring.rows().size() == 3 && lobby->fast.rows().size() == 1; }));
    for (const auto& row : lobby->ring.rows()) {
        // Each row must point at the dev server this test started, since opening a table connects
        // to the address its row carries.
        EXPECT_EQ(row->IP_Port, game.addressKey());
        EXPECT_GE(row->numSeatedPlayers, 2);
    }
    EXPECT_EQ(lobby->fast.rows()[0]->gameTypeID, 4);
    scene.save(QStringLiteral("devserver_1_lobby"));

    // The first row opens its table as an observer; the snapshot seats the scripted players.
    QObject* lobbyLogic = ScreenManager::logicOf(ScreenManager::instance()->currentScreen());
    // The lobby's logic is held as a plain QObject, so the tap goes through the meta object by
    // name. The call returns false when no invokable method matches the name and the int argument,
    // and the assert then stops the test here instead of in a later timeout.
    ASSERT_TRUE(QMetaObject::invokeMethod(lobbyLogic, "ringGameTapped", Q_ARG(int, 0)));
    RingGameTableView* table = nullptr;
    // The conditions are ordered so that each guards the next: the current screen may still be the
    // lobby, which leaves table null, and a fresh table view may not have its model yet. The
    // pointer is set again on each poll, so it ends on the view that met them all.
    ASSERT_TRUE(waitFor([&] {
        table = current<RingGameTableView>();
        return table && table->tableModel() && table->tableModel()->isTableSyncedYet;
    }));
    // The test takes its own share of the model, so the seats read through it stay valid for as
    // long as this test runs, whatever the view does.
    const std::shared_ptr<TableModel> model = table->tableModel();
    ConnectingOverlay* overlay = table->connectingOverlay();
    // A synced model is not enough to go on: the overlay can still cover the table, so the picture
    // and the tap on a seat wait until it has gone.
    ASSERT_TRUE(waitFor([&] { return !overlay->isVisible(); }));
    scene.save(QStringLiteral("devserver_2_table"));

    // Join the free seat, buy in from the dialog.
    int freeSeat = -1;
    // A fatal check inside a helper leaves just the helper. The wrapper makes this test stop as
    // well, so freeSeat is not used while it is still -1.
    ASSERT_NO_FATAL_FAILURE(tapAFreeSeat(table, freeSeat));
    ASSERT_TRUE(waitFor([] { return PopupManager::instance()->count() > 0; }));
    QQuickItem* dialog = PopupManager::instance()->topPopUp();
    // Any popup ends the wait above; the amount field tells that the one on top is the buy-in
    // dialog before its OK is pressed.
    ASSERT_TRUE(Scene::child(dialog, "addInput"));
    scene.save(QStringLiteral("devserver_3_buyin"));
    scene.click(Scene::child(dialog, "okButton"));
    // The OK click just sends the request. The hero counts as seated once the model names the seat
    // that was tapped, and a seat other than that one fails here.
    ASSERT_TRUE(waitFor([&] { return model->heroSeat == freeSeat; }));
    // The same SeatModel is read again on later polls, so the cards and money seen through this
    // pointer follow the seat as the model updates it.
    const SeatModel* hero = model->seatAt(freeSeat);
    EXPECT_GT(hero->money, 0);

    // The next hand deals the hero in; it calls or checks each time it is asked.
    ASSERT_TRUE(waitFor([&] { return hero->card1 >= 0 && hero->card2 >= 0; }, 30000));
    const int first = hero->card1;
    // The number is taken once the hero holds cards, so a larger one later means that his hand is
    // over and another has begun.
    const double handOfHero = model->handNumberCurrent;
    bool shotTaken = false;
    int prompts = 0;
    // The condition also does the playing: each poll looks for a prompt, presses a button if there
    // is one, and then reports whether the next hand has started. The hero may be asked several
    // times in a hand, and a prompt left unanswered would hold it up.
    ASSERT_TRUE(waitFor(
        [&] {
            if (table->betPanel()->showBetControls()) {
                scene.window->grabWindow(); // a frame: the panel lays its buttons out
                QQuickItem* panel = Scene::child(ScreenManager::instance()->currentScreen(), "betPanel");
                QQuickItem* button = nullptr;
                // Call is looked for first and the first visible button is kept, so a check is
                // pressed when there is nothing to call. If neither is visible yet, button stays
                // null and the next poll looks again.
                for (const char* name : { "callButton", "checkButton" }) {
                    QQuickItem* b = Scene::child(panel, name);
                    if (!button && b && b->isVisible())
                        button = b;
                }
                if (button) {
                    // The pressed button lies on the phone-sized stage.
                    const QRectF r = button->mapRectToScene(QRectF(0, 0, button->width(), button->height()));
                    // The rectangle is in scene coordinates, and the whole button has to fit in
                    // 360 by 640: one that starts at y 600 and is 50 high would end at 650 and
                    // fail, although part of it could still be clicked.
                    EXPECT_TRUE(QRectF(0, 0, 360, 640).contains(r)) << "the button lies off the stage";
                    if (!shotTaken) {
                        // The deal may still be in flight when the hero is first asked.
                        for (int i = 0; i < 30; ++i)
                            FrameClock::instance()->advance(1.0 / 60);
                        // Thirty steps of a sixtieth of a second move the animations on by half a
                        // second, so the cards have time to land before the picture. The flag
                        // below limits this to the first prompt.
                        scene.save(QStringLiteral("devserver_4_hero_to_act"));
                        shotTaken = true;
                    }
                    // This counts presses, not distinct questions: a panel that still shows at the
                    // next poll is pressed again. The check after the loop therefore asks for at
                    // least one and for no exact number.
                    ++prompts;
                    scene.click(button);
                }
            }
            // Greater than, not equal to the next number, so the wait still ends if a poll comes
            // late and the table is already further on.
            return model->handNumberCurrent > handOfHero;
        },
        30000));
    EXPECT_GE(prompts, 1);
    EXPECT_GE(first, 0);

    // The client's stacks are the server's: pots were awarded and carried into the next hand.
    felt::test::DevTable* dev = nullptr;
    // The server's own table is found by the id the client shows; dev stays null when no table has
    // it, which the assert below catches.
    for (felt::test::DevTable* t : game.tables())
        if (t->setup().tableID == model->tableID)
            dev = t;
    ASSERT_TRUE(dev);
    // Brings the client's seats into the form of the server's list, one entry per seat in seat
    // order, so that the two can be compared as whole lists.
    const auto clientChips = [&] {
        QList<qint64> out;
        for (int seat = 0; seat < model->maxTablePlayers; ++seat) {
            const SeatModel* s = model->seatAt(seat);
            // Money behind and chips in front are added, so posting a blind does not change the
            // sum: 198.5 and 1.5 give 20000 hundredths. Rounding is needed because amounts are
            // doubles: 0.29 times 100 comes out just under 29 and would be cut to 28. An empty
            // seat is marked -1, which keeps it apart from a seated player with nothing left.
            out.append(s->isPlayerSeatedHere ? qRound64((s->money + s->chips) * 100) : -1);
        }
        return out;
    };
    // The server's figures can be ahead of the messages the client has handled, so the lists are
    // compared until they agree, for up to 5 seconds. Both sides are read anew on each poll
    // because the next hand is already running.
    EXPECT_TRUE(waitFor([&] { return clientChips() == dev->chipsBySeat(); }, 5000))
        << "client " << clientChips().size() << " seats differ from the server's";
    scene.save(QStringLiteral("devserver_5_next_hand"));

    // A second table at once, from the lobby's rows: the first keeps its hero.
    const int seated = dev->seatedCount();
    std::shared_ptr<LobbyRingGameTableModel> other;
    // With three rows in the lobby two of them differ from the hero's table; the loop keeps the
    // last one it meets, and either would do.
    for (const auto& row : lobby->ring.rows())
        if (row->tableID != model->tableID)
            other = row;
    ASSERT_TRUE(other);
    // The event is dispatched directly, because the table on top covers the lobby and its rows.
    LobbyEventDispatcher::dispatch_LOBBY_VIEW_RING_GAME_TABLE_AS_OBSERVER(other);
    RingGameTableView* second = nullptr;
    ASSERT_TRUE(waitFor([&] {
        second = current<RingGameTableView>();
        // The first table is still the current screen for a while and meets the other conditions,
        // so without the comparison with table the wait would end on it at once.
        return second && second != table && second->tableModel() && second->tableModel()->isTableSyncedYet;
    }));
    EXPECT_EQ(second->tableModel()->tableID, other->tableID);
    EXPECT_EQ(ScreenManager::instance()->tableCount(), 2);
    // The hero is an observer at the second table, so opening it must neither stand him up at the
    // first nor change the number of players there.
    EXPECT_EQ(dev->seatedCount(), seated);
    for (const auto& row : lobby->ring.rows())
        if (row->tableID == model->tableID)
            LobbyEventDispatcher::dispatch_LOBBY_VIEW_RING_GAME_TABLE_AS_OBSERVER(row);
    // Asking for a table that is already open has to bring back its existing screen. Comparing the
    // logic object's address shows this, where the table's id alone would also match a second view
    // of the same table.
    ASSERT_TRUE(waitFor([&] { return ScreenManager::logicOf(ScreenManager::instance()->currentScreen()) == table; }));

    // Leaving stands the hero up and shows the other table.
    table->closeButton();
    ASSERT_TRUE(waitFor([] { return PopupManager::instance()->count() > 0; }));
    // The button is found by its translated text, so the check holds in whichever language the
    // client runs.
    scene.click(buttonIn(PopupManager::instance()->topPopUp(), Loc(QStringLiteral("Yes"))));
    // Both sides must follow: the server has freed the hero's seat, and the client has dropped the
    // closed table's screen in favour of the one still open.
    ASSERT_TRUE(waitFor([&] {
        return dev->seatedCount() == seated - 1
            && ScreenManager::logicOf(ScreenManager::instance()->currentScreen()) == second;
    }));
}

// Follows the hero through one move of the pool: he is seated without picking a seat, folds, waits
// for players and is dealt in elsewhere, all inside one screen. Whatever hangs on the table is
// read through pool again on each use, because the table behind the view changes while the view
// stays.
TEST_F(DevServerRoad, FastFoldPoolMovesTheHeroToAFreshTableEachHand)
{
    startAndLogIn();
    scene.click(find("publicLobbyButton"));
    settle();
    ASSERT_TRUE(waitFor([&] { return tag() == "PublicLobbyScreen"; }));
    const auto lobby = LobbyFactory::getLobby(1, -1);
    ASSERT_TRUE(waitFor([&] { return lobby && lobby->fast.rows().size() == 1; }));
    QObject* lobbyLogic = ScreenManager::logicOf(ScreenManager::instance()->currentScreen());
    ASSERT_TRUE(QMetaObject::invokeMethod(lobbyLogic, "fastPokerGameTapped", Q_ARG(int, 0)));
    ASSERT_TRUE(waitFor([] { return PopupManager::instance()->count() > 0; }));
    // The buy-in is confirmed with the amount the dialog proposes. No seat is tapped afterwards;
    // the wait below goes on until the pool has given the hero one.
    scene.click(Scene::child(PopupManager::instance()->topPopUp(), "okButton"));

    FastPokerTableView* pool = nullptr;
    ASSERT_TRUE(waitFor([&] {
        pool = current<FastPokerTableView>();
        return pool && pool->tableModel() && pool->tableModel()->isTableSyncedYet && pool->tableModel()->heroSeat >= 0;
    }));
    // The id is copied as a number, since asking the pool for it after the fold gives the new
    // table's.
    const qint32 firstTable = pool->tableModel()->tableID;
    ASSERT_TRUE(waitFor([&] {
        const SeatModel* hero = pool->tableModel()->seatAt(pool->tableModel()->heroSeat);
        return hero && hero->card1 >= 0;
    }));
    // Either set of buttons will do, as the hero may or may not be the one to act yet; the choice
    // of the button further down follows from the same two cases.
    ASSERT_TRUE(waitFor([&] { return pool->betPanel()->showFastFold() || pool->betPanel()->showBetControls(); }));
    ConnectingOverlay* overlay = pool->connectingOverlay();
    ASSERT_TRUE(waitFor([&] { return !overlay->isVisible(); }));
    // The scripted players are drawn at their turned-around seats.
    int named = 0;
    for (int seat = 0; seat < pool->tableModel()->maxTablePlayers; ++seat) {
        const SeatModel* s = pool->tableModel()->seatAt(seat);
        // The hero's own seat is left out, as the check is about the others. seatView turns a seat
        // number of the model into the place where the felt draws it, so a wrong turn would put
        // another player's nickname there and fail.
        if (s->isPlayerSeatedHere && seat != pool->tableModel()->heroSeat) {
            EXPECT_EQ(pool->feltTable().seatAt(pool->seatView(seat))->nickname(), s->nickname) << seat;
            EXPECT_TRUE(pool->feltTable().seatAt(pool->seatView(seat))->showPlayer()) << seat;
            ++named;
        }
    }
    // Without this count the loop would also pass at a table where nobody but the hero is seated.
    EXPECT_GE(named, 2);
    scene.window->grabWindow();
    scene.save(QStringLiteral("devserver_6_pool"));
    QQuickItem* panel = Scene::child(ScreenManager::instance()->currentScreen(), "betPanel");
    QQuickItem* fold = Scene::child(panel, "fastFoldButton");
    // The fast fold button is preferred; when it is missing or hidden the ordinary fold button of
    // the bet controls is taken instead.
    if (!fold || !fold->isVisible())
        fold = Scene::child(panel, "foldButton");
    ASSERT_TRUE(fold && fold->isVisible());
    QStringList states;
    // Serves as the connection's context. It is declared after states, so it is destroyed first
    // and takes the connection with it, and a late signal cannot append to a list that is gone.
    // Connecting before the click matters too, because the waiting state could come and go before
    // a later connection.
    QObject seen;
    QObject::connect(pool, &FastPokerTableView::containerChanged, &seen, [&] { states << pool->containerState(); });
    // The retry loop may look at the button after the panel has dropped it; QPointer turns null
    // when the item is destroyed, where a bare pointer would dangle.
    const QPointer<QQuickItem> foldButton(fold);
    scene.click(fold);
    // The dealt hand may let the hero check: folding then asks first, and the
    // answer is to fold.
    if (pool->betPanel()->isFoldConfirmOpen()) {
        QQuickItem* confirm = PopupManager::instance()->topPopUp();
        ASSERT_TRUE(confirm);
        // The first button is the answer that folds; the other would leave the hero in the hand,
        // with the pool not moving on.
        test::press(confirm, 0);
    }
    // Under a loaded machine the panel may still be sliding in and the tap miss it:
    // tap again while the pool has not moved and the button still shows.
    for (int tries = 0; tries < 5 && !waitFor([&] { return !states.isEmpty() || pool->tableModel()->tableID != firstTable; }, 3000);
         ++tries) {
        // Five rounds of at most 3 seconds keep the retries to about 15 seconds. A recorded state
        // change or a new table id ends them, so that a slow answer to the first tap does not lead
        // to a fold in the next hand.
        if (foldButton && foldButton->isVisible())
            scene.click(foldButton);
    }

    // Folded: after a wait for players, the same screen, a fresh table, a new
    // hand with the stack carried.
    // The wait for players runs on the dev server's own clock: slow builds need the longer bound.
    ASSERT_TRUE(waitFor([&] {
        // A different id alone does not prove a new table: an id of zero or less, a model not yet
        // synced or a hero without a seat all keep the wait going.
        const auto& m = pool->tableModel();
        return m && m->tableID != firstTable && m->tableID > 0 && m->isTableSyncedYet && m->heroSeat >= 0;
    }, 60000));
    // The pool changes tables inside its view, so the logic object on screen must still be the one
    // from before the fold.
    EXPECT_EQ(ScreenManager::logicOf(ScreenManager::instance()->currentScreen()), pool);
    EXPECT_GT(pool->tableModel()->seatAt(pool->tableModel()->heroSeat)->money, 0);
    // By now the pool is playing again, so the pause for players can be seen only in the recorded
    // states, not in the current one checked below.
    EXPECT_TRUE(states.contains(FastPokerTableContainer::WAITING_FOR_PLAYERS)) << states.join(',').toStdString();
    EXPECT_EQ(pool->containerState(), FastPokerTableContainer::PLAY);
    QElapsedTimer t;
    t.start();
    // This is a pause rather than a check, and its result is dropped: the new table gets about a
    // second to draw the deal before the picture.
    waitFor([&] { return t.elapsed() > 1000; });
    scene.save(QStringLiteral("devserver_7_pool_next_table"));
}

// The dev account's rooms: the hosted room shows its ring table and sit-and-go, the
// table opens, and the league's invitation enters the league.
TEST_F(DevServerRoad, PrivateRoomsHostedRoomAndLeagueInvitation)
{
    startAndLogIn();
    // The home game, Friday Friends and the league the dev account hosts.
    PRsLeaguesScreen* rooms = nullptr;
    ASSERT_NO_FATAL_FAILURE(openRoomsList(rooms));
    EXPECT_EQ(rooms->rows()[0].toMap().value("roomName").toString(), "Dev's Home Game");
    // The same two invitations are expected as rows further down, when the invitation list is
    // opened.
    EXPECT_EQ(rooms->invitesUnread(), 2);
    scene.save(QStringLiteral("devserver_8_rooms"));

    rooms->rowTapped(0);
    // The tag carries the room type and the room's id, so it shows that row 0 led to room 1001 and
    // not merely to some room lobby.
    ASSERT_TRUE(waitFor([&] { return tag() == "PRLobbyScreen: 2|1001"; }));
    auto* lobby = current<PRLobbyScreen>();
    ASSERT_TRUE(lobby);
    EXPECT_TRUE(lobby->isHostRole());
    // The count is the join requests of Lena and Omar.
    ASSERT_TRUE(waitFor([&] { return lobby->tablesNum() == 1 && lobby->sngsNum() == 1 && lobby->joinRequests() == 2; }));
    scene.save(QStringLiteral("devserver_9_room_lobby"));
    // The Host tab's agents come from the dev room, the deleted one too; closing returns to the lobby.
    lobby->runTool(QStringLiteral("agentsButton"));
    auto* agents = current<PRAgentsScreen>();
    ASSERT_TRUE(agents);
    // The size is awaited before the last entry is read: deleted agents stay in the list and are
    // marked, so the third one is expected at index 2.
    ASSERT_TRUE(waitFor([&] { return agents->agents().size() == 3; }));
    EXPECT_TRUE(agents->agents()[2]->isDeleted);
    // The icons' pictures decode on their own turn.
    QTest::qWait(60);
    settle();
    scene.save(QStringLiteral("devserver_9_room_agents"));
    agents->close();
    ASSERT_TRUE(waitFor([&] { return tag() == "PRLobbyScreen: 2|1001"; }));
    // The table is opened just to have another screen in front; its tag is kept and no sync is
    // awaited, since nothing is played here.
    lobby->ringGameTapped(0);
    ASSERT_TRUE(waitFor([&] { return current<RingGameTableView>(); }));
    const QString tableTag = tag();

    // The league's invitation, accepted from the rooms list.
    ScreenManager::instance()->open(PRViewInvites::screenConfig());
    auto* invites = current<PRViewInvites>();
    ASSERT_TRUE(invites);
    ASSERT_TRUE(waitFor([&] { return invites->count() == 2; }));
    // Selecting comes first, because the join button takes no argument and acts on the selected
    // row. Row 0 is the league's invitation, as the tag of the lobby it leads to confirms.
    invites->rowTapped(0);
    settle();
    invites->joinRoomButton_triggeredHandler();
    settle();
    QQuickItem* yes = buttonIn(PopupManager::instance()->topPopUp(), Loc(QStringLiteral("Yes")));
    ASSERT_TRUE(yes);
    scene.click(yes);
    // Type 3 marks a league where the home game has 2. Reaching this lobby shows that the accepted
    // invitation both made the player a member and opened the league over the table.
    ASSERT_TRUE(waitFor([&] { return tag() == "LeagueLobbyScreen: 3|1003"; }));
    scene.save(QStringLiteral("devserver_10_league_lobby"));
    EXPECT_NE(tableTag, tag());
}

// The league the dev account hosts, as scripts/run shows it: the standing, a
// member's points added by hand, the pot payout and a ranked sit-and-go's points.
TEST_F(DevServerRoad, HostedLeagueStandingPointsPotAndTournamentPoints)
{
    PRLobbyScreen* lobby = nullptr;
    ASSERT_NO_FATAL_FAILURE(openHostedLeague(lobby));
    ASSERT_TRUE(lobby->isHostRole());
    ASSERT_TRUE(waitFor([&] { return lobby->sngsNum() == 2; }));
    // Returns the logic of whichever screen is in front. The casts below give null for another
    // type, so each wait goes on until the wanted screen has come up and loaded.
    const auto shown = [] { return ScreenManager::logicOf(ScreenManager::instance()->currentScreen()); };

    lobby->runTool(QStringLiteral("leagueRankingButton"));
    League_GeneralLeaderboard* board = nullptr;
    ASSERT_TRUE(waitFor([&] {
        board = qobject_cast<League_GeneralLeaderboard*>(shown());
        return board && board->currentStateVesk() == "state1" && board->rows().count() == 13;
    }));
    scene.save(QStringLiteral("devserver_league_standing"));
    // Row 0 has to be selected before the points are asked for, since the button's handler takes
    // no row and works on the selection.
    board->listCmp_triggeredHandler(0);
    board->viewPointsButton_triggeredHandler();
    PRManuallyAddedPointsLeagueView* added = nullptr;
    ASSERT_TRUE(waitFor([&] {
        added = qobject_cast<PRManuallyAddedPointsLeagueView*>(shown());
        return added && added->currentStateVesk() == "state1" && added->rows().count() >= 2;
    }));
    scene.save(QStringLiteral("devserver_league_added_points"));

    // The tool is run on the lobby's logic while the points screen is still in front, so lobby
    // must stay alive below the screens opened over it.
    lobby->runTool(QStringLiteral("leaguePotButton"));
    LeaguePotScreen* pot = nullptr;
    ASSERT_TRUE(waitFor([&] {
        pot = qobject_cast<LeaguePotScreen*>(shown());
        return pot && pot->currentStateVesk() == "loaded";
    }));
    EXPECT_EQ(pot->payoutText(), "50, 30, 20");

    lobby->medalIcon_clickHandler(0, false);
    LeagueTourneyPoints* points = nullptr;
    ASSERT_TRUE(waitFor([&] {
        points = qobject_cast<LeagueTourneyPoints*>(shown());
        return points && points->currentStateVesk() == "state1" && points->rows().count() >= 3;
    }));
    scene.save(QStringLiteral("devserver_league_tourney_points"));
}

// Takes two requests through the host's pages and checks each on the reloaded list. The first is
// approved at once from its row, the second asks for a confirmation, and the list then holds one
// request fewer.
TEST_F(DevServerRoad, HostSettlesACashoutAndApprovesAJoinRequest)
{
    PRLobbyScreen* lobby = nullptr;
    ASSERT_NO_FATAL_FAILURE(openHostedRoom(lobby));

    // Jonas's pending request, approved from its page.
    lobby->runTool(QStringLiteral("cashOutRequestsButton"));
    ASSERT_TRUE(waitFor([&] { return tag() == "PRCashoutHistoryHost roomTypeID: 2 roomID: 1001"; }));
    auto* cashouts = current<PRCashoutHistoryHost>();
    ASSERT_TRUE(cashouts && waitFor([&] { return cashouts->currentStateVesk() == "state1" && cashouts->count() == 5; }));
    // The row is looked up by nickname on each use, because approving loads the list again and the
    // request need not keep its place.
    const auto rowOf = [&](const QString& nickname) {
        for (int i = 0; i < cashouts->count(); ++i)
            if (cashouts->requests()[i].toMap().value("nickname").toString() == nickname)
                return i;
        return -1;
    };
    // The state is shown as translated text, so it is compared with the same translation key and
    // not with a fixed word.
    EXPECT_EQ(cashouts->requests()[rowOf("Jonas")].toMap().value("state").toString(), Loc(QStringLiteral("PENDING")));
    cashouts->rowTapped(rowOf("Jonas"));
    cashouts->approveButton_triggeredHandler();
    // The state is tested before the list is read, so the row is not looked up while the page is
    // still reloading after the approval.
    ASSERT_TRUE(waitFor([&] {
        return cashouts->currentStateVesk() == "state1"
            && cashouts->requests()[rowOf("Jonas")].toMap().value("state").toString() == Loc(QStringLiteral("APPROVED"));
    }));
    scene.save(QStringLiteral("devserver_11_cashout_settled"));

    // Lena's join request, approved after the question; the list then holds Omar's.
    cashouts->close();
    ASSERT_TRUE(waitFor([&] { return tag() == "PRLobbyScreen: 2|1001"; }));
    lobby->runTool(QStringLiteral("invitesFromSearchButton"));
    auto* requests = current<HostInvitesFromSearchView>();
    ASSERT_TRUE(requests && waitFor([&] { return requests->currentStateVesk() == "loaded" && requests->count() == 2; }));
    // Each number is shown with its label: the request's id and the player's.
    {
        const QVariantMap first = requests->requests()[0].toMap();
        QQuickItem* row = nullptr;
        // The items of the list can appear later than its data. The assignment inside the
        // condition keeps the row once it is found, and null means another try.
        ASSERT_TRUE(waitFor([&] { return (row = felt::test::visibleIn(ScreenManager::instance()->currentScreen(), "requestRow0")); }));
        // The expected text is built from the request itself: an id of 7 has to appear as the
        // translated label, one space and 7. The two ids are checked separately, so swapping them
        // would fail.
        EXPECT_EQ(felt::test::visibleIn(row, "inviteIDLabel")->property("text").toString(),
            Loc("RequestID") + " " + first.value("inviteID").toString());
        EXPECT_EQ(felt::test::visibleIn(row, "playerIDLabel")->property("text").toString(),
            Loc("PlayerID") + " " + first.value("playerID").toString());
    }
    requests->HostInviteFromSearch_LYTA__Accept(0);
    settle();
    QQuickItem* yes = buttonIn(PopupManager::instance()->topPopUp(), Loc(QStringLiteral("Yes")));
    ASSERT_TRUE(yes);
    scene.click(yes);
    // One request left out of two shows that the page has loaded the list again after the Yes; the
    // nickname below then tells which one went.
    ASSERT_TRUE(waitFor([&] { return requests->currentStateVesk() == "loaded" && requests->count() == 1; }));
    EXPECT_EQ(requests->requests()[0].toMap().value("nickname").toString(), "Omar");
    EXPECT_TRUE(requests->responseMessage().isEmpty());
    scene.save(QStringLiteral("devserver_12_join_request_approved"));
}

// The hosted room's member finder adds chips to Marta from her page, and the page
// comes back with the dev server's new figures; the host's member list opens her
// agent's statistics, which list her.
TEST_F(DevServerRoad, HostAddsChipsFromTheFinderAndReadsAMembersAgent)
{
    PRLobbyScreen* lobby = nullptr;
    ASSERT_NO_FATAL_FAILURE(openHostedRoom(lobby));

    lobby->runTool(QStringLiteral("findPlayerButton"));
    auto* finder = current<FindPlayer>();
    ASSERT_TRUE(finder);
    finder->allButton_triggeredHandler();
    ASSERT_TRUE(waitFor([&] { return finder->currentStateVesk() == "loaded" && finder->count() == 5; }));
    // Starts at -1 so that a missing Marta stops the test at the check below, before rowTapped
    // gets an index.
    int marta = -1;
    for (int i = 0; i < finder->count(); ++i)
        if (finder->players()[i].toMap().value("nickname").toString() == "Marta")
            marta = i;
    ASSERT_GE(marta, 0);
    finder->rowTapped(marta);
    // The page gives the amount as formatted text with a thousands separator, so it is compared as
    // a string.
    EXPECT_EQ(finder->selected().value("amount").toString(), "15,000");
    finder->addChipsButton_triggeredHandler();
    settle();
    // The popup is a visual item that carries its logic in a property; the cast gives null if some
    // other dialog is on top.
    auto* add = qobject_cast<PRAddChipsAsHostDialog*>(
        PopupManager::instance()->topPopUp()->property("logic").value<QObject*>());
    ASSERT_TRUE(add);
    add->ok(QStringLiteral("250"), QString());
    // 15,000 plus the 250 added makes 15,250. The state is part of the condition because the
    // finder has to come back to Marta's page and not to the list of players.
    ASSERT_TRUE(waitFor([&] {
        return finder->currentStateVesk() == "selectedPlayer" && finder->selected().value("amount").toString() == "15,250";
    }));
    settle();
    scene.save(QStringLiteral("devserver_13_finder_chips_added"));

    finder->close();
    ASSERT_TRUE(waitFor([&] { return tag() == "PRLobbyScreen: 2|1001"; }));
    lobby->runTool(QStringLiteral("playersButton"));
    auto* members = current<PRViewPlayersAsHost>();
    ASSERT_TRUE(members && waitFor([&] { return members->currentStateVesk() == "loaded" && members->count() == 5; }));
    // The member list is another screen with an order of its own, so Marta is looked up again
    // instead of reusing her index from the finder.
    int row = -1;
    for (int i = 0; i < members->count(); ++i)
        if (members->rowAt(i).value("nickname").toString() == "Marta")
            row = i;
    ASSERT_GE(row, 0);
    settle();
    scene.save(QStringLiteral("devserver_14_member_rows"));
    members->agentButton_triggeredHandler(row);
    auto* stats = current<PRAgentsStatsScreen>();
    ASSERT_TRUE(stats);
    // The agent's name is expected as soon as the screen opens, while the rows have to be waited
    // for.
    EXPECT_EQ(stats->agentName(), "North Table Crew");
    ASSERT_TRUE(waitFor([&] { return stats->rowCount() > 0; }));
    settle();
    scene.save(QStringLiteral("devserver_15_member_agent_stats"));
}

// The hosted room's Host tab adds a sit-and-go and a tournament; the dev server
// takes both creates and the room's lobby lists the new games.
TEST_F(DevServerRoad, HostAddsSitAndGoAndTournamentThatTheLobbyLists)
{
    PRLobbyScreen* lobby = nullptr;
    ASSERT_NO_FATAL_FAILURE(openHostedRoom(lobby));
    // The room's own sit-and-go has to be counted first, since the later total of 3 is measured
    // from it.
    ASSERT_TRUE(waitFor([&] { return lobby->sngsNum() == 1; }));

    lobby->runTool("host_addSNG");
    ASSERT_TRUE(waitFor([&] { return tag() == "PRAddSNG 2 1001"; }));
    auto* sng = current<PRAddSNG>();
    ASSERT_TRUE(sng);
    // The fields are set once the form has reached its main state, so its loading cannot put
    // defaults over them.
    ASSERT_TRUE(waitFor([&] { return sng->currentStateVesk() == "mainState"; }));
    sng->setField("t_nameInput", "Dev Turbo");
    sng->setField("t_descInput", "Made on the Host tab");
    sng->setField("buyInInput", "5");
    sng->setField("maxPlayersInput", "6");
    sng->setField("payoutListInput", "65, 35");
    // The picker takes an index and not a number: index 1 stands for two copies, which is why the
    // lobby's count goes from 1 to 3 below.
    sng->setField("numToCreate_PickerList", 1);
    settle();
    scene.save(QStringLiteral("devserver_13_sng_form"));
    sng->addButton_triggeredHandler();
    ASSERT_TRUE(waitFor([&] { return tag() == "PRLobbyScreen: 2|1001"; }));
    // Popups left over from the create are cleared, so that a later look at the top popup does not
    // meet one of them.
    PopupManager::instance()->removeAllPopUps();
    // Two copies join the room's own sit-and-go.
    ASSERT_TRUE(waitFor([&] { return lobby->sngsNum() == 3; }));

    lobby->runTool("host_addTournament");
    ASSERT_TRUE(waitFor([&] { return tag() == "PRAddMTT 2 1001"; }));
    auto* mtt = current<PRAddMTT>();
    ASSERT_TRUE(mtt);
    ASSERT_TRUE(waitFor([&] { return mtt->currentStateVesk() == "mainState"; }));
    mtt->setField("t_nameInput", "Dev Sunday Major");
    mtt->setField("t_descInput", "Deep stacks");
    mtt->setField("buyInInput", "20");
    mtt->addButton_triggeredHandler();
    ASSERT_TRUE(waitFor([&] { return tag() == "PRLobbyScreen: 2|1001"; }));
    PopupManager::instance()->removeAllPopUps();
    // The lobby is told to load again and is then awaited twice: for the new tournament in its
    // count, and for its main state, from which the tab is changed.
    lobby->refresh();
    ASSERT_TRUE(waitFor([&] { return lobby->mttsNum() == 1; }));
    ASSERT_TRUE(waitFor([&] { return lobby->currentStateVesk() == "lobbyGroup"; }));
    // Tab index 3 is the tournaments' tab, as the state awaited next confirms.
    lobby->tabBar_changeHandler(3);
    ASSERT_TRUE(waitFor([&] { return lobby->currentStateVesk() == "mttsGroup"; }));
    scene.save(QStringLiteral("devserver_14_room_lobby_new_games"));
}

// The host's reports of the dev room, and the ended room from the finished list,
// all answered by the dev server's made-up history.
TEST_F(DevServerRoad, HostReportsAndTheEndedRoom)
{
    PRLobbyScreen* lobby = nullptr;
    ASSERT_NO_FATAL_FAILURE(openHostedRoom(lobby));
    lobby->runTool(QStringLiteral("host_reportsButton"));
    ASSERT_TRUE(waitFor([&] { return tag() == "PRReporting roomTypeID: 2 roomID: 1001"; }));
    auto* hub = current<PRReporting>();
    ASSERT_TRUE(hub);
    ASSERT_TRUE(waitFor([&] { return hub->currentStateVesk() == "ringGamesGroup"; }));
    // At least five entries also make sure that index 2, opened further down, is in the list.
    EXPECT_GE(hub->summary()->tourneyStats()->count(), 5);
    hub->tabBar_changeHandler(1);
    settle();
    scene.save(QStringLiteral("devserver_11_reports"));
    // A jackpot row opens its results; the Host tab the room's cash-out requests.
    hub->bbjsList_triggered(0);
    // The report's screen is already current when the handler returns, so it is fetched without a
    // wait; what needs waiting for is its data. The reports that follow work the same way.
    auto* jackpot = current<PRReporting_ViewBBJResults>();
    ASSERT_TRUE(jackpot);
    ASSERT_TRUE(waitFor([&] { return jackpot->currentStateVesk() == "state1"; }));
    EXPECT_TRUE(jackpot->isWon());
    // Each report is closed before the next one is opened, so the hub is in front again when its
    // next handler runs.
    jackpot->closeIcon_onClick();
    hub->cashoutRequestsButton_triggeredHandler();
    auto* requests = current<PRCashoutHistoryHost>();
    ASSERT_TRUE(requests);
    ASSERT_TRUE(waitFor([&] { return requests->currentStateVesk() == "state1" && requests->count() > 0; }));
    requests->close();
    hub->tourneyStatsList_triggered(2);
    auto* results = current<PRReporting_ViewTourneyResults>();
    ASSERT_TRUE(results);
    ASSERT_TRUE(waitFor([&] { return results->currentStateVesk() == "infoGroup"; }));
    EXPECT_GT(results->resultsEntries()->count(), 3);
    results->closeIcon_onClick();
    hub->playersButton_triggeredHandler();
    auto* members = current<PRReporting_PlayersStats>();
    ASSERT_TRUE(members);
    ASSERT_TRUE(waitFor([&] { return members->currentStateVesk() == "state1"; }));
    // This check is fatal because row 1 is opened right after it.
    ASSERT_GE(members->rows().count(), 5);
    scene.save(QStringLiteral("devserver_12_members"));
    // Selects the member whose history the next handler opens; that handler takes no row of its
    // own.
    members->listCmp_triggered(1);
    members->cashierHistoryButton_triggeredHandler();
    auto* cash = current<PRReporting_ViewPlayerCashierHistory>();
    ASSERT_TRUE(cash);
    ASSERT_TRUE(waitFor([&] { return cash->currentStateVesk() == "state1"; }));
    EXPECT_FALSE(cash->isNoRecords());
    scene.save(QStringLiteral("devserver_13_cashier_history"));

    // The ended room, from the finished list.
    ScreenManager::instance()->open(PRsLeaguesFinishedScreen::screenConfig());
    auto* finished = current<PRsLeaguesFinishedScreen>();
    ASSERT_TRUE(finished);
    ASSERT_TRUE(waitFor([&] { return finished->rows().size() == 3; }));
    finished->rowTapped(0);
    // The id tells the ended room, 1009, from the ended league, 1008, which is opened below from
    // the next row of the same list in the same kind of view.
    ASSERT_TRUE(waitFor([&] { return tag() == "PRFinishedView roomTypeID: 2 roomID: 1009"; }));
    auto* view = current<PRFinishedView>();
    ASSERT_TRUE(view);
    ASSERT_TRUE(waitFor([&] { return view->currentStateVesk() == "lobbyGroup"; }));
    // An ended room has five tabs where the ended league below has four, so the one view class has
    // to adapt to the room type.
    EXPECT_EQ(view->tabLabels().size(), 5);
    EXPECT_FALSE(view->runTimeString().isEmpty());
    scene.save(QStringLiteral("devserver_14_finished_room"));
    // The chips left there can be asked for.
    view->requestCashoutButton_triggeredHandler();
    QQuickItem* popup = PopupManager::instance()->topPopUp();
    ASSERT_TRUE(popup);
    auto* cashout = felt::test::logicOf<PRCashoutDialog>(popup);
    ASSERT_TRUE(cashout);
    // The dialog has to load before its figure is read; the available chips come with that answer.
    ASSERT_TRUE(waitFor([&] { return cashout->currentStateVesk() == "loaded"; }));
    EXPECT_DOUBLE_EQ(cashout->availableChips(), 1234.5);
    // The dialog is dropped without sending a request, so the chips in the ended room stay as they
    // are.
    PopupManager::instance()->removeAllPopUps();
    view->closeIcon_onClick();

    // The ended league he played in: its results and prize schedule.
    finished->rowTapped(1);
    ASSERT_TRUE(waitFor([&] { return tag() == "PRFinishedView roomTypeID: 3 roomID: 1008"; }));
    auto* league = current<PRFinishedView>();
    ASSERT_TRUE(league);
    ASSERT_TRUE(waitFor([&] { return league->currentStateVesk() == "lobbyGroup"; }));
    EXPECT_EQ(league->tabLabels().size(), 4);
    scene.save(QStringLiteral("devserver_15_finished_league"));
    league->leagueResultsButton_triggeredHandler();
    auto* leagueResults = current<LeagueResults>();
    ASSERT_TRUE(leagueResults);
    ASSERT_TRUE(waitFor([&] { return leagueResults->currentStateVesk() == "state1" && leagueResults->rows().count() > 3; }));
    scene.save(QStringLiteral("devserver_16_league_results"));
    leagueResults->closeIcon_onClick();
    league->leaguePrizeScheduleButton_triggeredHandler();
    auto* schedule = current<LeaguePrizeSchedule>();
    ASSERT_TRUE(schedule);
    // The schedule is counted straight after opening, without a wait: its three rows have to be
    // there as soon as the screen is.
    EXPECT_EQ(schedule->rows().count(), 3);
}

// The host's game forms on the dev server: a new lottery game and a new ring
// table join the room's lobby, and the host sits down at the table.
TEST_F(DevServerRoad, HostAddsALotteryAndARingGameAndSitsAtTheTable)
{
    PRLobbyScreen* lobby = nullptr;
    PRAddRingGame* form = nullptr;
    ASSERT_NO_FATAL_FAILURE(openAddRingGameForm(lobby, form));
    // The first element is spelled out as a std::pair so that the list's type can be deduced; the
    // plain braces after it are converted to that type.
    for (const auto& [name, text] : { std::pair { "tableNameInput", "Dev Night 1/2" }, { "smallBlindInput", "1" }, { "bigBlindInput", "2" } })
        find(name)->setProperty("text", QString::fromLatin1(text));
    form->setProperty("maxTablePlayersIndex", 4); // 6 seats
    // Gives the form a chance to take over the values typed into its fields before the picture and
    // before add reads them.
    settle();
    scene.save(QStringLiteral("devserver_15_ring_game_form"));
    form->add();
    ASSERT_TRUE(waitFor([&] { return tag() == "PRLobbyScreen: 2|1001"; }));
    PopupManager::instance()->removeAllPopUps();
    ASSERT_TRUE(waitFor([&] { return lobby->tablesNum() == 2; }));

    // A lottery game joins the room's Lottery tab the same way.
    const int lotteries = lobby->slotLottoGamesNum();
    lobby->runTool(QStringLiteral("host_addSlotLotto"));
    ASSERT_TRUE(waitFor([&] { return tag() == "PRAddSlotLottoGame 2 1001"; }));
    // The form is reached as a plain QObject, so its state is read as a property and its add is
    // invoked by name.
    QObject* lottery = ScreenManager::logicOf(ScreenManager::instance()->currentScreen());
    ASSERT_TRUE(waitFor([&] { return lottery->property("currentStateVesk").toString() == "loaded"; }));
    for (const auto& [name, text] : { std::pair { "tableNameInput", "Dev Lines" }, { "minBetInput", "1" }, { "maxBetInput", "50" } })
        find(name)->setProperty("text", QString::fromLatin1(text));
    settle();
    ASSERT_TRUE(QMetaObject::invokeMethod(lottery, "add"));
    // The return to the lobby and the new count are awaited together, since the list may be
    // updated after the screen has changed.
    ASSERT_TRUE(waitFor([&] { return tag() == "PRLobbyScreen: 2|1001" && lobby->slotLottoGamesNum() == lotteries + 1; }));
    PopupManager::instance()->removeAllPopUps();

    // The Host tab's lottery report lists the new game.
    lobby->runTool(QStringLiteral("host_reportsSlotLottoButton"));
    ASSERT_TRUE(waitFor([&] { return tag() == "SlotLottoReporting_Main: 2|1001"; }));
    auto* report = current<SlotLottoReporting_Main>();
    ASSERT_TRUE(report && waitFor([&] { return report->currentStateVesk() == "loaded"; }));
    // A fatal check, because the entry at index 0 is read next.
    ASSERT_EQ(report->listCollection.size(), 1);
    EXPECT_EQ(report->listCollection[0]->tableName, "Dev Lines");
    report->closeButton();
    ASSERT_TRUE(waitFor([&] { return tag() == "PRLobbyScreen: 2|1001"; }));

    // The new table opens and the hero buys in at a free seat. It was made with
    // a minimum of 50 big blinds and no maximum: listed so, and the host may
    // bring all his 5,000 chips in the room.
    int row = -1;
    const auto& rows = lobby->lobby()->ring.rows();
    // The shown list can differ in order from the lobby's rows, so sourceRowOf translates each
    // shown index. The tap below needs the shown index, and the buy-in limits are read through the
    // translated one.
    for (int i = 0; i < lobby->ringGames()->count(); ++i)
        if (rows.value(lobby->ringGames()->sourceRowOf(i)) && rows[lobby->ringGames()->sourceRowOf(i)]->tableName() == "Dev Night 1/2")
            row = i;
    ASSERT_GE(row, 0);
    // 50 big blinds of 2 make 100.
    EXPECT_DOUBLE_EQ(rows[lobby->ringGames()->sourceRowOf(row)]->minBuyin, 100);
    // Zero stands for no maximum here, not for a limit of nothing; the dialog below has to turn it
    // into the chips the host really has.
    EXPECT_DOUBLE_EQ(rows[lobby->ringGames()->sourceRowOf(row)]->maxBuyin, 0);
    lobby->ringGameTapped(row);
    RingGameTableView* table = nullptr;
    ASSERT_TRUE(waitFor([&] {
        table = current<RingGameTableView>();
        return table && table->tableModel() && table->tableModel()->isTableSyncedYet;
    }));
    const std::shared_ptr<TableModel> model = table->tableModel();
    // The six seats chosen by index 4 in the form have come through the create to the table
    // itself.
    EXPECT_EQ(model->maxTablePlayers, 6);
    ASSERT_TRUE(waitFor([&] { return !table->connectingOverlay()->isVisible(); }));
    int freeSeat = -1;
    ASSERT_NO_FATAL_FAILURE(tapAFreeSeat(table, freeSeat));
    ASSERT_TRUE(waitFor([] { return PopupManager::instance()->count() > 0; }));
    const auto* buyIn = felt::test::logicOf<RingGameAddChipsDialog>(PopupManager::instance()->topPopUp());
    ASSERT_TRUE(buyIn);
    // The lower limit is the table's 100. The upper one, with no maximum set, is the whole 5,000
    // the host has in the room, which would be 0 if the row's figure were passed on unchanged.
    EXPECT_DOUBLE_EQ(buyIn->minAddAmount, 100);
    EXPECT_DOUBLE_EQ(buyIn->maxAddAmount, 5000);
    scene.click(Scene::child(PopupManager::instance()->topPopUp(), "okButton"));
    ASSERT_TRUE(waitFor([&] { return model->heroSeat == freeSeat; }));
    scene.save(QStringLiteral("devserver_16_new_ring_table"));
}

} // namespace

