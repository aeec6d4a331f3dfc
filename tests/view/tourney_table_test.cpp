// The tournament table screen over loopback: the header name from the lobby
// row, the lobby and information buttons, the notices the server shows and
// hides, the timed-out I'm back, leaving and the hero-card check; and the
// notices' and the information dialog's countdowns on the manual frame clock.
#include "view/TableRoadFixture.h"
#include "support/TournamentViewEvents.h"

#include "Loc.h"
#include "constants/BreakState.h"
#include "constants/LevelState.h"
#include "controllers/Lobby.h"
#include "controllers/LobbyFactory.h"
#include "events/EventBundles.h"
#include "events/LobbyEventDispatcher.h"
#include "events/responses/T_ViewTableAsObserverResponse.h"
#include "events/responses/T_ViewTournamentViewResponse.h"
#include "models/LobbyTourneyGridRowModel.h"
#include "models/SeatModel.h"
#include "models/TableClock.h"
#include "models/TableModel.h"
#include "network/ServerConnectionManager.h"
#include "sound/SoundManager.h"
#include "util/LocalizationHelper.h"
#include "util/Utils.h"
#include "view/HomeScreen.h"
#include "view/dialog/tournament/TourneyTableInfoDialog.h"
#include "view/helpers/PopupManager.h"
#include "view/helpers/screenManager/ScreenManager.h"
#include "view/table/PokerTableContainer.h"
#include "view/table/RootTableRouting.h"
#include "view/table/ScreenManagerTableHost.h"
#include "view/table/SitnGoTourneyTableView.h"
#include "view/table/TournamentBreakingMessage.h"
#include "view/table/TournamentPleaseWaitToStartMessage.h"
#include "view/table/ads/AdWidget.h"
#include "view/table/cards/Card.h"

#include <QQuickItem>
#include <QTest>
#include <QtEndian>

using namespace felt;
using namespace felt::test;
using LED = LobbyEventDispatcher;

namespace {

// The expected texts below spell these ids out as literals ("ID : 77", "id=77", the closing ":
// 4"), so a change here has to be carried into those strings as well.
constexpr qint32 TOURNEY_ID = 77;
constexpr qint32 TABLE = 4;

// Advances in one-second steps instead of one jump of N seconds, so a countdown gets a frame for
// each second it has to count down.
void tick(int seconds = 1)
{
    for (int i = 0; i < seconds; ++i)
        FrameClock::instance()->advance(1.0);
}

// A six-seat tournament snapshot, no hand running.
QByteArray snapshot(qint32 game, qint32 eventNumber, const QList<std::pair<qint32, const char*>>& seats,
                    qint32 heroSeat = -1)
{
    SnapshotTable t;
    t.game = game;
    t.tourney = TOURNEY_ID;
    t.tableID = TABLE;
    t.heroSeat = heroSeat;
    return tableSnapshot(eventNumber, t, seatsWith(1500, seats));
}

// A tournament notice message: tournament id first.
PayloadBuilder notice(qint32 id, qint32 game)
{
    PayloadBuilder p(id);
    // Callers append the message's own fields after these three ids, for example .f64(125000) for
    // the start countdown, so the ids have to be written first and in this order.
    p.i32(TOURNEY_ID).i32(game).i32(TABLE);
    return p;
}

// Defaults for the fields a test may want to vary. Entrants equal entries here; a test that wants
// the wording with separate entry counts makes them differ, as with 120 and 135 below.
struct InfoReply {
    qint32 entrants = 120, entries = 120;
    bool breaks = true;
    qint32 breakState = BreakState::BREAKING_IN_X_TIME;
    double nextBreak = 2000, breakLength = 300000;
    bool nextLevel = true;
    qint32 levelState = LevelState::LEVEL_IN_X_TIME;
    double nextLevelIn = 65000;
};

// The fields carry no names on the wire, so the order of the calls is the format. Inserting or
// swapping one shifts every value after it.
QByteArray infoReply(qint32 game, const InfoReply& r)
{
    PayloadBuilder i(Move::s_t_tourneyTableInfoDialog);
    i.i32(game).i32(TOURNEY_ID).str("Sunday Major").i32(1).i32(r.entrants).i32(80).i32(9).i32(r.entries).i32(85);
    i.f64(9000).f64(100).f64(1500);
    i.boolean(r.breaks).f64(r.nextBreak).i32(r.breakState).f64(r.breakLength);
    // Each level is sent as its number and three amounts, and the dialog prints the first of those
    // amounts last: 5, 50, 100, 200 is expected as "5", "100", "200", "50".
    i.i32(r.levelState).i32(5).f64(50).f64(100).f64(200).boolean(r.nextLevel).i32(6).f64(75).f64(150).f64(300)
        .f64(r.nextLevelIn);
    // A count of 2, then two rows of five fields. The second row is 901 with 0 chips, ranked 40 of
    // 95, which the dialog has to label as finished instead of showing a chip amount.
    i.i32(2).i32(900).i32(TABLE).f64(4200).i32(12).i32(95).i32(901).i32(3).f64(0).i32(40).i32(95);
    return i.compressedPayload();
}

class TourneyTable : public TableRoadTest {
protected:
    // Files a row in the lobby list that belongs to the game's structure and hands back the same
    // shared object, so a test can rename it or change its state later and the lobby sees the
    // change.
    std::shared_ptr<LobbyTourneyGridRowModel> addRow(qint32 game, const QString& name, qint32 state = 3)
    {
        auto row = std::make_shared<LobbyTourneyGridRowModel>();
        row->IP_Port = server.addressKey();
        row->roomTypeID = 1;
        row->roomID = -1;
        row->gameTypeID = game;
        row->tournamentID = TOURNEY_ID;
        row->tournamentTypeID = 3;
        row->tournamentState = state;
        row->tournamentName = name;
        // The pair 1 and -1 has to match the row's room type and room id above and the pair
        // openTable sends. Otherwise the table would look for its row in a different lobby.
        auto lobby = LobbyFactory::createNewLobby(1, -1);
        if (GameConstants::isSitnGoStructure(game))
            lobby->sng.add(row);
        else
            lobby->mtt.add(row);
        return row;
    }

    // Opens the table the way the application does, by dispatching the server's observer response,
    // and then takes the logic object of whatever screen is current. The result is null if that
    // screen is not a tournament table, so callers assert it first. Opening the same table twice
    // gives back the same object.
    SitnGoTourneyTableView* openTable(qint32 game = TOURNEY, const QString& name = QStringLiteral("T4"),
                                      const QString& address = {})
    {
        auto r = std::make_shared<T_ViewTableAsObserverResponse>(1, -1, game, TOURNEY_ID, TABLE, name, 6,
            address.isEmpty() ? server.addressKey() : address, GameConstants::isSitnGoStructure(game));
        LED::dispatch_T_VIEW_TABLE_AS_OBSERVER(r);
        settleFor(50);
        return qobject_cast<SitnGoTourneyTableView*>(ScreenManager::logicOf(sm->currentScreen()));
    }
};

// Records the tournament lobby events a tap raises.
struct ViewEvents : TournamentViewEvents {
    // Turns each event into one line of text, so a single string comparison covers the event's
    // name, its focus flag and the row data it carries.
    ViewEvents()
        : TournamentViewEvents([](const QString& e, const T_ViewTournamentViewResponse& r) {
            return QStringLiteral("%1 focus=%2 id=%3 state=%4 name=%5")
                .arg(e)
                .arg(r.isFocusWindow ? "true" : "false")
                .arg(r.tournamentID)
                .arg(r.tournamentState)
                .arg(r.tournamentName);
        })
    {
    }
};

} // namespace

// Each case opens a table with the lobby row in a different place. The name "T4" comes with the
// server's response and stays when no matching row is found.
TEST_F(TourneyTable, HeaderNameIsComposedOnceFromTheLobbyRow)
{
    const QString composed = QStringLiteral("Sunday Major (ID : 77) %1: 4").arg(Loc(QStringLiteral("TableID")));
    // The third case puts a row with the same id 77 into the sit-and-go list while the table is a
    // multi-table one. The expected "T4" shows that the game's structure picks the list, and that
    // a matching id in the other list does not count.
    struct Case {
        const char* what;
        qint32 game;
        bool rowInSng, rowInMtt;
        QString expected;
    } cases[] = {
        { "multi-table row", TOURNEY, false, true, composed },
        { "sit-and-go row", SNG, true, false, composed },
        { "row in the other list", TOURNEY, true, false, QStringLiteral("T4") },
        { "no lobby", TOURNEY, false, false, QStringLiteral("T4") },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Drops the rows of the previous case, which would otherwise still be found under the same
        // tournament id.
        LobbyFactory::clearAll();
        std::shared_ptr<LobbyTourneyGridRowModel> row;
        if (c.rowInSng)
            row = addRow(SNG, QStringLiteral("Sunday Major"));
        if (c.rowInMtt)
            row = addRow(TOURNEY, QStringLiteral("Sunday Major"));
        SitnGoTourneyTableView* logic = openTable(c.game);
        ASSERT_TRUE(logic);
        EXPECT_EQ(logic->getTableName(), c.expected);
        EXPECT_EQ(logic->property("tableName").toString(), c.expected);
        if (row) {
            // Renamed later and reopened: the header stays as composed.
            row->tournamentName = QStringLiteral("Renamed");
            // The reopened table has to be the same object, since a new one would compose its name
            // afresh and the check on the next line would say nothing about the old header.
            EXPECT_EQ(openTable(c.game), logic);
            EXPECT_EQ(logic->getTableName(), c.expected);
        }
        // The screen and its controller both have to go before the next case. As the reopening
        // above shows, an open table is reused, and its header would keep the name composed for
        // this case.
        sm->clearEverything();
        TableControllerFactory::clear();
    }
}

// Clicks the real button once per tournament state and compares the events and popups that result.
// The table is opened before any row exists, so the missing-row alert can be checked first on the
// same screen.
TEST_F(TourneyTable, LobbyButtonOpensTheLobbyOfTheTournamentsState)
{
    SitnGoTourneyTableView* logic = openTable();
    ASSERT_TRUE(logic);
    PopupManager* pm = PopupManager::instance();

    // No row yet: an error alert.
    logic->tourneyLobbyButton();
    ASSERT_EQ(pm->count(), 1);
    EXPECT_EQ(pm->topPopUp()->property("message").toString(), Loc(QStringLiteral("TourneyNotLoaded")));
    EXPECT_EQ(pm->topPopUp()->property("title").toString(), Loc(QStringLiteral("Error")));
    pm->removeAllPopUps();

    auto row = addRow(TOURNEY, QStringLiteral("Sunday Major"));
    const QString tail = QStringLiteral(" id=77 state=%1 name=Sunday Major");
    // States 1, 2 and 3 share the running view, and 6 is the one event that does not ask for
    // focus. State 5 raises an alert without an event; the unknown states 7 and -1 do nothing. The
    // event column holds the start of the line, and tail adds the id, state and name.
    struct Case {
        qint32 state;
        QString event; // empty: no event
        bool alert;
    } cases[] = {
        { 6, "VIEW_TOURNAMENT_ANNOUNCED_VIEW focus=false", false },
        { 0, "VIEW_TOURNAMENT_REGISTERING_VIEW focus=true", false },
        { 1, "VIEW_TOURNAMENT_RUNNING_VIEW focus=true", false },
        { 2, "VIEW_TOURNAMENT_RUNNING_VIEW focus=true", false },
        { 3, "VIEW_TOURNAMENT_RUNNING_VIEW focus=true", false },
        { 4, "VIEW_TOURNAMENT_COMPLETED_VIEW focus=true", false },
        { 5, "", true },
        { 7, "", false },
        { -1, "", false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        // Created inside the loop so that each case starts with an empty record.
        ViewEvents events;
        // Changes the row the lobby already holds, so the button has to read the state at the
        // moment of the tap. A state remembered from the opening of the table would fail from the
        // second case on.
        row->tournamentState = c.state;
        QQuickItem* button = find(QStringLiteral("tourneyLobbyButton"));
        ASSERT_TRUE(button);
        scene.click(button);
        if (c.event.isEmpty())
            EXPECT_TRUE(events.seen.isEmpty()) << events.seen.join(',').toStdString();
        else
            EXPECT_EQ(events.seen.join('|').toStdString(), (c.event + tail.arg(c.state)).toStdString());
        // The count is exact, so an alert left over from the previous case would fail here. That
        // is why the loop ends by removing the popups.
        EXPECT_EQ(pm->count(), c.alert ? 1 : 0);
        if (c.alert) {
            EXPECT_EQ(pm->topPopUp()->property("message").toString(), Loc(QStringLiteral("TournamentCanceled")));
            EXPECT_EQ(pm->topPopUp()->property("title").toString(), Loc(QStringLiteral("Cancel")));
        }
        pm->removeAllPopUps();
    }
    // The table screen stays where it was.
    EXPECT_EQ(ScreenManager::logicOf(sm->currentScreen()), logic);
}

// Follows one request and reply through the real popup: tap, loading state, message on the wire,
// reply, texts, drawn label, close.
TEST_F(TourneyTable, InfoDialogAsksTheTablesServerAndShowsTheReply)
{
    addRow(TOURNEY, QStringLiteral("Sunday Major"));
    SitnGoTourneyTableView* logic = openTable();
    ASSERT_TRUE(logic);
    server.sendPayload(0, snapshot(TOURNEY, 10, { { 1, "bob" }, { 3, "carol" } }));
    ASSERT_TRUE(waitFor([&] { return logic->tableModel()->isTableSyncedYet; }));
    settleFor(10, 0.6);

    QQuickItem* button = find(QStringLiteral("tourneyTableInfoDialogButton"));
    ASSERT_TRUE(button);
    scene.click(button);
    PopupManager* pm = PopupManager::instance();
    ASSERT_EQ(pm->count(), 1);
    QQuickItem* dialogItem = pm->topPopUp();
    // The popup on the stack is the visual item; the object with the texts and the timer hangs on
    // its "logic" property.
    auto* dialog = qobject_cast<TourneyTableInfoDialog*>(dialogItem->property("logic").value<QObject*>());
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->currentStateVesk(), QStringLiteral("loading"));
    ASSERT_TRUE(server.waitForMessage(Move::c_t_tourneyTableInfoDialog));
    const QByteArray q = server.messages(Move::c_t_tourneyTableInfoDialog)[0].payload;
    // Sixteen bytes are four 32-bit integers: the one at index 0, which is not compared, and the
    // three checked here. A table id would make it twenty.
    EXPECT_EQ(std::tuple(intAt(q, 1), intAt(q, 2), intAt(q, 3)), std::tuple(7, TOURNEY, TOURNEY_ID));
    EXPECT_EQ(q.size(), 16); // the table id is not sent

    InfoReply r;
    // With 135 entries against 120 entrants the dialog has to use the "_entries" wording, which
    // names both counts. Equal counts use the shorter text, as the logic test below shows.
    r.entries = 135;
    server.sendPayload(0, infoReply(TOURNEY, r));
    ASSERT_TRUE(waitFor([&] { return dialog->currentStateVesk() == QLatin1String("loaded"); }));
    EXPECT_EQ(dialog->levelString, LocArg(QStringLiteral("levelString"), { "5", "100", "200", "50" }));
    // The full 65000 and 2000 ms are expected, because the dialog shows the times as sent and
    // takes off the first second at the next tick. The start and break notices, by contrast, drop
    // a second at once.
    EXPECT_EQ(dialog->nextLevelString,
              LocArg(QStringLiteral("LevelState.LEVEL_IN_X_TIME"), { Utils::durationInSentence(65000), "150", "300", "75" }));
    EXPECT_EQ(dialog->nextBreakString,
              LocArg(QStringLiteral("BreakState.BREAKING_IN_X_TIME_1"), { Utils::durationInSentence(2000) }));
    EXPECT_EQ(dialog->totalEntrantsString, LocArg(QStringLiteral("totalEntrantsString_entries"), { "120", "135" }));
    EXPECT_EQ(dialog->remainingEntrantsString,
              LocArg(QStringLiteral("remainingEntrantsString_entries"), { "80", "85", "9" }));
    EXPECT_EQ(dialog->stacksString, LocArg(QStringLiteral("stacksString"), { "9,000", "100", "1,500" }));
    ASSERT_EQ(dialog->list.size(), 2);
    const QVariantMap finished = dialog->list[1].toMap();
    EXPECT_EQ(finished.value("entryLabel").toString(), QStringLiteral("901"));
    EXPECT_EQ(finished.value("chipsLabel").toString(), Loc(QStringLiteral("FINISHED")));
    EXPECT_EQ(finished.value("rankingLabel").toString(), LocArg(QStringLiteral("rankingString"), { "40th", "95" }));
    // Lets the view catch up with the logic, so that the label read below holds the new text and
    // can be compared with the dialog's own string.
    scene.settle();
    QQuickItem* nextBreak = findIn(dialogItem, QStringLiteral("nextBreakLabel"));
    ASSERT_TRUE(nextBreak);
    EXPECT_EQ(nextBreak->property("value").toString(), dialog->nextBreakString);
    scene.save("tourney_info_dialog");

    // 460 wide as designed, it fits the phone's stage; its close X, tapped
    // before another reply, takes it down: no listener, no timer, a late reply reaches nothing.
    EXPECT_TRUE(QRectF(0, 0, 360, 640).contains(QRectF(dialogItem->x(), dialogItem->y(), dialogItem->width(), dialogItem->height())));
    // The pointer turns null if the dialog is deleted. The last check therefore accepts either
    // outcome: the object is gone, or it still exists but neither listens nor counts.
    QPointer<TourneyTableInfoDialog> gone(dialog);
    tapCloseOf(dialogItem);
    EXPECT_EQ(pm->count(), 0);
    server.sendPayload(0, infoReply(TOURNEY, r));
    settleFor(50);
    tick();
    EXPECT_TRUE(!gone || (!gone->isListening() && !gone->isTimerRunning()));
}

// Drives the dialog's logic without a window or a server: replies are dispatched as events, and
// the clock is moved by hand.
TEST(TourneyTableInfoDialogLogic, TextsAndCountdownsFollowTheReply)
{
    FrameClock::instance()->setManual(true);
    // Leaves no connection from an earlier test behind, so that setup finds nobody to ask and the
    // dialog stays in its loading state.
    ServerConnectionManager::reset();
    TourneyTableInfoDialog d;
    d.setup(QStringLiteral("127.0.0.1:1"), TOURNEY, TOURNEY_ID, TABLE);
    EXPECT_EQ(d.currentStateVesk(), QStringLiteral("loading")); // no connection: nothing sent, keeps loading
    EXPECT_TRUE(d.isListening());

    // Builds a fresh response for each call, so a field that fill does not set falls back to its
    // default instead of carrying over from the reply before. The common values go in first, which
    // lets fill override them.
    auto reply = [](auto fill) {
        auto r = std::make_shared<T_TourneyTableInfoDialogResponse>(TOURNEY, TOURNEY_ID);
        r->entrants = r->entries = 120;
        r->remainingEntrants = r->remainingEntries = 80;
        r->remainingTables = 9;
        r->isBreaksInTourney = true;
        r->isNextLevel = true;
        fill(*r);
        LED::dispatchGameSpecific_T_TOURNEY_TABLE_INFO_DIALOG(r);
    };
    const auto dur = [](double ms) { return Utils::durationInSentence(ms); };

    // Break in 2 s: 2 s, 1 s, then the break's length, which stays.
    reply([](auto& r) {
        r.breakState = BreakState::BREAKING_IN_X_TIME;
        r.nextBreakTimeUntil = 2000;
        r.breakingForAmountOfTimeMS = 300000;
        r.levelState = LevelState::WAITING_TOURNEY_START;
    });
    EXPECT_EQ(d.currentStateVesk(), QStringLiteral("loaded"));
    EXPECT_TRUE(d.isTimerRunning());
    EXPECT_EQ(d.totalEntrantsString, LocArg(QStringLiteral("totalEntrantsString"), { "120" }));
    EXPECT_EQ(d.remainingEntrantsString, LocArg(QStringLiteral("remainingEntrantsString"), { "80", "9" }));
    EXPECT_EQ(d.nextLevelString, Loc(QStringLiteral("LevelState.WAITING_TOURNEY_START")));
    // The text before the first tick is the first entry, so three ticks give four entries: 2000
    // ms, 1000 ms, then the break's length twice. The repeated last entry shows that the length is
    // not counted down.
    QStringList breaks{ d.nextBreakString };
    for (int i = 0; i < 3; ++i) {
        tick();
        breaks << d.nextBreakString;
    }
    const QString after = LocArg(QStringLiteral("BreakState.BREAKING_IN_X_TIME_2"), { dur(300000) });
    EXPECT_EQ(breaks, (QStringList{ LocArg(QStringLiteral("BreakState.BREAKING_IN_X_TIME_1"), { dur(2000) }),
                                    LocArg(QStringLiteral("BreakState.BREAKING_IN_X_TIME_1"), { dur(1000) }), after,
                                    after }));
    EXPECT_EQ(d.nextLevelString, Loc(QStringLiteral("LevelState.WAITING_TOURNEY_START"))); // never counted

    // A second reply restarts from its own values on the one timer.
    reply([](auto& r) {
        r.breakState = BreakState::BREAKING_NOW;
        r.breakingForAmountOfTimeMS = 1500;
        r.levelState = LevelState::LEVEL_IN_X_TIME;
        r.nextLevelTimeUntil = 3000;
        r.nextSmallBlind = 12.5;
        r.nextBigBlind = 25;
    });
    EXPECT_EQ(d.nextBreakString, LocArg(QStringLiteral("BreakState.BREAKING_NOW"), { dur(1500) }));
    tick();
    EXPECT_EQ(d.nextBreakString, LocArg(QStringLiteral("BreakState.BREAKING_NOW"), { QString() })); // 500 ms: empty
    EXPECT_EQ(d.nextLevelString, LocArg(QStringLiteral("LevelState.LEVEL_IN_X_TIME"), { dur(2000), "12.5", "25", "0" }));
    // Had the first reply's timer gone on beside a second one, a single tick would have taken off
    // two seconds and left 1000.
    EXPECT_EQ(d.reply.nextLevelTimeUntil, 2000); // one tick, not two

    // After-hands break: its length shown, not counted; no breaks and no next level: "None".
    reply([](auto& r) {
        r.breakState = BreakState::BREAKING_AFTER_HANDS_FINISH;
        r.breakingForAmountOfTimeMS = 60000;
        r.levelState = LevelState::BREAKING_NOW;
    });
    tick(2);
    EXPECT_EQ(d.nextBreakString, LocArg(QStringLiteral("BreakState.BREAKING_AFTER_HANDS_FINISH"), { dur(60000) }));
    EXPECT_EQ(d.nextLevelString, Loc(QStringLiteral("LevelState.BREAKING_NOW")));
    // The two flags win over the states: without breaks or a next level the texts are "None",
    // whatever state the reply carries. The rows are also replaced, so a reply without rows leaves
    // the list empty.
    reply([](auto& r) {
        r.isBreaksInTourney = false;
        r.isNextLevel = false;
    });
    EXPECT_EQ(d.nextBreakString, Loc(QStringLiteral("None")));
    EXPECT_EQ(d.nextLevelString, Loc(QStringLiteral("None")));
    EXPECT_TRUE(d.list.isEmpty());

    // Six left at the final table: one table, said in the singular.
    const QString language = LocalizationHelper::language();
    // The next checks compare whole English sentences, so the language has to be fixed. It is
    // shared by the whole process, which is why the former one is put back afterwards.
    LocalizationHelper::setLanguage(QStringLiteral("English"));
    reply([](auto& r) {
        r.remainingEntrants = r.remainingEntries = 6;
        r.remainingTables = 1;
    });
    EXPECT_EQ(d.remainingEntrantsString, QStringLiteral("6 players left at 1 table"));
    // Here both the totals (120 and 135) and the remaining counts (6 and 7) differ, so players and
    // entries are named separately, with the table still in the singular.
    reply([](auto& r) {
        r.entries = 135;
        r.remainingEntrants = 6;
        r.remainingEntries = 7;
        r.remainingTables = 1;
    });
    EXPECT_EQ(d.remainingEntrantsString, QStringLiteral("6 players and 7 entries left at 1 table"));
    LocalizationHelper::setLanguage(language);

    // A reply of another tournament is not this dialog's.
    auto other = std::make_shared<T_TourneyTableInfoDialogResponse>(TOURNEY, TOURNEY_ID + 1);
    other->level = 99;
    // The event reaches the listeners of this game, so the dialog has to compare the tournament id
    // itself. Id 78 is not its own, and level 99 must not end up in its stored reply.
    LED::dispatchGameSpecific_T_TOURNEY_TABLE_INFO_DIALOG(other);
    EXPECT_NE(d.reply.level, 99);
}

TEST(TournamentNotices, AdWidgetNamesTheSlotAndCountsDownFromTheFullTime)
{
    FrameClock::instance()->setManual(true);
    // The cases sit on both sides of the slot edges. At 29000 ms the 15 second slot still applies,
    // 29500 falls in the gap, and 30000 starts the next slot. The 90 second slot has no upper edge
    // here: a full hour still gets it.
    struct Case {
        double ms;
        const char* slot;
    } adCases[] = { { 14999, "No ad shown." }, { 15000, "15 Second Ad" }, { 29000, "15 Second Ad" },
                  { 29500, "No ad shown." }, { 30000, "30 Second Ad" }, { 44500, "No ad shown." },
                  { 45000, "45 Second Ad" }, { 59000, "45 Second Ad" }, { 60000, "60 Second Ad" },
                  { 89000, "60 Second Ad" }, { 89999, "No ad shown." }, { 90000, "90 Second Ad" },
                  { 3.6e6, "90 Second Ad" } };
    AdWidget ad;
    for (const Case& c : adCases) {
        SCOPED_TRACE(c.ms);
        // The same widget is set up again for each case without being hidden in between, so each
        // call also checks that nothing of the previous slot remains.
        ad.setup(QStringLiteral("Next hand in"), c.ms);
        EXPECT_EQ(ad.adSlotShown, QString::fromLatin1(c.slot));
        EXPECT_EQ(ad.isAd, QLatin1String(c.slot) != AdWidget::NO_AD);
        EXPECT_TRUE(ad.isVisible()); // shown and counting even without a slot
    }

    ad.setup(QStringLiteral("Next hand in"), 3000);
    // The full 3000 ms is shown first, then 2000 and 1000, and the third tick hides the widget.
    // Its text is cleared as well, unlike that of the start countdown below.
    QStringList texts{ ad.message };
    for (int i = 0; i < 3; ++i) {
        tick();
        texts << (ad.isVisible() ? ad.message : QStringLiteral("hidden"));
    }
    EXPECT_EQ(texts, (QStringList{ "Next hand in " + Utils::durationInSentence(3000), "Next hand in " + Utils::durationInSentence(2000),
                                   "Next hand in " + Utils::durationInSentence(1000), "hidden" }));
    EXPECT_FALSE(ad.isTimerRunning());
    EXPECT_TRUE(ad.message.isEmpty());

    // No time left: lead text and an empty duration, gone at the first tick.
    ad.setup(QStringLiteral("L"), 0);
    EXPECT_EQ(ad.message, QStringLiteral("L "));
    EXPECT_TRUE(ad.isVisible());
    tick();
    EXPECT_FALSE(ad.isVisible());
}

TEST(TournamentNotices, CountdownsTickOnceAtOnceAndNeverShowASecondOrLess)
{
    FrameClock::instance()->setManual(true);
    TournamentPleaseWaitToStartMessage start;
    EXPECT_EQ(start.message, QStringLiteral(" "));
    // Setup takes off the first second at once, so 5000 is first shown as 4000. The ticks then
    // give 3000, 2000 and 1000, and the fourth hides the message.
    start.setup(5000);
    QStringList texts{ start.message };
    for (int i = 0; i < 4; ++i) {
        tick();
        texts << (start.isVisible() ? start.message : QStringLiteral("hidden"));
    }
    const auto starts = [](double ms) { return LocArg(QStringLiteral("StartsX"), { Utils::durationInSentence(ms) }); };
    EXPECT_EQ(texts, (QStringList{ starts(4000), starts(3000), starts(2000), starts(1000), "hidden" }));
    EXPECT_EQ(start.message, starts(1000)); // hide keeps the start countdown's text
    EXPECT_FALSE(start.isTimerRunning());

    TournamentBreakingMessage breaking;
    // That immediate first second uses up any time of 1000 ms or less, so these messages neither
    // appear nor start a timer.
    for (double ms : { 1000.0, 400.0, 0.0 }) {
        SCOPED_TRACE(ms);
        start.setup(ms);
        breaking.setup(ms);
        EXPECT_FALSE(start.isVisible());
        EXPECT_FALSE(breaking.isVisible());
        EXPECT_FALSE(start.isTimerRunning());
        EXPECT_FALSE(breaking.isTimerRunning());
    }

    breaking.setup(65000);
    EXPECT_EQ(breaking.message, Utils::durationInSentence(64000));
    // Made invisible by the screen: runs on unseen, stops by itself at zero.
    breaking.setVisible(false);
    tick(62);
    EXPECT_TRUE(breaking.isTimerRunning());
    EXPECT_EQ(breaking.message, Utils::durationInSentence(2000));
    tick(2);
    EXPECT_FALSE(breaking.isTimerRunning());
    EXPECT_TRUE(breaking.message.isEmpty());
    // A new setup while counting restarts from the new time and shows it.
    breaking.setup(10000);
    // The first countdown stands at 6000 after the three ticks (10000, at once 9000, then three
    // seconds less). The expected 3000 therefore comes from the new 4000 and from nothing left of
    // the old time.
    tick(3);
    breaking.setup(4000);
    EXPECT_TRUE(breaking.isVisible());
    EXPECT_EQ(breaking.message, Utils::durationInSentence(3000));
    breaking.hide();
    // Hiding a message that is already hidden has to be harmless, because hide messages and
    // redraws can both take the same notice down.
    breaking.hide();
    EXPECT_FALSE(breaking.isVisible());
}

// The table's clock stands still, so the ad's slot is chosen by the time to the next
// hand that the server sent, however slowly the test runs: a millisecond less than
// 30 s falls in the gap between the 15 s and 30 s slots.
struct StillTableClock {
    // The fixed time is removed again in the destructor, which also runs when a failed ASSERT
    // leaves the test early. Later tests then do not run on a frozen clock.
    StillTableClock() { TableClock::set([] { return 1.8e12; }); }
    ~StillTableClock() { TableClock::set({}); }
    // A copy's destructor would release the clock while the original was still relying on it, so
    // copying is ruled out.
    StillTableClock(const StillTableClock&) = delete;
    StillTableClock& operator=(const StillTableClock&) = delete;
};

// Walks one table through the life of its notices: shown by the server, partly hidden by a resync,
// hidden by a new hand, and hidden by their own messages. The steps depend on each other, since
// each starts from what the last one left visible.
TEST_F(TourneyTable, ServerNoticesShowAndFullRedrawsHideOnlyTheirOwn)
{
    const StillTableClock still;
    SitnGoTourneyTableView* logic = openTable();
    ASSERT_TRUE(logic);
    // Sent before the first snapshot, so the notice has to show while the table is still
    // connecting.
    send(notice(Move::s_t_waitingForStartTourneyMessage_show, TOURNEY).f64(125000));
    ASSERT_TRUE(waitFor([&] { return logic->pleaseWaitForStartMessage()->isVisible(); }));
    QQuickItem* startView = find(QStringLiteral("pleaseWaitForStartMessage"));
    ASSERT_TRUE(startView);
    EXPECT_TRUE(startView->isVisible()); // above the connecting overlay
    scene.save("tourney_table_start_countdown_connecting");

    server.sendPayload(0, snapshot(TOURNEY, 10, { { 1, "bob" }, { 3, "carol" }, { 5, "dave" } }));
    ASSERT_TRUE(waitFor([&] { return logic->tableModel()->isTableSyncedYet; }));
    settleFor(10, 0.6);
    send(notice(Move::s_t_waitingForRebalanceMessage_show, TOURNEY));
    send(notice(Move::s_t_waitingForHandForHandMessage_show, TOURNEY));
    send(notice(Move::s_t_handForHand_show, TOURNEY));
    send(notice(Move::s_t_breaking_show, TOURNEY).f64(300000));
    send(table(Move::s_ads_show, TOURNEY, TOURNEY_ID, TABLE).i32(0).i32(0).f64(30000));
    // The ad message is sent last. Messages on one connection arrive in order, so once the ad is
    // visible the four notices before it have been handled and can be checked without waiting.
    ASSERT_TRUE(waitFor([&] { return logic->adWidget()->isVisible(); }));
    EXPECT_TRUE(logic->isWaitingForRebalanceVisible());
    EXPECT_TRUE(logic->isWaitingForHandForHandVisible());
    EXPECT_TRUE(logic->isHandForHandVisible());
    EXPECT_TRUE(logic->breakingMessage()->isVisible());
    EXPECT_EQ(logic->adWidget()->adSlotShown, QStringLiteral("30 Second Ad"));
    for (const char* name : { "waitingForRebalanceMessage", "waitingForHandForHandMessage", "handForHandMessage",
                              "breakingMessage", "adWidget" })
        EXPECT_TRUE(find(QString::fromLatin1(name)) && find(QString::fromLatin1(name))->isVisible()) << name;
    // Every notice lies wholly on the phone's stage, its lines wrapped to it.
    scene.grab();
    for (const char* name : { "pleaseWaitForStartMessage", "waitingForRebalanceMessage", "waitingForHandForHandMessage",
                              "breakingMessage", "adWidget" }) {
        QQuickItem* n = find(QString::fromLatin1(name));
        if (!n || !n->isVisible())
            continue;
        // An item's position is relative to its parent, so the rectangle is mapped to the scene
        // before it is compared with the window.
        const QRectF r = n->mapRectToScene(QRectF(0, 0, n->width(), n->height()));
        EXPECT_TRUE(QRectF(0, 0, scene.window->width(), scene.window->height()).contains(r))
            << name << " spans " << r.left() << "..." << r.right();
    }
    scene.save("tourney_table_notices");

    // The hand-for-hand marker explains itself.
    scene.click(find(QStringLiteral("handForHandMessage")));
    ASSERT_EQ(PopupManager::instance()->count(), 1);
    EXPECT_EQ(PopupManager::instance()->topPopUp()->property("title").toString(), Loc(QStringLiteral("HandforHandPlay")));
    PopupManager::instance()->removeAllPopUps();

    // A resync: three notices go, the start countdown, the marker and the ad stay.
    tick(5);
    // A redraw restarts the between-hands countdown from the model's clock.
    const double adLeft = logic->adWidget()->timeRemainingMS;
    logic->renderView();
    EXPECT_GT(logic->adWidget()->timeRemainingMS, adLeft);
    // Puts the three notices up again so that the resync below has something to hide, whatever the
    // redraw did to them.
    logic->showBreakingMessage(300000);
    logic->showWaitingForRebalanceMessage();
    logic->showWaitingForHandForHandMessage();
    logic->tableModel()->isTableSyncedYet = false; // as after a return from the background
    server.sendPayload(0, snapshot(TOURNEY, 20, { { 1, "bob" }, { 3, "carol" }, { 5, "dave" } }));
    ASSERT_TRUE(waitFor([&] { return !logic->isWaitingForRebalanceVisible(); }));
    EXPECT_FALSE(logic->isWaitingForHandForHandVisible());
    EXPECT_FALSE(logic->breakingMessage()->isVisible());
    // The resync hides the breaking message without stopping it, the same case as the invisible
    // countdown in the test above.
    EXPECT_TRUE(logic->breakingMessage()->isTimerRunning());
    EXPECT_TRUE(logic->pleaseWaitForStartMessage()->isVisible());
    EXPECT_TRUE(logic->isHandForHandVisible());
    EXPECT_TRUE(logic->adWidget()->isVisible());
    EXPECT_FALSE(logic->tableModel()->ads_isAdsBeingShown); // the sync cleared it; the widget runs on

    // Past the next hand's time, a redraw shows the countdown empty; it goes at the first tick.
    logic->tableModel()->ads_isAdsBeingShown = true;
    logic->tableModel()->ads_timeWhenNextHandBegins = 1;
    logic->renderView();
    EXPECT_TRUE(logic->adWidget()->isVisible());
    EXPECT_EQ(logic->adWidget()->message, Loc(QStringLiteral("NextHandBeginsInX")) + ' ');
    tick();
    EXPECT_FALSE(logic->adWidget()->isVisible());

    // A new hand hides the two waiting notices; hide messages hide the rest.
    logic->showWaitingForRebalanceMessage();
    logic->showWaitingForHandForHandMessage();
    // The event number follows the snapshot's: 20 there, 21 here. The flop in the last test
    // follows its snapshot in the same way, 11 after 10.
    send(numbered(Move::s_startNewHand, 21, TOURNEY, TOURNEY_ID, TABLE));
    ASSERT_TRUE(waitFor([&] { return !logic->isWaitingForRebalanceVisible(); }));
    EXPECT_FALSE(logic->isWaitingForHandForHandVisible());
    send(notice(Move::s_t_handForHand_hide, TOURNEY));
    send(notice(Move::s_t_waitingForStartTourneyMessage_hide, TOURNEY));
    send(table(Move::s_ads_hide, TOURNEY, TOURNEY_ID, TABLE).i32(0).i32(0));
    // The resync had already hidden this message, so it is shown again to give the hide message
    // something to do. That message goes last, and waiting for its effect covers the three hides
    // sent before it.
    logic->showBreakingMessage(5000);
    send(notice(Move::s_t_breaking_hide, TOURNEY));
    ASSERT_TRUE(waitFor([&] { return !logic->breakingMessage()->isVisible(); }));
    EXPECT_FALSE(logic->isHandForHandVisible());
    EXPECT_FALSE(logic->pleaseWaitForStartMessage()->isVisible());
    EXPECT_FALSE(logic->adWidget()->isVisible());
    EXPECT_FALSE(logic->tableModel()->ads_isAdsBeingShown);
}

TEST_F(TourneyTable, TimedOutImBackGoesOnTheFirstConnectionAndSurvivesRedraws)
{
    // The table lives on a second server; the I'm back goes on the first connected one.
    ScriptedGameServer tableServer;
    ASSERT_TRUE(tableServer.listen());
    auto* tableConnection = new ServerConnection(tableServer.addressKey(), "test",
                                                 ServerConnection::LOGIN_TYPE_MOBILE_DEV, "1.0");
    // Added after the fixture's connection, which therefore stays the first one. Two servers are
    // needed to see which of them each message goes to.
    ServerConnectionManager::add(tableConnection);
    tableConnection->connect();
    ASSERT_TRUE(tableServer.waitForConnections(1));
    tableServer.sendPayload(0, PayloadBuilder(Move::s_connected).i32(8).str("s1").str("s2").str("1.0").payload());
    // An accepted socket is not enough: the connection counts as connected after the greeting sent
    // above has been read, so the table is opened after this wait.
    ASSERT_TRUE(QTest::qWaitFor([&] { return tableConnection->isConnected; }, 5000));
    // Hides the fixture's send within this test, so the table's messages come from the second
    // server.
    const auto send = [&](const PayloadBuilder& p) { tableServer.sendPayload(0, p.payload()); };

    SitnGoTourneyTableView* logic = openTable(TOURNEY, QStringLiteral("T4"), tableServer.addressKey());
    ASSERT_TRUE(logic);
    ASSERT_TRUE(tableServer.waitForMessage(Move::c_viewTable));
    tableServer.sendPayload(0, snapshot(TOURNEY, 10, { { 0, "alice" }, { 3, "carol" } }, 0));
    ASSERT_TRUE(waitFor([&] { return logic->tableModel()->heroSeat == 0; }));
    settleFor(10, 0.6);
    // Empty seats never offer joining at a tournament table.
    PokerTableContainer& felt = logic->feltTable();
    // Seats 0 and 3 are taken in the snapshot, which leaves these four of the six empty.
    for (int s : { 1, 2, 4, 5 })
        EXPECT_FALSE(felt.seatAt(s)->property("showJoinButton").toBool()) << s;

    send(table(Move::s_t_timeoutSoFolding_showImBack, TOURNEY, TOURNEY_ID, TABLE).i32(0));
    ASSERT_TRUE(waitFor([&] { return logic->betPanel()->showImBackCallback(); }));
    SeatModel* hero = logic->tableModel()->seatAt(0);
    EXPECT_TRUE(hero->isTourneyTimedOutSoFolding);
    // Now both reasons for a button hold, timed out and sitting out. The timed-out one has to win,
    // and it has to come back after a full redraw.
    hero->isSittingIn = false;
    logic->renderView(); // a resync keeps the callback button, even sitting out
    EXPECT_TRUE(logic->betPanel()->showImBackCallback());
    scene.save("tourney_table_im_back");

    scene.click(find(QStringLiteral("tourneyLobbyButton"))); // no row: an alert, nothing else
    PopupManager::instance()->removeAllPopUps();
    QQuickItem* panelView = Scene::child(ScreenManager::instance()->currentScreen(), "betPanel");
    scene.grab();
    scene.click(Scene::child(panelView, "imBackCallBackButton"));
    ASSERT_TRUE(server.waitForMessage(Move::c_t_timeoutSoFolding_ImBack));
    const QByteArray p = server.messages(Move::c_t_timeoutSoFolding_ImBack)[0].payload;
    // Twenty-four bytes are six 32-bit integers, the five compared below and one before them. The
    // message is read from the fixture's server, although the table belongs to the other one.
    EXPECT_EQ(p.size(), 24);
    EXPECT_EQ(std::tuple(intAt(p, 1), intAt(p, 2), intAt(p, 3), intAt(p, 4), intAt(p, 5)),
              std::tuple(TOURNEY, TOURNEY_ID, TABLE, 7, 0));
    // The flag is cleared by the tap itself, as the scripted server sends no answer. That is what
    // lets the next redraw offer the ordinary button, since the hero is still sitting out.
    EXPECT_FALSE(hero->isTourneyTimedOutSoFolding);
    EXPECT_EQ(logic->betPanel()->currentStateVesk(), QStringLiteral("none"));
    // Sitting out afterwards: the ordinary I'm back, which sits the hero in on the table's server.
    logic->renderView();
    EXPECT_TRUE(logic->betPanel()->showImBack());
    scene.grab();
    scene.click(Scene::child(panelView, "imBackButton"));
    ASSERT_TRUE(tableServer.waitForMessage(Move::c_ringGame_sitinSitOut));
    // The count is still one, so the ordinary button has not sent the tournament message a second
    // time.
    EXPECT_EQ(server.messages(Move::c_t_timeoutSoFolding_ImBack).size(), 1);
    EXPECT_TRUE(tableServer.messages(Move::c_t_timeoutSoFolding_ImBack).isEmpty());
    // Set by hand because the scripted server does not answer the sit-in request. With the hero in
    // and not timed out, the panel has no button left to show.
    hero->isSittingIn = true;
    logic->renderView();
    EXPECT_EQ(logic->betPanel()->currentStateVesk(), QStringLiteral("none"));

    // Seated (in or out) leaving asks first, from the back key too; no keeps everything, yes sends the
    // tournament leave.
    struct Root : EventListener {
        Root()
        {
            bindTyped<BackAction>(LED::BACK_BUTTON_PRESSED, [](const BackAction& a) { a(); });
            LED::addListener(this);
        }
        ~Root() override { LED::removeListener(this); }
    } root;
    logic->backPressed();
    ASSERT_EQ(PopupManager::instance()->count(), 1);
    EXPECT_EQ(PopupManager::instance()->topPopUp()->property("message").toString(),
              Loc(QStringLiteral("CofirmCloseTourneyTable")));
    // The question is taken down without an answer, and the table must still be the current
    // screen.
    PopupManager::instance()->removeAllPopUps();
    EXPECT_EQ(ScreenManager::logicOf(sm->currentScreen()), logic);
    // Without a hero seat the close button leaves without asking. The tournament leave goes to the
    // table's own server; the ring-game leave is not sent there, and the first server gets no
    // tournament leave.
    logic->tableModel()->heroSeat = -1;
    logic->closeButton();
    ASSERT_TRUE(tableServer.waitForMessage(Move::c_t_leaveTable));
    EXPECT_TRUE(tableServer.messages(Move::c_ringGame_leaveTable).isEmpty());
    EXPECT_TRUE(server.messages(Move::c_t_leaveTable).isEmpty());
}

// Calls the check directly on prepared states, then once more through a real flop, to show that a
// mismatch is counted without stopping the deal.
TEST_F(TourneyTable, HeroCardCheckReportsTheFirstMismatch)
{
    SitnGoTourneyTableView* logic = openTable();
    ASSERT_TRUE(logic);
    server.sendPayload(0, snapshot(TOURNEY, 10, { { 0, "alice" }, { 3, "carol" } }, 0));
    ASSERT_TRUE(waitFor([&] { return logic->tableModel()->heroSeat == 0; }));
    settleFor(10, 0.6);
    TableModel& m = *logic->tableModel();
    SeatModel& hero = *m.seatAt(0);
    auto* c1 = qobject_cast<Card*>(logic->feltTable().playerCard(0, 0));
    auto* c2 = qobject_cast<Card*>(logic->feltTable().playerCard(0, 1));
    ASSERT_TRUE(c1 && c2);
    // Restores a state that passes every check. It has to run before each case, because the cases
    // change the shared model and cards and do not undo it.
    const auto sound = [&] {
        hero.isHasCards = true;
        hero.isCardsExposed = true;
        m.heroSeat = 0;
        for (Card* c : { c1, c2 }) {
            c->setVisible(true);
            c->setFaceupFromIndex(c == c1 ? 51 : 38);
            c->setAlpha(1);
            // Setting an invalid QVariant removes a dynamic property, so a squeeze of 0.5 from an
            // earlier case does not linger.
            c->setProperty("scaleX", QVariant());
        }
    };
    // Several cases spoil two things at once to fix the order of the checks: the model comes
    // before the faces, visibility before the faces, and the faces before alpha. With no seat or
    // no cards the result is empty even though another fault is present, because there is nothing
    // to check.
    struct Case {
        const char* what;
        std::function<void()> spoil;
        QString expected;
    } cases[] = {
        { "all in order", [] {}, QString() },
        { "no seat", [&] { m.heroSeat = -1; hero.isCardsExposed = false; }, QString() },
        { "folded", [&] { hero.isHasCards = false; c1->setVisible(false); }, QString() },
        { "face down in the model", [&] { hero.isCardsExposed = false; c2->setFacedown(); }, "isCardsExposed == false" },
        { "a card hidden", [&] { c2->setVisible(false); c1->setFacedown(); }, "Cards not visible" },
        { "a card face down", [&] { c1->setFacedown(); c2->setAlpha(0.5); }, "Cards not faceup" },
        { "a card fading", [&] { c2->setAlpha(0.99); }, "Cards not alpha" },
        { "a card squeezed", [&] { c1->setProperty("scaleX", 0.5); }, "Cards not scale." },
    };
    // Keeps the expected running total. Five of the eight cases name a mismatch, so it ends at 5,
    // and cases with an empty result must leave the view's counter unchanged.
    int failures = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sound();
        c.spoil();
        EXPECT_EQ(logic->checkHeroCards(), c.expected);
        failures += c.expected.isEmpty() ? 0 : 1;
        EXPECT_EQ(logic->heroCardCheckFailures(), failures);
    }

    // A flop dealt while the model holds the hero's cards face down: drawn as usual, reported, the table goes on.
    sound();
    hero.isCardsExposed = false;
    send(numbered(Move::s_dealFlop, 11, TOURNEY, TOURNEY_ID, TABLE).i32(0).i32(13).i32(26));
    // The counter can rise from 5 to 6 here only if handling the flop runs the check by itself,
    // since the test no longer calls it.
    ASSERT_TRUE(waitFor([&] { return logic->heroCardCheckFailures() == failures + 1; }));
    settleFor(10, 1);
    // Index 2 is the third card of the flop. Its being visible shows that the deal ran to its end
    // in spite of the reported mismatch.
    EXPECT_TRUE(logic->feltTable().communityCards().value(2)->property("visible").toBool());
}
