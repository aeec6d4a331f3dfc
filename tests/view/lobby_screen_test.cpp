/*
 * Drives the lobby screen from both ends: scripted servers on loopback push lists and answer
 * queries, while the tests tap, long-press and read back what is shown. The fixture connects two
 * servers, creates one lobby and fixes the clocks; payload helpers build the rows, and fill()
 * sends a mixed set of them. Traffic is asynchronous, so a test sends, waits for a count or a
 * state, and then asserts. Lobbies, connections, pop-ups and clocks are static state, which
 * TearDown clears so that one test does not leak into the next.
 */
#include "support/LoopbackClient.h"
#include "RoadHelpers.h"
#include "ViewHarness.h"

#include "constants/Move.h"
#include "controllers/Lobby.h"
#include "controllers/LobbyFactory.h"
#include "events/EventListener.h"
#include "events/LobbyEventDispatcher.h"
#include "events/responses/DailyBonusResponse.h"
#include "models/BuddyPlayerPlacementModel.h"
#include "models/DailyBonusModel.h"
#include "models/LobbyRingGameTableModel.h"
#include "models/LocalPlayer.h"
#include "models/TournamentIconKeyModel.h"
#include "network/ServerConnection.h"
#include "network/ServerConnectionManager.h"
#include "support/ScriptedGameServer.h"
#include "view/HomeScreen.h"
#include "view/dialog/LobbyDialog.h"
#include "view/dialog/PlayNowRequestDialog.h"
#include "view/dialog/dailyBonus/DailyBonusDialog.h"
#include "view/helpers/screenManager/ScreenManager.h"
#include "view/lobby/LobbyScreen.h"
#include "view/lobby/mtt/MTTLongPressDialog.h"
#include "view/lobby/mtt/MttStartTicker.h"
#include "view/lobby/ring/RingGameLongPressDialog.h"
#include "view/lobby/sng/SNGLongPressDialog.h"

#include <algorithm>
#include <functional>

#include <QQuickItem>
#include <QTest>

using namespace felt;
using namespace felt::test;

namespace {

// Milliseconds since the epoch. The fixed clocks return this value and start times are written
// relative to it, so countdown texts can be compared exactly.
const double NOW = 1.75e12;

// Appends one ring-table row in the order the client reads it, so fields must not be reordered.
// Amounts scale with blind1: 5 gives blinds 5 and 10, then 200 and 1000. A fast row differs in
// three places: its game type is 4, the amount of 200 blinds becomes 0, and the closing boolean is
// absent. The builder is returned so that calls can be chained.
PayloadBuilder& ringRow(PayloadBuilder& b, qint32 tableID, const QString& name, int currency, double blind1,
    int seated, bool fast = false, const QString& server = QString())
{
    b.i32(1).i32(-1).i32(fast ? 4 : 1).i32(tableID).i32(currency).str(name).i32(9);
    b.money(blind1).money(blind1 * 2).f64(5).money(3).money(blind1 * 40).money(fast ? 0 : blind1 * 200).i32(15).i32(30).boolean(true);
    b.str(server).i32(60).i32(35).money(blind1 * 12).i32(seated).money(currency == 1 ? 0.5 : 0).money(0).money(0);
    // A fast row ends one field earlier; writing the boolean there would shift each row after it.
    if (!fast)
        b.boolean(false);
    return b;
}

// Appends one tournament or sit-and-go row; the enrolled number is written twice, and start is in
// milliseconds, with 0 for the sit-and-goes of fill().
PayloadBuilder& tourneyRow(PayloadBuilder& b, qint32 id, qint32 type, qint32 gameTypeID, qint32 state,
    const QString& name, qint32 enrolled, double start, quint32 color, const QList<qint32>& icons = {})
{
    b.i32(type).i32(id).i32(1).i32(-1).i32(gameTypeID).i32(state).str(name).i32(enrolled).i32(enrolled).i32(9).i32(9);
    // The icon ids follow their own count, so { 3, 3, 5 } is written as 3, 3, 3, 5 and no icons as
    // a single 0.
    b.i32(0).f64(start).i32(qint32(icons.size()));
    for (qint32 i : icons)
        b.i32(i);
    b.i32(qint32(color)).money(0);
    return b.boolean(false);
}

// Records the events the root container would act on.
struct RootStandIn : EventListener {
    // In order of arrival, so last() is the table opened most recently and size() counts the taps
    // that got through.
    QList<std::shared_ptr<LobbyRingGameTableModel>> observed;
    RootStandIn()
    {
        bindTyped<std::shared_ptr<LobbyRingGameTableModel>>(LobbyEventDispatcher::LOBBY_VIEW_RING_GAME_TABLE_AS_OBSERVER,
            [this](const std::shared_ptr<LobbyRingGameTableModel>& r) { observed.append(r); });
        LobbyEventDispatcher::addListener(this);
    }
    // The dispatcher is static and outlives this object, which must leave it before it is
    // destroyed.
    ~RootStandIn() override { LobbyEventDispatcher::removeListener(this); }
};

// Finds the visible delegate that stands for a list index, by its rowIndex property, because the
// order of a list's child items need not be the order of its rows. The result is null while no
// such delegate has been made, so a test that depends on fresh rows waits for it. After a push the
// item at an index may show another table.
QQuickItem* rowOf(QQuickItem* group, int index)
{
    auto* list = group->property("list").value<QQuickItem*>();
    if (!list)
        return nullptr;
    QQuickItem* content = list->property("contentItem").value<QQuickItem*>();
    for (QQuickItem* c : content->childItems())
        if (c->property("rowIndex").toInt() == index && c->isVisible())
            return c;
    return nullptr;
}

class LobbyScreenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The clocks are fixed before any screen exists, so the first text drawn already counts
        // from NOW.
        MttStartTicker::setClock([] { return qint64(NOW); });
        DateTimeCounterWidget::setClock([] { return qint64(NOW); });
        LobbyFactory::clearAll();
        LobbyFactory::installNetworkHooks();
        // A fatal assertion here leaves SetUp at once and skips the test body, yet TearDown still
        // runs; sm is then still null, which is why TearDown checks it.
        for (int i = 0; i < 2; ++i) {
            ASSERT_TRUE(servers[i].listen());
            connections[i] = connectGreeted(servers[i], 40 + i);
            ASSERT_TRUE(connections[i]);
        }
        LobbyFactory::createNewLobby(1, -1);
        LobbyTournamentFactory::setTournamentIconKeys({});
        ScreenManager::destroyInstance();
        sm = ScreenManager::create(scene.stage, HomeScreen::screenConfig());
    }
    void TearDown() override
    {
        // Pop-ups and screens go first, while the connections and lobbies they use still exist.
        PopupManager::instance()->removeAllPopUps();
        if (sm)
            sm->clearEverything();
        ScreenManager::destroyInstance();
        ServerConnectionManager::reset();
        LobbyFactory::clearAll();
        // An empty function takes the fixed time out again; the clocks are static and would
        // otherwise carry NOW into later tests.
        MttStartTicker::setClock({});
        DateTimeCounterWidget::setClock({});
    }
    // Lets the event loop run for the whole time. It suits checks that nothing happens, where
    // there is no condition to wait for.
    void settleFor(int ms)
    {
        QTest::qWait(ms);
        scene.settle();
    }
    template <class F>
    bool waitFor(F&& f) { return scene.waitFor(f); }
    void longPress(QQuickItem* item) { scene.longPress(item); }
    // Sends and returns without waiting for delivery. The two connections are independent, so
    // nothing may be assumed about which server's rows arrive first.
    void fill()
    {
        // Ring tables from both servers, fast-fold pools, sit-and-goes, tournaments and lottery games.
        PayloadBuilder a(Move::s_pushRingGameTableList);
        a.i32(1).i32(-1).i32(3);
        ringRow(a, 101, "Amsterdam", 0, 1, 6, false, servers[0].addressKey());
        ringRow(a, 102, "Berlin Gold", 1, 5, 9, false, servers[0].addressKey());
        ringRow(a, 103, "Copenhagen", 0, 1000, 2, false, servers[0].addressKey());
        servers[0].sendPayload(0, a.compressedPayload());
        PayloadBuilder b(Move::s_pushRingGameTableList);
        b.i32(1).i32(-1).i32(3);
        ringRow(b, 201, "Dublin Rubies", 4, 2, 4, false, servers[1].addressKey());
        ringRow(b, 202, "Edinburgh", 0, 25, 7, false, servers[1].addressKey());
        ringRow(b, 203, "Florence Emerald", 3, 50, 1, false, servers[1].addressKey());
        servers[1].sendPayload(0, b.compressedPayload());
        PayloadBuilder f(Move::s_pushFastPokerRingGameList);
        f.i32(1).i32(-1).i32(2);
        ringRow(f, 7, "Fast NLH 1/2", 0, 1, 48, true, servers[0].addressKey());
        ringRow(f, 8, "Fast NLH 10/20", 0, 10, 23, true, servers[0].addressKey());
        servers[0].sendPayload(0, f.compressedPayload());
        PayloadBuilder s(Move::s_pushT_List);
        // One message type carries both kinds of list: the boolean is true here for sit-and-goes
        // and false below for tournaments.
        s.i32(1).i32(-1).boolean(true).i32(3);
        tourneyRow(s, 301, 1, 13, 0, "Turbo Sit & Go", 4, 0, 0xFFFFFF, { 3, 3, 5 });
        tourneyRow(s, 302, 1, 13, 0, "Heads-up Duel", 1, 0, 0x7FD3FF);
        // State 3 counts as running, so this row arrives but stays hidden under the default
        // "Registering" filter: three are sent and two are shown.
        tourneyRow(s, 303, 1, 13, 3, "Running Nine", 9, 0, 0xFFFFFF);
        servers[1].sendPayload(0, s.compressedPayload());
        PayloadBuilder m(Move::s_pushT_List);
        m.i32(1).i32(-1).boolean(false).i32(3);
        // Pushed out of start order: 403 starts in 30 seconds, 401 in 45.5 minutes and 402 in 26
        // hours, so by start time 403 is row 0 and 401 is row 1.
        tourneyRow(m, 401, 7, 19, 0, "Evening Freezeout", 57, NOW + 45.5 * 60'000, 0xFFC400);
        tourneyRow(m, 402, 12, 19, 0, "Sunday Million", 812, NOW + 26 * 3'600'000.0, 0xFFFFFF, { 5 });
        tourneyRow(m, 403, 7, 23, 0, "PLO Bounty", 12, NOW + 30'000, 0x2EB463);
        servers[0].sendPayload(0, m.compressedPayload());
        const auto game = [](PayloadBuilder& p, qint32 table, const QString& name, double maxBet) -> PayloadBuilder& {
            return p.i32(table).i32(1).i32(-1).str(name).f64(0).boolean(false).i32(0).i32(0).boolean(true).money(1).money(maxBet).str("TIER1");
        };
        PayloadBuilder l(Move::s_pushGames_SlotLottoGames);
        l.i32(1).i32(-1).i32(2);
        game(l, 501, "Lucky Fives", 50);
        game(l, 502, "Five Line Classic", 5);
        servers[0].sendPayload(0, l.compressedPayload());
    }

    Scene scene { PHONE_PORTRAIT };
    ScriptedGameServer servers[2];
    ServerConnection* connections[2] = {};
    ScreenManager* sm = nullptr;
};

} // namespace

TEST_F(LobbyScreenTest, FillsFromTwoServersSwitchesTabsAndOpensDetailsAndTables)
{
    RootStandIn root;
    // Icons of the legend: http to loopback is allowed for the test servers.
    auto icon = [](qint32 id) {
        auto k = std::make_shared<TournamentIconKeyModel>();
        k->id = id;
        k->iconURL = QStringLiteral("http://127.0.0.1:1/icon%1.png").arg(id);
        return k;
    };
    LobbyTournamentFactory::setTournamentIconKeys({ icon(3), icon(5) });

    sm->open(LobbyScreen::screenConfig());
    QQuickItem* screen = sm->currentScreen();
    ASSERT_NE(screen, nullptr);
    auto* logic = qobject_cast<LobbyScreen*>(ScreenManager::logicOf(screen));
    ASSERT_NE(logic, nullptr);
    ASSERT_TRUE(waitFor([&] { return logic->isCreated(); }));
    // Logged out: no Main tab, Tables shown; the time query goes out, no mini statistics.
    EXPECT_EQ(logic->currentStateVesk(), "ringGamesGroup");
    EXPECT_EQ(logic->tabs().size(), 6);
    ASSERT_TRUE(servers[0].waitForMessage(Move::c_time));
    EXPECT_TRUE(servers[0].messages(Move::c_miniStats).isEmpty());
    servers[0].sendPayload(0, PayloadBuilder(Move::s_time).f64(NOW).payload());

    fill();
    // The second server's pushes may come later: wait for every list asserted.
    ASSERT_TRUE(waitFor([&] {
        // Six is three tables from each server, so the count also shows that the second push did
        // not replace the first.
        return logic->tablesNum() == 6 && logic->slotLottoGamesNum() == 2 && logic->mttsNum() == 3
            && logic->sngsNum() == 2; // the running one is filtered out by "Registering"
    }));
    EXPECT_EQ(logic->tablesName(), "All tables");
    EXPECT_FALSE(logic->serverTimeWidget()->text().isEmpty());
    // Each row keeps the server that sent it.
    EXPECT_EQ(logic->lobby()->ring.getTable(202)->IP_Port, servers[1].addressKey());
    EXPECT_EQ(logic->lobby()->ring.getTable(101)->IP_Port, servers[0].addressKey());
    scene.save("lobby_tables");

    // A filter changes the caption and the count.
    logic->setPickerIndex(LobbyScreen::RingPicker, 1);
    // Index 1 is game type 1, the type ringRow writes for each table here, so all six still pass;
    // index 2 matches none.
    EXPECT_EQ(logic->tablesName(), "No Limit Holdem tables");
    EXPECT_EQ(logic->tablesNum(), 6);
    logic->setPickerIndex(LobbyScreen::RingPicker, 2);
    EXPECT_EQ(logic->tablesNum(), 0);
    // Back to no filter: the later checks compare row positions with ring.getTables(), which holds
    // unfiltered rows.
    logic->setPickerIndex(LobbyScreen::RingPicker, 0);

    // A repeated push of a listed id replaces the row in place.
    PayloadBuilder again(Move::s_pushRingGameTableAddition);
    // An addition carries a bare row, with no count in front. Id 202 is already listed, so the
    // total must stay 6 instead of becoming 7.
    servers[1].sendPayload(0, ringRow(again, 202, "Edinburgh Deluxe", 0, 25, 8, false, servers[1].addressKey()).compressedPayload());
    ASSERT_TRUE(waitFor([&] { return logic->lobby()->ring.getTable(202)->tableName() == "Edinburgh Deluxe"; }));
    EXPECT_EQ(logic->tablesNum(), 6);

    // Tabs.
    const QStringList tabs = { "Fast", "SNGs", "MTTs", "Lottery", "More..." };
    const QStringList groups = { "fastPokerGamesGroup", "sngsGroup", "mttsGroup", "slotLottoGamesGroup", "moreMiscGroup" };
    for (int i = 0; i < tabs.size(); ++i) {
        QQuickItem* tab = visibleIn(screen, "tab_" + tabs[i]);
        ASSERT_NE(tab, nullptr) << tabs[i].toStdString();
        scene.click(tab);
        EXPECT_EQ(logic->currentStateVesk(), groups[i]);
        EXPECT_EQ(logic->savedLabel(), tabs[i]);
        scene.save("lobby_" + groups[i]);
    }

    // MTT rows: the start within the hour shows the clock and the minutes.
    scene.click(visibleIn(screen, "tab_MTTs"));
    QQuickItem* mtts = visibleIn(screen, "mttsGroup");
    ASSERT_NE(mtts, nullptr);
    QQuickItem* firstMtt = rowOf(mtts, 0);
    ASSERT_NE(firstMtt, nullptr);
    auto* ticker = firstMtt->property("starts").value<MttStartTicker*>();
    ASSERT_NE(ticker, nullptr);
    EXPECT_TRUE(ticker->clockShown());
    // Row 0 is tournament 403, which starts 30 seconds after NOW; less than a minute reads "Now".
    EXPECT_EQ(ticker->text(), "Now");

    // Long press on a tournament row: its detail dialog, and no selection.
    longPress(rowOf(mtts, 1));
    QQuickItem* mttDialog = PopupManager::instance()->topPopUp();
    ASSERT_NE(mttDialog, nullptr);
    auto* mttLogic = mttDialog->property("logic").value<MTTLongPressDialog*>();
    ASSERT_NE(mttLogic, nullptr);
    EXPECT_EQ(mttLogic->tournamentID(), 401);
    EXPECT_TRUE(mttLogic->registerVisible());
    ASSERT_TRUE(servers[0].waitForMessage(Move::c_t_lobby_viewMTTGridBuddy));
    PayloadBuilder summary(Move::s_t_lobby_viewMTTGridBuddy);
    summary.i32(7).i32(401).i32(1).i32(-1).i32(19).i32(0).f64(NOW + 45.5 * 60'000).f64(0).i32(57).i32(61)
        .str("Evening Freezeout").str("");
    servers[0].sendPayload(0, summary.compressedPayload());
    ASSERT_TRUE(waitFor([&] { return mttLogic->currentStateVesk() == "loaded"; }));
    EXPECT_FALSE(mttLogic->isVisible_runningWidget);
    // 45.5 minutes after NOW is 2,730,000 ms, that is 45 minutes and 30 seconds; the leading space
    // belongs to the expected text.
    EXPECT_EQ(mttLogic->tournamentStartsWidget()->text(), " 45 mins 30 secs");
    scene.save("lobby_mtt_dialog");
    mttLogic->close();
    ASSERT_TRUE(waitFor([&] { return servers[0].messages(Move::c_t_lobby_closeMTTGridBuddy).size() == 1; }));
    EXPECT_EQ(PopupManager::instance()->count(), 0);

    // Sit-and-go detail: the entrant list from the server, then an enrolment push.
    scene.click(visibleIn(screen, "tab_SNGs"));
    QQuickItem* sngs = visibleIn(screen, "sngsGroup");
    longPress(rowOf(sngs, 0));
    QQuickItem* sngDialog = PopupManager::instance()->topPopUp();
    ASSERT_NE(sngDialog, nullptr);
    auto* sngLogic = sngDialog->property("logic").value<SNGLongPressDialog*>();
    ASSERT_NE(sngLogic, nullptr);
    EXPECT_EQ(sngLogic->tournamentID(), 301);
    // The query goes to the first server although the sit-and-go list came from the second.
    ASSERT_TRUE(servers[0].waitForMessage(Move::c_t_lobby_viewSitnGoGridBuddy));
    PayloadBuilder buddies(Move::s_t_lobby_viewSitnGoGridBuddy);
    buddies.i32(301).i32(1).i32(-1).i32(13).i32(3);
    buddies.i32(1).i32(11).str("RiverRat").i32(0).i32(0).f64(1500).boolean(true);
    buddies.i32(2).i32(12).str("AceQueen").i32(0).i32(0).f64(2250).boolean(true);
    buddies.i32(3).i32(13).str("Nitwit").i32(0).i32(3).f64(0).boolean(false);
    servers[0].sendPayload(0, buddies.compressedPayload());
    ASSERT_TRUE(waitFor([&] { return sngLogic->currentStateVesk() == "loaded"; }));
    EXPECT_EQ(sngLogic->playersNum(), 3);
    ASSERT_EQ(sngLogic->players().size(), 3);
    EXPECT_EQ(sngLogic->players()[2]->placementString(), "3rd");
    // A players push brings six entrants: the count beside the list is the list's.
    PayloadBuilder pushed(Move::s_pushT_players);
    pushed.i32(301).i32(1).i32(-1).i32(13).i32(6);
    for (int i = 1; i <= 6; ++i)
        pushed.i32(i).i32(10 + i).str(QStringLiteral("Entrant_%1").arg(i)).i32(0).i32(0).f64(1500).boolean(true);
    servers[0].sendPayload(0, pushed.compressedPayload());
    // Searches the item tree for an exact text. Hidden items end the search with their whole
    // subtree, so a match is a text actually on show. It is a std::function because a lambda
    // declared with auto cannot call itself by name.
    const std::function<bool(QQuickItem*, const QString&)> shows = [&](QQuickItem* in, const QString& text) {
        if (!in || !in->isVisible())
            return false;
        if (in->property("text").toString() == text)
            return true;
        const QList<QQuickItem*> children = in->childItems();
        return std::any_of(children.begin(), children.end(), [&](QQuickItem* c) { return shows(c, text); });
    };
    // The model is awaited first and the drawn text after it, so a failure tells a lost push from
    // a count that was not redrawn.
    ASSERT_TRUE(waitFor([&] { return sngLogic->players().size() == 6; }));
    EXPECT_TRUE(waitFor([&] { return shows(sngDialog, Loc("Players") + QStringLiteral(": 6")); }))
        << "the count beside six entrants";
    scene.save("lobby_sng_dialog");
    sngLogic->close();
    EXPECT_EQ(PopupManager::instance()->count(), 0);

    // Ring tab: long press opens the table detail; a tap opens the table as observer.
    scene.click(visibleIn(screen, "tab_Tables"));
    QQuickItem* ring = visibleIn(screen, "ringGamesGroup");
    ASSERT_NE(ring, nullptr);
    QQuickItem* third = rowOf(ring, 2);
    ASSERT_NE(third, nullptr);
    const int observedBefore = int(root.observed.size());
    longPress(third);
    EXPECT_EQ(int(root.observed.size()), observedBefore); // a long press is not a tap
    auto* list = ring->property("list").value<QQuickItem*>();
    EXPECT_EQ(list->property("currentIndex").toInt(), -1);
    QQuickItem* ringDialog = PopupManager::instance()->topPopUp();
    ASSERT_NE(ringDialog, nullptr);
    auto* ringLogic = ringDialog->property("logic").value<RingGameLongPressDialog*>();
    ASSERT_NE(ringLogic, nullptr);
    // Taken from the dialog, not written as a constant, so the replies match whichever table is
    // sorted third.
    const qint32 tableID = ringLogic->tableID();
    ASSERT_TRUE(servers[0].waitForMessage(Move::c_ringGame_longPress));
    PayloadBuilder stats(Move::s_ringGame_longPress);
    // Amounts are sent raw and formatted for the dialog: 2500 becomes "2,500" and 1234.5 becomes
    // "max 1,234.50". The closing 2 is the number of seated players that follow.
    stats.i32(1).i32(tableID).money(2500).i32(38).f64(72).f64(15).f64(30).f64(5).money(1234.5).money(0).i32(0).i32(2);
    stats.i32(0).str("RiverRat").str("").money(1250);
    stats.i32(3).str("LuckyLuke").str("").money(12.5);
    stats.boolean(false);
    servers[0].sendPayload(0, stats.compressedPayload());
    ASSERT_TRUE(waitFor([&] { return ringLogic->currentStateVesk() == "loaded"; }));
    EXPECT_EQ(ringLogic->averagePot, "2,500");
    EXPECT_EQ(ringLogic->rakeCap, "max 1,234.50");
    EXPECT_EQ(ringLogic->currencyForBBJ, "No");
    EXPECT_EQ(ringLogic->playersSeated, 2);
    scene.save("lobby_ring_dialog");
    ringLogic->close();

    // A detail the decoder refuses (cut short after the average pot) ends the
    // dialog's wait: the service-error alert alone, the dialog gone.
    longPress(third);
    QQuickItem* waiting = PopupManager::instance()->topPopUp();
    ASSERT_NE(waiting, nullptr);
    ASSERT_EQ(waiting->property("logic").value<RingGameLongPressDialog*>()->currentStateVesk(), "loading");
    ASSERT_TRUE(servers[0].waitForMessage(Move::c_ringGame_longPress));
    servers[0].sendPayload(0, PayloadBuilder(Move::s_ringGame_longPress).i32(1).i32(tableID).money(2500).compressedPayload());
    ASSERT_TRUE(waitFor([] { return topAlert() != nullptr; }));
    EXPECT_EQ(alerts(), QStringList { Loc("Error") + ": " + Loc("WebServiceErrorMessage") });
    // The alert is a pop-up too, so 1 is the alert by itself; 2 would mean the dialog is still
    // waiting.
    EXPECT_EQ(PopupManager::instance()->count(), 1) << "the waiting dialog closed";
    PopupManager::instance()->removeAllPopUps();

    scene.click(rowOf(ring, 0));
    ASSERT_EQ(int(root.observed.size()), observedBefore + 1);
    EXPECT_EQ(root.observed.last()->tableID, logic->lobby()->ring.getTables()[0]->tableID);
    EXPECT_FALSE(root.observed.last()->IP_Port.isEmpty());
    // The chevron at the row's right edge is part of the row: a tap on it opens the row.
    QQuickItem* second = rowOf(ring, 1);
    ASSERT_NE(second, nullptr);
    scene.clickAt(second->mapToScene(QPointF(second->width() - 8, second->height() / 2)).toPoint());
    ASSERT_EQ(int(root.observed.size()), observedBefore + 2);
    EXPECT_EQ(root.observed.last()->tableID, logic->lobby()->ring.getTables()[1]->tableID);

    // Pop-ups of the lobby.
    LobbyDialog::pop("You have been registered for the Sunday Million. Good luck at the tables!");
    scene.save("lobby_server_message");
    PopupManager::instance()->removeAllPopUps();
    auto bonus = std::make_shared<DailyBonusResponse>();
    bonus->model = std::make_shared<DailyBonusModel>();
    bonus->model->chips = 1500;
    bonus->model->gold = 2.5;
    bonus->model->rubies = 3;
    QQuickItem* bonusDialog = DailyBonusDialog::pop(bonus);
    ASSERT_NE(bonusDialog, nullptr);
    // Chips, gold and rubies make three rewards, which the height rule maps to 150.
    EXPECT_EQ(bonusDialog->property("logic").value<DailyBonusDialog*>()->rewardHeight(), 150);
    scene.save("lobby_daily_bonus");
    PopupManager::instance()->removeAllPopUps();
}

TEST_F(LobbyScreenTest, MainTabWithMiniStatisticsAndPlayNow)
{
    // Logged in on the first server.
    LocalPlayer::isLoggedIn = true;
    // Both flags, the player's and the connection's, are set before the screen opens, because its
    // first tab and the statistics query depend on being logged in.
    connections[0]->isLoggedIn = true;
    sm->open(LobbyScreen::screenConfig(true));
    auto* logic = qobject_cast<LobbyScreen*>(ScreenManager::logicOf(sm->currentScreen()));
    ASSERT_NE(logic, nullptr);
    ASSERT_TRUE(waitFor([&] { return logic->isCreated(); }));
    EXPECT_EQ(logic->currentStateVesk(), "mainGroup");
    ASSERT_TRUE(servers[0].waitForMessage(Move::c_miniStats));
    servers[0].sendPayload(0, PayloadBuilder(Move::s_miniStats).money(1234567.5).money(250).str("LuckyRiver").str("")
            .money(42).money(7.25).payload());
    ASSERT_TRUE(waitFor([&] { return logic->isMiniStatsLoaded(); }));
    EXPECT_EQ(logic->tabs().size(), 7);
    EXPECT_EQ(logic->selectedTabIndex(), 0); // Main, first and selected
    EXPECT_EQ(logic->nickname(), "LuckyRiver");
    scene.save("lobby_main");

    // Play now: a reply for another request leaves the pop-up; its own failure closes it with an alert.
    PlayNowRequestDialog::setClock([] { return qint64(0x1'8000'0001LL); });
    // The request id comes from the clock set just before, so that order matters: 0x180000001 is
    // cut to 32 bits, giving 0x80000001, a negative id that the matching reply must repeat.
    QQuickItem* playNow = PlayNowRequestDialog::pop();
    ASSERT_NE(playNow, nullptr);
    ASSERT_TRUE(servers[0].waitForMessage(Move::c_playNowRequest));
    scene.save("lobby_play_now");
    servers[0].sendPayload(0, PayloadBuilder(Move::s_playNowReply).i32(5).i32(0).payload());
    // Nothing should change, so there is no condition to wait for; the unrelated reply gets 100 ms
    // to take effect.
    settleFor(100);
    EXPECT_TRUE(PopupManager::instance()->isPopUp(playNow));
    servers[0].sendPayload(0, PayloadBuilder(Move::s_playNowReply).i32(qint32(0x80000001u)).i32(0).payload());
    ASSERT_TRUE(waitFor([&] { return !PopupManager::instance()->isPopUp(playNow); }));
    EXPECT_EQ(PopupManager::instance()->count(), 1); // the "no tables" alert
    PopupManager::instance()->removeAllPopUps();
    PlayNowRequestDialog::setClock({});
    // Static flag: left set, a later test in the same process would open its screen as logged in.
    LocalPlayer::isLoggedIn = false;
}

// A push of many tables between the listed ones changes the rows on show where they
// stand: the selection stays with the table tapped, and a finger put down on a row
// that became another table before it lifts neither opens nor asks for anything.
TEST_F(LobbyScreenTest, SelectionAndTouchStayWithTheirTableThroughALargePush)
{
    RootStandIn root;
    sm->open(LobbyScreen::screenConfig());
    QQuickItem* screen = sm->currentScreen();
    auto* logic = qobject_cast<LobbyScreen*>(ScreenManager::logicOf(screen));
    ASSERT_NE(logic, nullptr);
    ASSERT_TRUE(waitFor([&] { return logic->isCreated(); }));
    // Sends 100 tables whose ids and stakes both rise by one per row: push(0, 1000, 1) gives table
    // 1000 at stakes 1 up to table 1099 at 100.
    const auto push = [&](int s, qint32 firstID, double firstBlind) {
        PayloadBuilder p(Move::s_pushRingGameTableList);
        p.i32(1).i32(-1).i32(100);
        for (int i = 0; i < 100; ++i)
            ringRow(p, firstID + i, QStringLiteral("Table %1").arg(firstID + i), 0, firstBlind + i, 3, false,
                servers[s].addressKey());
        servers[s].sendPayload(0, p.compressedPayload());
    };
    // Stakes 1, 2, 3, … from the first server.
    push(0, 1000, 1);
    ASSERT_TRUE(waitFor([&] { return logic->tablesNum() == 100; }));
    QQuickItem* ring = visibleIn(screen, "ringGamesGroup");
    ASSERT_NE(ring, nullptr);
    // The count can reach 100 before the rows are drawn, so the delegate is awaited separately.
    ASSERT_TRUE(waitFor([&] { return rowOf(ring, 1) != nullptr; }));
    scene.click(rowOf(ring, 0));
    ASSERT_EQ(root.observed.size(), 1);
    EXPECT_EQ(root.observed.last()->tableID, 1000);
    EXPECT_TRUE(rowOf(ring, 0)->property("isSelected").toBool());

    // A finger on the row of stakes 2 (table 1001); stakes 0.5, 1.5, … from the second
    // server come in between every two rows before it lifts.
    QQuickItem* second = rowOf(ring, 1);
    ASSERT_EQ(second->property("tableID").toInt(), 1001);
    // Fixed before the push: the release must land on the same point even though another table is
    // shown there by then.
    const QPoint at = scene.center(second);
    // Press and release are sent apart, in place of scene.click, so that the push arrives while
    // the finger is down.
    QTest::mousePress(scene.window, Qt::LeftButton, {}, at);
    push(1, 2000, 0.5);
    // The order becomes 0.5 (2000), 1 (1000), 1.5 (2001), 2 (1001): place 1, pressed as table
    // 1001, now holds table 1000.
    ASSERT_TRUE(waitFor([&] { return logic->tablesNum() == 200; }));
    scene.settle();
    // The place shows stakes 1 now: table 1000, and above it table 2000.
    ASSERT_TRUE(waitFor([&] { return rowOf(ring, 1) && rowOf(ring, 1)->property("tableID").toInt() == 1000; }));
    QTest::mouseRelease(scene.window, Qt::LeftButton, {}, at);
    scene.settle();
    // Still the one tap from the start: the release opened neither the table pressed nor the one
    // now under the finger.
    EXPECT_EQ(root.observed.size(), 1);
    EXPECT_EQ(PopupManager::instance()->count(), 0);

    EXPECT_EQ(rowOf(ring, 0)->property("tableID").toInt(), 2000);
    // The selected table 1000 moved from row 0 to row 1; a selection kept by index would mark
    // table 2000 instead.
    EXPECT_FALSE(rowOf(ring, 0)->property("isSelected").toBool());
    EXPECT_TRUE(rowOf(ring, 1)->property("isSelected").toBool());
    EXPECT_FALSE(rowOf(ring, 2)->property("isSelected").toBool());
    scene.save("lobby_selection_after_large_push");
}
