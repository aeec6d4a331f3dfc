// The running tournament's lobby and the settings screen: the list rules on
// small fixtures, the countdowns on the manual clock, the summary texts, and the
// whole road over loopback through the real root, from registering to watching
// a table, with screenshots of each screen.
#include "view/PrintQString.h"
#include "view/ScreensFixture.h"

#include "constants/BreakState.h"
#include "constants/GameConstants.h"
#include "constants/LevelState.h"
#include "constants/Move.h"
#include "controllers/Lobby.h"
#include "controllers/LobbyFactory.h"
#include "events/LobbyEventDispatcher.h"
#include "events/responses/T_Lobby_ViewRUNNINGResponse.h"
#include "events/responses/T_TourneyTableInfoDialogResponse.h"
#include "events/responses/T_ViewTournamentInfoResponse.h"
#include "events/responses/T_ViewTournamentViewResponse.h"
#include "models/BuddyPlayerPlacementModel.h"
#include "models/JoinedTournaments.h"
#include "models/LobbyTourneyGridRowModel.h"
#include "models/LocalPlayer.h"
#include "models/PlacementPaidModel.h"
#include "models/TableGridModel.h"
#include "network/ServerConnection.h"
#include "platform/FrameClock.h"
#include "network/ServerConnectionManager.h"
#include "sound/SoundManager.h"
#include "support/BindingLoopWatch.h"
#include "support/ScriptedGameServer.h"
#include "support/TourneyLobbyWire.h"
#include "util/LocalizationHelper.h"
#include "util/Utils.h"
#include "view/HomeScreen.h"
#include "view/VeskBrisel.h"
#include "view/dialog/tournament/RegisterUnregisterDialog.h"
#include "view/dialog/tournament/TourneyTableInfoDialog.h"
#include "view/helpers/PopupManager.h"
#include "view/helpers/screenManager/ScreenManager.h"
#include "view/table/RootTableRouting.h"
#include "view/tournament/TournamentInfo.h"
#include "view/tournament/TournamentViewANNOUNCED.h"
#include "view/tournament/TournamentViewCOMPLETED.h"
#include "view/tournament/TournamentViewREGISTERING.h"
#include "view/tournament/TournamentViewRUNNING.h"

#include <QAbstractItemModel>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QtEndian>

#include <tuple>

using namespace felt;
using namespace felt::test;
namespace W = felt::test::tourneywire;
using LED = LobbyEventDispatcher;

namespace {

constexpr qint32 TID = 31;
constexpr qint32 GAME = GameConstants::TOURNAMENT_HOLDEM_NO_LIMIT;
constexpr qint32 PLAYER = 7;

std::shared_ptr<TableGridModel> table(qint32 id, double largest, double smallest = 100, qint32 players = 9)
{
    return std::make_shared<TableGridModel>(1, -1, GAME, TID, id, largest, smallest, players);
}

std::shared_ptr<BuddyPlayerPlacementModel> entry(qint32 id, const QString& nick, double chips, qint32 placement = 0,
    bool stillIn = true)
{
    return std::make_shared<BuddyPlayerPlacementModel>(0, id, id * 10, nick, std::nullopt, placement, chips, stillIn);
}

std::shared_ptr<PlacementPaidModel> paid(qint32 placement, const QString& nick)
{
    return std::make_shared<PlacementPaidModel>(placement, placement, placement, nick, std::nullopt,
        QList<std::shared_ptr<PlacementPaidTypeModel>>{});
}

QStringList column(const TourneyRowsModel* m, const QString& role)
{
    QStringList out;
    for (int i = 0; i < m->count(); ++i)
        out << m->value(i, role).toString();
    return out;
}

// The int32 fields after the message id.
QList<qint32> fields(const ScriptedGameServer::Frame& f)
{
    QList<qint32> out;
    for (qsizetype at = 4; at + 4 <= f.payload.size(); at += 4)
        out.append(qFromBigEndian<qint32>(f.payload.constData() + at));
    return out;
}

// ----- List rules -----

TEST(RunningLobbyRules, RankingSortsByChipsThenPlacementAndShowsEachEntrysStyle)
{
    struct Case {
        QList<std::shared_ptr<BuddyPlayerPlacementModel>> in;
        QStringList order;
    };
    const QList<Case> cases{
        // Equal chips keep the server's order; the finished entry goes last.
        { { entry(1, "a", 5000), entry(2, "b", 0, 7, false), entry(3, "c", 5000) }, { "a", "c", "b" } },
        // Two finished with no chips: the better place first.
        { { entry(1, "seventh", 0, 7, false), entry(2, "fifth", 0, 5, false) }, { "fifth", "seventh" } },
        // Still in with nothing yet (place 0) before a finished place.
        { { entry(1, "out", 0, 3, false), entry(2, "in", 0) }, { "in", "out" } },
        // Sent in order, ties included: as sent.
        { { entry(1, "a", 900), entry(2, "b", 500), entry(3, "c", 500) }, { "a", "b", "c" } },
        // In order but for the last entry.
        { { entry(1, "a", 900), entry(2, "b", 500), entry(3, "c", 700) }, { "a", "c", "b" } },
    };
    for (const Case& c : cases) {
        RunningLobbyLists lists;
        lists.takeReply({}, c.in, {});
        EXPECT_EQ(column(lists.ranking(), "playerLabel"), c.order);
    }

    RunningLobbyLists lists;
    lists.takeReply({}, { entry(1, "in", 0), entry(2, "star", 0, 0, false), entry(3, "rich", 1234567.5),
                            entry(4, "third", 0, 3, false) },
        {});
    EXPECT_EQ(column(lists.ranking(), "rankLabel"), (QStringList{ "-", "-", "*", "3rd" }));
    EXPECT_EQ(column(lists.ranking(), "chipsLabel"),
        (QStringList{ "1,234,567.50", "", Loc("FINISHED"), Loc("FINISHED") }));
    EXPECT_EQ(lists.ranking()->value(0, "nicknameColor").value<QColor>(), QColor(0x35D800));
    EXPECT_TRUE(lists.ranking()->value(0, "bold").toBool());
    EXPECT_EQ(lists.ranking()->value(2, "nicknameColor").value<QColor>(), QColor(0xEEEEEE));
    EXPECT_FALSE(lists.ranking()->value(2, "bold").toBool());
}

// A burst of updates to 100 tables is one announcement once the loop turns, with
// each row's last values, also when a table was removed meanwhile (a view reading
// the announced rows reads the tables that stand there); pushed tables past the
// bound are not listed.
TEST(RunningLobbyRules, ABurstOfUpdatesIsAnnouncedOnceAndAddedTablesAreBounded)
{
    RunningLobbyLists lists;
    QList<std::shared_ptr<TableGridModel>> tables;
    for (int i = 1; i <= 100; ++i)
        tables.append(table(i, 1000 + i));
    lists.takeReply(tables, {}, {});
    QSignalSpy changed(lists.tables(), &QAbstractItemModel::dataChanged);
    QStringList read; // as a view reads the rows announced
    QList<qint32> standing;
    QObject::connect(lists.tables(), &QAbstractItemModel::dataChanged, [&](const QModelIndex& from, const QModelIndex& to) {
        for (int r = from.row(); r <= to.row(); ++r) {
            read.append(lists.tables()->value(r, "tableLabel").toString());
            standing.append(lists.tableIDAt(r));
        }
    });
    for (int i = 0; i < 500; ++i)
        lists.updateTable(1 + i % 100, 1 + i % 9, 5000 + i, 10);
    lists.removeTables({ 100 }); // the first row
    EXPECT_EQ(changed.count(), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return changed.count() > 0; }, 1000));
    EXPECT_EQ(changed.count(), 1);
    ASSERT_EQ(read.size(), 99);
    for (int r = 0; r < 99; ++r)
        EXPECT_EQ(read[r], QString::number(standing[r])) << r;
    // Table 1 stands last (the reply's smallest largest stack); its last update was the 401st.
    ASSERT_EQ(lists.tables()->count(), 99);
    EXPECT_EQ(lists.tables()->value(98, "tableLabel").toString(), "1");
    EXPECT_EQ(lists.tables()->value(98, "plrsLabel").toString(), "5");
    EXPECT_EQ(lists.tables()->value(98, "largestStackLabel").toString(), "5,400");

    QList<std::shared_ptr<TableGridModel>> more;
    for (int i = 0; i < RunningLobbyLists::MAX_TABLES; ++i)
        more.append(table(1000 + i, 1));
    lists.addTables(more);
    EXPECT_EQ(lists.tables()->count(), RunningLobbyLists::MAX_TABLES);
    EXPECT_EQ(lists.tableIDAt(RunningLobbyLists::MAX_TABLES - 1), 1000 + RunningLobbyLists::MAX_TABLES - 100);
    lists.addTables({ table(5, 7) }); // a listed table is still replaced
    EXPECT_EQ(lists.table(5)->largestStack, 7);
}

// Pushes change only the rows they name, where those rows stand: the model is
// reset by the reply alone.
TEST(RunningLobbyRules, TablePushesTouchOnlyTheirRows)
{
    RunningLobbyLists lists;
    // Before the reply there is no list to change.
    lists.addTables({ table(9, 1) });
    lists.updateTable(9, 2, 3, 4);
    lists.removeTables({ 9 });
    EXPECT_EQ(lists.tables()->count(), 0);

    lists.takeReply({ table(1, 500), table(2, 900), table(3, 100, 50, 4) }, {}, {});
    QSignalSpy resets(lists.tables(), &QAbstractItemModel::modelReset);
    QSignalSpy changed(lists.tables(), &QAbstractItemModel::dataChanged);
    EXPECT_EQ(column(lists.tables(), "tableLabel"), (QStringList{ "2", "1", "3" }));

    struct Step {
        const char* what;
        std::function<void()> push;
        QStringList ids, players, largest;
    };
    const QList<Step> steps{
        { "added tables go last whatever their stacks", [&] { lists.addTables({ table(4, 99999, 10, 2) }); },
            { "2", "1", "3", "4" }, { "9", "9", "4", "2" }, { "900", "500", "100", "99,999" } },
        { "a table added again replaces its row", [&] { lists.addTables({ table(1, 777, 10, 8) }); },
            { "2", "1", "3", "4" }, { "9", "8", "4", "2" }, { "900", "777", "100", "99,999" } },
        { "one update", [&] { lists.updateTable(3, 3, 1250.5, 20); }, { "2", "1", "3", "4" },
            { "9", "8", "3", "2" }, { "900", "777", "1,250.50", "99,999" } },
        { "an unknown table changes nothing", [&] { lists.updateTable(42, 1, 1, 1); }, { "2", "1", "3", "4" },
            { "9", "8", "3", "2" }, { "900", "777", "1,250.50", "99,999" } },
        { "removal, an unknown id skipped", [&] { lists.removeTables({ 42, 1 }); }, { "2", "3", "4" },
            { "9", "3", "2" }, { "900", "1,250.50", "99,999" } },
        { "rows after a removal are still found", [&] {
             for (auto [id, n] : { std::pair(4, 6), std::pair(7, 1), std::pair(2, 5) })
                 lists.updateTable(id, n, n * 1000, 0);
         },
            { "2", "3", "4" }, { "5", "3", "6" }, { "5,000", "1,250.50", "6,000" } },
    };
    for (const Step& s : steps) {
        s.push();
        lists.tables()->flushChanges(); // as the event loop would once it turns
        EXPECT_EQ(column(lists.tables(), "tableLabel"), s.ids) << s.what;
        EXPECT_EQ(column(lists.tables(), "plrsLabel"), s.players) << s.what;
        EXPECT_EQ(column(lists.tables(), "largestStackLabel"), s.largest) << s.what;
    }
    EXPECT_EQ(resets.count(), 0);
    EXPECT_EQ(changed.count(), 4); // the replaced row, one update, then the two listed of three
    EXPECT_EQ(lists.tableIDAt(2), 4);
    EXPECT_EQ(lists.tableIDAt(3), -1);

    // The next reply sorts afresh; an id received again points at its newest record.
    lists.takeReply({ table(3, 10), table(8, 20) }, {}, {});
    EXPECT_EQ(column(lists.tables(), "tableLabel"), (QStringList{ "8", "3" }));
    EXPECT_EQ(lists.table(3)->largestStack, 10);
    EXPECT_EQ(lists.knownTables(), 2);
    // Tables of the earlier reply only are no longer listed where they stood:
    // pushes naming them leave the new rows alone, and one added again goes last.
    lists.removeTables({ 2 });
    lists.updateTable(4, 1, 5, 5);
    EXPECT_EQ(column(lists.tables(), "tableLabel"), (QStringList{ "8", "3" }));
    EXPECT_EQ(column(lists.tables(), "largestStackLabel"), (QStringList{ "20", "10" }));
    lists.addTables({ table(4, 30) });
    EXPECT_EQ(column(lists.tables(), "tableLabel"), (QStringList{ "8", "3", "4" }));
    EXPECT_EQ(lists.tableIDAt(2), 4);
}

TEST(RunningLobbyRules, ChipsAndBustOutsKeepTheReplysOrder)
{
    RunningLobbyLists lists;
    lists.setChips({ 1 }, { 5 }); // before the reply: ignored
    lists.takeReply({}, { entry(1, "ann", 3000), entry(2, "bob", 2000), entry(3, "cy", 1000) },
        { paid(3, "p3"), paid(1, "p1"), paid(2, "p2") });
    EXPECT_EQ(column(lists.paid(), "rankLabel"), (QStringList{ "1st", "2nd", "3rd" }));

    // The last entry now leads: its text changes, its place does not.
    lists.setChips({ 3, 99, 2 }, { 9000, 1, 2500 });
    EXPECT_EQ(column(lists.ranking(), "playerLabel"), (QStringList{ "ann", "bob", "cy" }));
    EXPECT_EQ(column(lists.ranking(), "chipsLabel"), (QStringList{ "3,000", "2,500", "9,000" }));

    // Arrays of unequal length stop at the shorter; an unknown entry is skipped.
    lists.bustOut({ 2, 77, 1 }, { 0, 5 });
    EXPECT_EQ(column(lists.ranking(), "rankLabel"), (QStringList{ "-", "*", "-" }));
    EXPECT_EQ(column(lists.ranking(), "chipsLabel"), (QStringList{ "3,000", Loc("FINISHED"), "9,000" }));
    lists.bustOut({ 1 }, { 2 });
    EXPECT_EQ(lists.ranking()->value(0, "rankLabel").toString(), "2nd");

    // A paid-places push is put in placement order.
    lists.setPaid({ paid(2, "b"), paid(1, "a") });
    EXPECT_EQ(column(lists.paid(), "playerLabel"), (QStringList{ "a", "b" }));

    // The players push replaces the ranking as sent; the next reply sorts again.
    lists.setPlayers({ entry(5, "low", 1), entry(6, "high", 9) });
    EXPECT_EQ(column(lists.ranking(), "playerLabel"), (QStringList{ "low", "high" }));
    lists.takeReply({}, { entry(5, "low", 1), entry(6, "high", 9) }, {});
    EXPECT_EQ(column(lists.ranking(), "playerLabel"), (QStringList{ "high", "low" }));
}

// A reply again of the ids already listed, in the same rows: its new records
// are the ones found and pushed to. A table listed twice and then removed is
// found again once a reply lists it.
TEST(RunningLobbyRules, AReplyOfTheSameRowsIsFoundByItsNewRecords)
{
    RunningLobbyLists lists;
    lists.takeReply({ table(1, 900), table(2, 500) }, { entry(7, "ann", 3000), entry(8, "bob", 2000) }, {});
    const auto again = table(1, 900);
    lists.takeReply({ again, table(2, 500) }, { entry(7, "ann", 3100), entry(8, "bob", 2100) }, {});
    EXPECT_EQ(lists.table(1), again);
    EXPECT_EQ(lists.entry(8)->chips, 2100);
    lists.setChips({ 8 }, { 50 });
    lists.ranking()->flushChanges();
    EXPECT_EQ(column(lists.ranking(), "chipsLabel"), (QStringList{ "3,100", "50" }));
    EXPECT_EQ(lists.knownEntries(), 2);

    lists.takeReply({ table(5, 900), table(6, 500), table(5, 100) }, {}, {});
    lists.removeTables({ 5 });
    EXPECT_EQ(column(lists.tables(), "tableLabel"), (QStringList{ "5", "6" }));
    lists.takeReply({ table(5, 900), table(6, 500) }, {}, {});
    ASSERT_NE(lists.table(5), nullptr);
    lists.updateTable(5, 2, 950, 1);
    lists.tables()->flushChanges();
    EXPECT_EQ(column(lists.tables(), "largestStackLabel"), (QStringList{ "950", "500" }));
    EXPECT_EQ(lists.knownTables(), 2);
}

// A server sending reply after reply, each with new table and entry ids, and
// players pushes with new entries between them: the lookup tables hold only what
// the current list and its pushes name, and the old ids change nothing shown.
TEST(RunningLobbyRules, RepliesWithEverNewIdsDoNotGrowTheLookupTables)
{
    RunningLobbyLists lists;
    constexpr int REPLIES = 400;
    constexpr int ROWS = 250;
    qint32 next = 1;
    for (int r = 0; r < REPLIES; ++r) {
        QList<std::shared_ptr<TableGridModel>> tables;
        QList<std::shared_ptr<BuddyPlayerPlacementModel>> players;
        for (int i = 0; i < ROWS; ++i, ++next) {
            tables.append(table(next, 1000 + i));
            players.append(entry(next, QStringLiteral("n%1").arg(next), 1000 + i));
        }
        lists.takeReply(tables, players, {});
        lists.addTables({ table(next++, 1) });
        if (r % 2) {
            QList<std::shared_ptr<BuddyPlayerPlacementModel>> pushed;
            for (int i = 0; i < ROWS; ++i, ++next)
                pushed.append(entry(next, QStringLiteral("n%1").arg(next), 5));
            lists.setPlayers(pushed);
        }
    }
    // The last reply's tables and the one added after it; the last players push's entries.
    EXPECT_EQ(lists.knownTables(), ROWS + 1);
    EXPECT_EQ(lists.knownEntries(), ROWS);
    EXPECT_EQ(lists.tables()->count(), ROWS + 1);
    EXPECT_EQ(lists.ranking()->count(), ROWS);

    // Ids of earlier replies are gone: pushes naming them change no row.
    EXPECT_EQ(lists.table(1), nullptr);
    EXPECT_EQ(lists.entry(1), nullptr);
    const QStringList largest = column(lists.tables(), "largestStackLabel");
    const QStringList chips = column(lists.ranking(), "chipsLabel");
    lists.updateTable(1, 2, 99999, 1);
    lists.removeTables({ 2 });
    lists.setChips({ 1, 2 }, { 77777, 88888 });
    lists.bustOut({ 3 }, { 4 });
    lists.tables()->flushChanges();
    lists.ranking()->flushChanges();
    EXPECT_EQ(column(lists.tables(), "largestStackLabel"), largest);
    EXPECT_EQ(column(lists.ranking(), "chipsLabel"), chips);

    // The current list's ids still take their pushes; a removed one is forgotten.
    const qint32 first = lists.tableIDAt(0);
    lists.updateTable(first, 3, 123456, 7);
    lists.tables()->flushChanges();
    EXPECT_EQ(lists.tables()->value(0, "largestStackLabel").toString(), "123,456");
    lists.removeTables({ first });
    EXPECT_EQ(lists.knownTables(), ROWS);
    EXPECT_EQ(lists.table(first), nullptr);
}

TEST(RunningLobbyTexts, StartedEntrantsAndStacks)
{
    // The texts filled in, as the app shows them, whichever test ran before.
    LocalizationHelper::setLanguage(QStringLiteral("English"));
    const double now = 1.8e12;
    struct Case {
        double startOffset;
        QStringList hms;
    };
    for (const Case& c : { Case{ 2 * 3600e3 + 5 * 60e3 + 7e3, { "2", "5", "7" } }, Case{ 3600e3, { "1", "0", "0" } },
             Case{ 59e3, { "0", "0", "59" } }, Case{ -30e3, { "0", "0", "0" } } }) {
        const QString text = TournamentViewRUNNING::startedText(now - c.startOffset, now);
        EXPECT_EQ(text, Utils::getLocaleDateString(now - c.startOffset) + "\n" + LocArg("startedString", c.hms));
    }
    EXPECT_EQ(TournamentViewRUNNING::startedText(0, now).section('\n', 0, 0), "");

    EXPECT_EQ(TournamentViewRUNNING::entrantsText(120, 120, 40, 40, 5), LocArg("RemainingEntrants", { "120", "40", "5" }));
    EXPECT_EQ(TournamentViewRUNNING::entrantsText(120, 135, 40, 44, 5),
        LocArg("RemainingEntrantsWithEntries", { "120", "135", "40", "44", "5" }));
    EXPECT_EQ(TournamentViewRUNNING::stacksText(1234567, 250.5, 1500),
        LocArg("Stacks_LargestAverageSmallest", { "1,234,567", "250.5", "1,500" }));
}

// ----- Countdowns -----

class RunningClock : public ::testing::Test {
protected:
    void SetUp() override { screen.setup(1, -1, TID, GAME, 2, GameConstants::RUNNING, "nowhere:1", "Sunday", true); }
    void reply(const std::function<void(T_Lobby_ViewRUNNINGResponse&)>& fill)
    {
        T_Lobby_ViewRUNNINGResponse r(GAME, TID);
        fill(r);
        screen.lobbyEvent_T_LOBBY_VIEW_RUNNING(r);
    }
    // Texts after each of n one-second ticks.
    QStringList ticks(int n, QString (TournamentViewRUNNING::*text)() const)
    {
        QStringList out{ (screen.*text)() };
        for (int i = 0; i < n; ++i) {
            screen.progressTimerTick();
            out << (screen.*text)();
        }
        return out;
    }
    static QString d(double ms) { return Utils::durationInSentence(ms); }

    TournamentViewRUNNING screen;
};

TEST_F(RunningClock, BreakCountdownsByState)
{
    const QString in1 = "BreakState.BREAKING_IN_X_TIME_1", in2 = "BreakState.BREAKING_IN_X_TIME_2";
    struct Case {
        bool breaks;
        qint32 state;
        double until, length;
        QStringList want;
    };
    const QList<Case> cases{
        { true, BreakState::BREAKING_IN_X_TIME, 2000, 300000,
            { LocArg(in1, { d(2000) }), LocArg(in1, { d(1000) }), LocArg(in2, { d(300000) }), LocArg(in2, { d(300000) }) } },
        { true, BreakState::BREAKING_IN_X_TIME, 2500, 300000,
            { LocArg(in1, { d(2500) }), LocArg(in1, { d(1500) }), LocArg(in1, { "" }), LocArg(in2, { d(300000) }) } },
        { true, BreakState::BREAKING_AFTER_HANDS_FINISH, 0, 300000,
            QStringList(4, LocArg("BreakState.BREAKING_AFTER_HANDS_FINISH", { d(300000) })) },
        { true, BreakState::BREAKING_NOW, 0, 2000,
            { LocArg("BreakState.BREAKING_NOW", { d(2000) }), LocArg("BreakState.BREAKING_NOW", { d(1000) }),
                LocArg("BreakState.BREAKING_NOW", { "" }), LocArg("BreakState.BREAKING_NOW", { "" }) } },
        { true, BreakState::WAITING_TOURNEY_START, 5000, 5000, QStringList(4, Loc("BreakState.WAITING_TOURNEY_START")) },
        { false, BreakState::BREAKING_IN_X_TIME, 5000, 5000, QStringList(4, Loc("None")) },
    };
    for (const Case& c : cases) {
        reply([&](T_Lobby_ViewRUNNINGResponse& r) {
            r.isBreaksInTourney = c.breaks;
            r.breakState = c.state;
            r.nextBreakTimeUntil = c.until;
            r.breakingForAmountOfTimeMS = c.length;
        });
        EXPECT_EQ(ticks(3, &TournamentViewRUNNING::nextBreakString), c.want) << c.state << " " << c.until;
    }
}

TEST_F(RunningClock, LevelCountdownsByStateAndAfterTheBackground)
{
    const auto next = [&](double ms) { return LocArg("LevelState.LEVEL_IN_X_TIME", { d(ms), "15", "30", "5" }); };
    struct Case {
        bool isNext;
        qint32 state;
        QStringList want;
    };
    for (const Case& c : { Case{ true, LevelState::LEVEL_IN_X_TIME, { next(2000), next(1000), next(0), next(0) } },
             Case{ true, LevelState::WAITING_TOURNEY_START, QStringList(4, Loc("LevelState.WAITING_TOURNEY_START")) },
             Case{ true, LevelState::BREAKING_NOW, QStringList(4, Loc("LevelState.BREAKING_NOW")) },
             Case{ false, LevelState::LEVEL_IN_X_TIME, QStringList(4, Loc("None")) } }) {
        reply([&](T_Lobby_ViewRUNNINGResponse& r) {
            r.isNextLevel = c.isNext;
            r.levelState = c.state;
            r.nextLevelTimeUntil = 2000;
            r.nextSmallBlind = 15;
            r.nextBigBlind = 30;
            r.nextAnte = 5;
        });
        EXPECT_EQ(ticks(3, &TournamentViewRUNNING::nextLevelString), c.want) << c.state;
    }

    // A tick lowers each copy by one second, however long the frame clock stood
    // still in the background: the reload after the wake-up sets them again.
    reply([&](T_Lobby_ViewRUNNINGResponse& r) {
        r.isNextLevel = true;
        r.levelState = LevelState::LEVEL_IN_X_TIME;
        r.nextLevelTimeUntil = 15 * 60000;
        r.nextSmallBlind = 15;
        r.nextBigBlind = 30;
        r.nextAnte = 5;
        r.isBreaksInTourney = true;
        r.breakState = BreakState::BREAKING_IN_X_TIME;
        r.nextBreakTimeUntil = 20 * 60000;
    });
    screen.progressTimerTick();
    EXPECT_EQ(screen.nextLevelString(), next(15 * 60000 - 1000));
    EXPECT_EQ(screen.nextBreakString(), LocArg("BreakState.BREAKING_IN_X_TIME_1", { d(20 * 60000 - 1000) }));
    EXPECT_TRUE(screen.isTimerRunning());
}

// The real frame clock at its 16 ms frames. Replies that come 1, 5, 9 and 13 ms
// after a frame each count down from 30 one second per tick, and the frames
// between two ticks show the same text, so every frame's sample reads 30 down to
// 1 with none skipped or held twice; the table information dialog on the same
// clock shows the same seconds.
TEST(RunningClockOnTheFrameClock, EachTickShowsTheNextSecondWhereverInTheFrameTheReplyCame)
{
    LocalizationHelper::init(); // the durations in the texts
    FrameClock* clock = FrameClock::instance();
    const bool wasManual = clock->isManual();
    clock->setManual(false);
    const auto restore = qScopeGuard([&] { clock->setManual(wasManual); });
    const auto d = [](double ms) { return Utils::durationInSentence(ms); };
    const auto next = [&](double ms) { return LocArg("LevelState.LEVEL_IN_X_TIME", { d(ms), "15", "30", "5" }); };
    const QString in1 = "BreakState.BREAKING_IN_X_TIME_1", in2 = "BreakState.BREAKING_IN_X_TIME_2";

    const QList<int> phasesMs{ 1, 5, 9, 13 };
    struct Seen {
        QStringList levelPerTick, breakPerTick, levelPerFrame, breakPerFrame;
    };
    std::vector<std::unique_ptr<TournamentViewRUNNING>> screens;
    std::vector<Seen> seen(phasesMs.size());
    for (int i = 0; i < phasesMs.size(); ++i) {
        screens.push_back(std::make_unique<TournamentViewRUNNING>());
        TournamentViewRUNNING* s = screens.back().get();
        s->setup(1, -1, TID + i, GAME, 2, GameConstants::RUNNING, "nowhere:1", "Sunday", true);
        QObject::connect(s, &TournamentViewRUNNING::clockChanged, s, [s, &entry = seen[size_t(i)]] {
            entry.levelPerTick << s->nextLevelString();
            entry.breakPerTick << s->nextBreakString();
        });
    }
    TourneyTableInfoDialog dialog;
    QStringList dialogLevelPerTick;
    QObject::connect(&dialog, &TourneyTableInfoDialog::textsChanged, &dialog,
        [&] { dialogLevelPerTick << dialog.property("nextLevelString").toString(); });

    const auto keepChange = [](QStringList& runs, const QString& text) {
        if (runs.isEmpty() || runs.last() != text)
            runs << text;
    };
    bool replied = false;
    const int sampler = clock->addFrameHandler([&](double) {
        if (!replied)
            return;
        for (size_t i = 0; i < screens.size(); ++i) {
            keepChange(seen[i].levelPerFrame, screens[i]->nextLevelString());
            keepChange(seen[i].breakPerFrame, screens[i]->nextBreakString());
        }
    });

    // The next level 30 s ahead, in the running lobby's reply or the dialog's.
    const auto levelIn30s = [](auto& r) {
        r.isNextLevel = true;
        r.levelState = LevelState::LEVEL_IN_X_TIME;
        r.nextLevelTimeUntil = 30000;
        r.nextSmallBlind = 15;
        r.nextBigBlind = 30;
        r.nextAnte = 5;
    };
    // Right after a frame, then the replies at their phases, the event loop held
    // meanwhile so that no frame comes between.
    QSignalSpy frames(clock, &FrameClock::frame);
    ASSERT_TRUE(frames.wait(1000));
    QElapsedTimer sinceFrame;
    sinceFrame.start();
    for (int i = 0; i < phasesMs.size(); ++i) {
        while (sinceFrame.elapsed() < phasesMs[i]) {
        }
        T_Lobby_ViewRUNNINGResponse r(GAME, TID + i);
        levelIn30s(r);
        r.isBreaksInTourney = true;
        r.breakState = BreakState::BREAKING_IN_X_TIME;
        r.nextBreakTimeUntil = 2000;
        r.breakingForAmountOfTimeMS = 300000;
        screens[size_t(i)]->lobbyEvent_T_LOBBY_VIEW_RUNNING(r);
        if (i == 0) {
            T_TourneyTableInfoDialogResponse info(GAME, TID);
            levelIn30s(info);
            dialog.lobbyEvent_T_TOURNEY_TABLE_INFO_DIALOG(info);
        }
    }
    replied = true;

    // The reply and 31 ticks: 29 down to 1, the empty duration, and one more.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return std::all_of(seen.begin(), seen.end(), [](const Seen& e) { return e.levelPerTick.size() >= 32; })
                && dialogLevelPerTick.size() >= 32;
        },
        45000));
    clock->cancel(sampler);

    QStringList levelTicks;
    for (int sec = 30; sec >= 1; --sec)
        levelTicks << next(sec * 1000.0);
    levelTicks << next(0) << next(0);
    const QStringList breakTicks{ LocArg(in1, { d(2000) }), LocArg(in1, { d(1000) }), LocArg(in2, { d(300000) }),
        LocArg(in2, { d(300000) }), LocArg(in2, { d(300000) }) };
    for (int i = 0; i < phasesMs.size(); ++i) {
        const Seen& e = seen[size_t(i)];
        EXPECT_EQ(e.levelPerTick.mid(0, 32), levelTicks) << phasesMs[i] << " ms after a frame";
        EXPECT_EQ(e.breakPerTick.mid(0, 5), breakTicks) << phasesMs[i] << " ms after a frame";
        EXPECT_EQ(e.levelPerFrame, levelTicks.mid(0, 31)) << phasesMs[i] << " ms after a frame";
        EXPECT_EQ(e.breakPerFrame, breakTicks.mid(0, 3)) << phasesMs[i] << " ms after a frame";
    }
    EXPECT_EQ(dialogLevelPerTick.mid(0, 32), levelTicks);
}

// ----- The road through the real root -----

class RunningRoad : public ScreensTest {
protected:
    qint32 greetedPlayerID() const override { return PLAYER; }
    void SetUp() override
    {
        JoinedTournaments::clear();
        LobbyFactory::clearAll();
        LocalPlayer::username = QStringLiteral("alice");
        LocalPlayer::sound = false;
        SoundManager::isPlaySound = false;
        ScreensTest::SetUp();
        if (HasFatalFailure())
            return;
        root = std::make_unique<VeskBrisel>();
        root->initialize();
        id.tournamentID = TID;
        id.gameTypeID = GAME;
        id.name = QStringLiteral("Sunday Major");
    }
    void beforeScreens() override
    {
        connection->isLoggedIn = true;
        LocalPlayer::isLoggedIn = true;
    }
    void afterScreensCleared() override { root.reset(); }
    void TearDown() override
    {
        ScreensTest::TearDown();
        LobbyFactory::clearAll();
        JoinedTournaments::clear();
        LocalPlayer::reset();
        SoundManager::isPlaySound = true;
    }
    QQuickItem* onScreen(const QString& name)
    {
        scene.grab(); // lays out what changed
        return visibleIn(sm->currentScreen(), name);
    }
    void tap(const QString& name)
    {
        QQuickItem* item = onScreen(name);
        ASSERT_NE(item, nullptr) << name.toStdString();
        scene.click(item);
        settleFor(20);
    }
    static QQuickItem* topPopup() { return PopupManager::instance()->topPopUp(); }
    void tapInPopup(const QString& name)
    {
        scene.grab();
        QQuickItem* item = visibleIn(topPopup(), name);
        ASSERT_NE(item, nullptr) << name.toStdString();
        scene.click(item);
        settleFor(20);
    }
    QList<qint32> last(qint32 message) const { return fields(server.messages(message).last()); }
    void send(const QByteArray& payload) { server.sendPayload(0, payload); }
    QString text(const QString& name)
    {
        QQuickItem* item = onScreen(name);
        return item ? item->property("text").toString() : QStringLiteral("<none: %1>").arg(name);
    }
    void shoot(const QString& name)
    {
        settleFor(30);
        ASSERT_FALSE(QImage(scene.save(name)).isNull());
    }
    void openRunning(qint32 state, const QString& event = LED::VIEW_TOURNAMENT_RUNNING_VIEW)
    {
        LED::dispatchEvent(event,
            EventPayload(std::make_shared<T_ViewTournamentViewResponse>(1, -1, TID, GAME, 2, state,
                server.addressKey(), id.name, true)));
        settleFor(60);
    }
    W::Running running() const
    {
        W::Running r;
        r.id = id;
        r.id.description = QStringLiteral("Deep stacks, twelve-minute levels.");
        r.started = double(QDateTime::currentMSecsSinceEpoch()) - (3600e3 + 20 * 60e3);
        r.entrants = 27;
        r.remainingEntrants = 18;
        r.remainingTables = 3;
        r.entries = 30;
        r.remainingEntries = 19;
        r.level = 6;
        r.smallBlind = 100;
        r.bigBlind = 200;
        r.ante = 25;
        r.nextSmallBlind = 150;
        r.nextBigBlind = 300;
        r.nextAnte = 25;
        r.nextLevelMs = 7 * 60e3 + 12e3;
        r.nextBreakMs = 22 * 60e3;
        r.largest = 48250;
        r.smallest = 1900;
        r.average = 15000;
        r.tables = { { 11, 31000, 1900, 6 }, { 12, 48250, 4100, 6 }, { 13, 22000, 5000, 6 } };
        const QStringList nicks{ "RiverRat", "AceHigh", "Nuts4Days", "FoldPre", "TiltProof", "alice", "Gutshot" };
        for (int i = 0; i < nicks.size(); ++i)
            r.players.append({ 100 + i, 500 + i, nicks[i], 0, 48250.0 - i * 6000, true });
        r.players.append({ 120, 520, "BadBeat", 27, 0, false });
        r.pool = 2700;
        r.guaranteed = 2500;
        r.schedules = { { 1, 2, 0, { 50, 30, 20 } } };
        return r;
    }

    std::unique_ptr<VeskBrisel> root;
    W::Identity id;
};

// Each event opens its screen through the root; a kept screen is shown again.
TEST_F(RunningRoad, RootOpensEachTournamentScreenByItsEvent)
{
    struct Row {
        QString event;
        qint32 state;
        QString className;
    };
    const QList<Row> rows{
        { LED::VIEW_TOURNAMENT_ANNOUNCED_VIEW, GameConstants::ANNOUNCED, TournamentViewANNOUNCED::CLASS_NAME },
        { LED::VIEW_TOURNAMENT_REGISTERING_VIEW, GameConstants::REGISTERING, TournamentViewREGISTERING::CLASS_NAME },
        { LED::VIEW_TOURNAMENT_RUNNING_VIEW, GameConstants::RUNNING_REENTRY_OPEN, TournamentViewRUNNING::CLASS_NAME },
        { LED::VIEW_TOURNAMENT_RUNNING_VIEW, GameConstants::RUNNING_REBUY_ADDON_OPEN, TournamentViewRUNNING::CLASS_NAME },
        { LED::VIEW_TOURNAMENT_RUNNING_VIEW, GameConstants::RUNNING, TournamentViewRUNNING::CLASS_NAME },
        { LED::VIEW_TOURNAMENT_COMPLETED_VIEW, GameConstants::COMPLETED, TournamentViewCOMPLETED::CLASS_NAME },
    };
    for (const Row& r : rows) {
        openRunning(r.state, r.event);
        EXPECT_EQ(sm->currentTag(), TournamentLobbyFrame::makeTag(r.className, 1, -1, TID)) << r.state;
    }
    // The running screen asked once, with the running state, whichever it was opened for.
    ASSERT_TRUE(waitCount(Move::c_t_lobby_viewLobby, 4));
    settleFor(60);
    QList<qint32> states;
    for (const auto& f : server.messages(Move::c_t_lobby_viewLobby))
        states << fields(f).last();
    EXPECT_EQ(states, (QList<qint32>{ 6, 0, 3, 4 }));

    LED::dispatch_VIEW_TOURNAMENT_INFO(std::make_shared<T_ViewTournamentInfoResponse>(3, 8, TID, GAME, 2,
        GameConstants::RUNNING, server.addressKey(), id.name));
    settleFor(60);
    EXPECT_EQ(sm->currentTag(), "TournamentInfo roomTypeID: 3 roomID: 8 tournamentID: 31");
    EXPECT_EQ(ScreenManager::logicOf(sm->currentScreen())->groupName(), "LEAGUES");
    ASSERT_TRUE(waitCount(Move::c_t_lobby_viewInfo, 1));
    EXPECT_EQ(last(Move::c_t_lobby_viewInfo), (QList<qint32>{ PLAYER, TID }));
}

// The running screen's own protocol: the re-entry query after the view request,
// the re-entry answer for this tournament only, the close-if states it owns,
// and one close-subscription at disposal.
TEST_F(RunningRoad, ReentryCloseIfAndDisposal)
{
    openRunning(GameConstants::RUNNING_REENTRY_OPEN);
    auto* t = current<TournamentViewRUNNING>();
    ASSERT_TRUE(t);
    ASSERT_TRUE(waitCount(Move::c_t_rentry_button_visible_query, 1));
    EXPECT_EQ(last(Move::c_t_rentry_button_visible_query), (QList<qint32>{ PLAYER, TID }));

    send(W::runningView(running()));
    ASSERT_TRUE(waitFor([&] { return t->currentStateVesk() == "summaryGroup"; }));
    ASSERT_TRUE(waitCount(Move::c_t_lobby_viewLobby_createSubscription, 1));
    EXPECT_EQ(onScreen("reentryButton"), nullptr);

    // Pushes about another tournament change nothing here.
    W::Identity other = id;
    other.tournamentID = TID + 1;
    const QString level = t->levelString();
    send(W::bustOut(other, { { 100, 9 } }));
    send(W::blindsLevel(other, LevelState::LEVEL_IN_X_TIME, 9, 400, 800, 50, true, 600, 1200, 75, 60e3));
    send(W::tableDetail(other, 11, { { 100, 500, "RiverRat", 0, 1 } }));
    settleFor(100);
    EXPECT_EQ(t->levelString(), level);
    EXPECT_EQ(t->lists().ranking()->value(0, "rankLabel").toString(), "-");
    EXPECT_EQ(t->lists().detail()->count(), 0);
    send(W::reentryVisible(TID + 1, true));
    settleFor(80);
    EXPECT_FALSE(t->reentryButtonVisible());
    send(W::reentryVisible(TID, true));
    ASSERT_TRUE(waitFor([&] { return onScreen("reentryButton") != nullptr; }));
    tap("reentryButton");
    ASSERT_TRUE(waitCount(Move::c_t_rentry_options_dialog_query, 1));
    EXPECT_EQ(last(Move::c_t_rentry_options_dialog_query), (QList<qint32>{ PLAYER, TID }));

    // A close for the registering state is not this screen's.
    send(W::closeIf(id, GameConstants::REGISTERING, GameConstants::RUNNING));
    settleFor(80);
    EXPECT_EQ(current<TournamentViewRUNNING>(), t);
    // Running to completed: the running screen goes with one close-subscription, the completed one opens.
    send(W::closeIf(id, GameConstants::RUNNING_REBUY_ADDON_OPEN, GameConstants::COMPLETED));
    ASSERT_TRUE(waitFor([&] { return current<TournamentViewCOMPLETED>() != nullptr; }));
    ASSERT_TRUE(waitCount(Move::c_t_lobby_viewLobby_closeSubscription, 1));
    settleFor(60);
    EXPECT_EQ(count(Move::c_t_lobby_viewLobby_closeSubscription), 1);
    EXPECT_EQ(last(Move::c_t_lobby_viewLobby_closeSubscription), (QList<qint32>{ PLAYER, TID }));
    EXPECT_EQ(current<TournamentViewCOMPLETED>()->tournamentState(), GameConstants::RUNNING_REENTRY_OPEN);
}

// A large tournament's lobby shows whole: 5,000 tables and their 45,000 entries
// come in one reply through the decoder and are drawn, largest stacks first.
TEST_F(RunningRoad, FiveThousandTablesAndTheirEntriesShow)
{
    BindingLoopWatch loops;
    openRunning(GameConstants::RUNNING);
    auto* t = current<TournamentViewRUNNING>();
    ASSERT_TRUE(t);
    W::Running r = running();
    r.tables.clear();
    r.players.clear();
    for (int i = 0; i < 5000; ++i)
        r.tables.append({ i + 1, 100000.0 + i * 10, 2000, 9 });
    for (int e = 0; e < 45000; ++e)
        r.players.append({ e + 1, 10000 + e, QStringLiteral("p%1").arg(e + 1), 0, 1000.0 + e, true });
    r.entrants = r.entries = r.remainingEntrants = r.remainingEntries = 45000;
    r.remainingTables = 5000;
    send(W::runningView(r));
    ASSERT_TRUE(waitFor([&] { return t->currentStateVesk() == "summaryGroup"; }));
    EXPECT_EQ(t->lists().tables()->count(), 5000);
    EXPECT_EQ(t->lists().ranking()->count(), 45000);

    tap("tab_Tables");
    ASSERT_TRUE(waitFor([&] { return onScreen("tableRow_5000") != nullptr; }));
    // At a phone's width the stack columns' headings take a second line rather than cut.
    QQuickItem* tables = onScreen("tablesGroup");
    ASSERT_TRUE(tables);
    for (const auto& [name, shown] : { std::pair { "headThird", "Largest stack" }, std::pair { "headFourth", "Smallest stack" } }) {
        const QQuickItem* head = visibleIn(tables, QString::fromLatin1(name));
        ASSERT_TRUE(head) << name;
        EXPECT_EQ(head->property("text").toString(), QString::fromLatin1(shown));
        EXPECT_FALSE(head->property("truncated").toBool()) << name;
    }
    QQuickItem* largest = onScreen("tableRow_5000");
    EXPECT_EQ(visibleIn(largest, "secondLabel")->property("text").toString(), "9");
    EXPECT_EQ(visibleIn(largest, "thirdLabel")->property("text").toString(), "149,990");
    EXPECT_EQ(visibleIn(largest, "fourthLabel")->property("text").toString(), "2,000");
    ASSERT_NE(onScreen("tableRow_4999"), nullptr);
    EXPECT_LT(onScreen("tableRow_5000")->y(), onScreen("tableRow_4999")->y());
    shoot("tournament_running_5000_tables");

    tap("tab_Ranking");
    ASSERT_TRUE(waitFor([&] { return onScreen("rankingRow_p45000") != nullptr; }));
    QQuickItem* leader = onScreen("rankingRow_p45000");
    EXPECT_EQ(visibleIn(leader, "firstLabel")->property("text").toString(), "-");
    EXPECT_EQ(visibleIn(leader, "thirdLabel")->property("text").toString(), "45,999");
    shoot("tournament_running_45000_entries");

    // Scrolled a thousand rows down, the ranking stays there across a visit to the tables.
    const auto topRow = [&] {
        QQuickItem* list = onScreen("rankingCmp");
        int row = -1;
        if (list)
            QMetaObject::invokeMethod(list, "indexAt", Q_RETURN_ARG(int, row), Q_ARG(qreal, 10),
                Q_ARG(qreal, list->property("contentY").toReal() + 1));
        return row;
    };
    QQuickItem* ranking = onScreen("rankingCmp");
    ASSERT_TRUE(ranking);
    QMetaObject::invokeMethod(ranking, "positionViewAtIndex", Q_ARG(int, 1000), Q_ARG(int, 0)); // ListView.Beginning
    ASSERT_TRUE(waitFor([&] { return topRow() == 1000; })) << topRow();
    ASSERT_NE(onScreen("rankingRow_p44000"), nullptr);
    tap("tab_Tables");
    ASSERT_TRUE(waitFor([&] { return onScreen("tableRow_5000") != nullptr; }));
    tap("tab_Ranking");
    ASSERT_TRUE(waitFor([&] { return topRow() == 1000; })) << topRow();
    EXPECT_NE(onScreen("rankingRow_p44000"), nullptr);
    // No row's layout fed itself on the way (each would be laid out again and again).
    EXPECT_TRUE(loops.loops().isEmpty()) << loops.loops().join(QLatin1Char('\n')).toStdString();
}

// A view reply the decoder refuses (here cut short) ends the lobby's wait: the
// summary with the error alert, and the lobby closes as ever.
TEST_F(RunningRoad, ARefusedViewEndsTheWaitWithTheErrorAlert)
{
    openRunning(GameConstants::RUNNING);
    auto* t = current<TournamentViewRUNNING>();
    ASSERT_TRUE(t);
    EXPECT_EQ(t->currentStateVesk(), "loading");
    const QByteArray whole = W::runningView(running());
    send(whole.left(whole.size() / 2));
    ASSERT_TRUE(waitFor([] { return topAlert() != nullptr; }));
    EXPECT_EQ(alerts(), QStringList { Loc("Error") + ": " + Loc("WebServiceErrorMessage") });
    EXPECT_EQ(t->currentStateVesk(), "summaryGroup");
    scene.click(buttonIn(topAlert(), topAlert()->property("buttonLabels").toStringList().value(0)));
    ASSERT_TRUE(waitFor([] { return topAlert() == nullptr; }));
    shoot("tournament_running_refused");
    QTest::keyClick(scene.window, Qt::Key_Escape);
    ASSERT_TRUE(waitFor([&] { return current<TournamentViewRUNNING>() == nullptr; }));
}

// Register in the registering lobby, follow the start into the running lobby, look
// at the settings, see a bust-out and a level change arrive, and watch a table.
TEST_F(RunningRoad, FromRegisteringToWatchingATable)
{
    auto row = std::make_shared<LobbyTourneyGridRowModel>();
    row->tournamentID = TID;
    row->gameTypeID = GAME;
    row->tournamentTypeID = 2;
    row->tournamentState = GameConstants::REGISTERING;
    row->IP_Port = server.addressKey();
    LobbyFactory::createNewLobby(1, -1)->mtt.add(row);

    LED::dispatch_VIEW_TOURNAMENT_REGISTERING_VIEW(std::make_shared<T_ViewTournamentViewResponse>(1, -1, TID, GAME, 2,
        GameConstants::REGISTERING, server.addressKey(), id.name, true));
    settleFor(60);
    auto* reg = current<TournamentViewREGISTERING>();
    ASSERT_TRUE(reg);
    ASSERT_TRUE(waitCount(Move::c_t_lobby_viewLobby, 1));
    {
        PayloadBuilder b(Move::s_t_lobby_viewREGISTERING);
        b.i32(2).i32(TID).i32(1).i32(-1).i32(GAME).str(id.name).str("Registration closes at the start.");
        b.i32(26).i32(29).i32(3).i32(2).i32(90).i32(9).f64(5000).i32(1).f64(1.9e12).i32(0).i32(1);
        b.boolean(false).i32(1).boolean(true);
        W::schedules(b, { { 1, 2, 0, { 50, 30, 20 } } }, 2500, 2600, 0);
        b.i32(0); // players
        b.money(2500).money(2600).boolean(true).i32(0).i32(0);
        b.i32(1).i32(4).i32(1).f64(0).i32(1).i32(-1); // a freeroll
        b.boolean(true).f64(0).i32(0).i32(0).i32(1);
        b.i32(0).i32(0).f64(0).i32(0).f64(0).i32(0).i32(0).f64(0).i32(0);
        b.money(0).boolean(false).boolean(false);
        send(b.compressedPayload());
    }
    ASSERT_TRUE(waitFor([&] { return reg->currentStateVesk() == "summaryGroup"; }));
    shoot("tournament_running_road_registering");

    // Register: the query, the dialog, the registration, the server's yes.
    tap("registerButton");
    ASSERT_TRUE(waitCount(Move::c_t_register_query, 1));
    {
        PayloadBuilder q(Move::s_t_register_query);
        q.i32(TID).i32(GAME).i32(1).i32(4).i32(1).f64(0).i32(1).i32(-1).boolean(true);
        q.str(id.name).i32(1).i32(0);
        send(q.payload());
    }
    ASSERT_TRUE(waitFor([&] {
        return topPopup() && qobject_cast<RegisterUnregisterDialog*>(topPopup()->property("logic").value<QObject*>());
    }));
    tapInPopup("registerButton");
    ASSERT_TRUE(waitCount(Move::c_t_register, 1));
    {
        PayloadBuilder ok(Move::s_t_registerMessage_success);
        ok.i32(TID).i32(GAME).i32(1).i32(1).i32(1).boolean(true).i32(5).money(0);
        ok.i32(4).i32(1).f64(0).i32(1).i32(-1);
        send(ok.payload());
    }
    ASSERT_TRUE(waitFor([&] { return reg->unregisterVisible(); }));
    EXPECT_TRUE(JoinedTournaments::isPlayerJoined(GAME, TID));
    PopupManager::instance()->removeAllPopUps();

    // The tournament starts: the registering lobby hands over to the running one.
    row->tournamentState = GameConstants::RUNNING;
    send(W::closeIf(id, GameConstants::REGISTERING, GameConstants::RUNNING));
    ASSERT_TRUE(waitFor([&] { return current<TournamentViewRUNNING>() != nullptr; }));
    auto* t = current<TournamentViewRUNNING>();
    EXPECT_EQ(sm->currentTag(), TournamentViewRUNNING::getTag(1, -1, TID));
    for (const auto& c : sm->screens())
        EXPECT_NE(c->tag, TournamentViewREGISTERING::getTag(1, -1, TID)); // handed over, not kept
    ASSERT_TRUE(waitCount(Move::c_t_lobby_viewLobby, 2));
    EXPECT_EQ(last(Move::c_t_lobby_viewLobby), (QList<qint32>{ PLAYER, TID, GameConstants::RUNNING }));
    send(W::runningView(running()));
    ASSERT_TRUE(waitFor([&] { return t->currentStateVesk() == "summaryGroup"; }));
    EXPECT_EQ(text("levelLabel"), LocArg("levelString", { "6", "100", "200", "25" }));
    EXPECT_EQ(text("entrantsLabel"), LocArg("RemainingEntrantsWithEntries", { "27", "30", "18", "19", "3" }));
    EXPECT_EQ(t->largestStackString(), "48,250");
    EXPECT_EQ(t->prizePoolString(), LocArg("GuaranteedAndCurrentPrizePoolX", { "2,500", "2,700 " + GameConstants::getCurrencyIDString(0) }));
    EXPECT_TRUE(t->startedString().endsWith(LocArg("startedString", { "1", "20", "0" }))
        || t->startedString().endsWith(LocArg("startedString", { "1", "20", "1" })))
        << t->startedString().toStdString();
    shoot("tournament_running_summary");

    // More info...: the settings screen, its blinds and prizes.
    tap("tab_More info...");
    ASSERT_TRUE(waitFor([&] { return current<TournamentInfo>() != nullptr; }));
    auto* info = current<TournamentInfo>();
    ASSERT_TRUE(waitCount(Move::c_t_lobby_viewInfo, 1));
    W::Info i;
    i.id = id;
    i.id.description = QStringLiteral("Deep stacks, twelve-minute levels.");
    i.maxPlayers = 180;
    i.startingChips = 5000;
    i.startsAt = 1.9e12;
    i.entriesAllowed = 3;
    i.levels = { { 1, 10, 20, 0, 720 }, { 2, 15, 30, 0, 720 }, { 3, 25, 50, 5, 90 }, { 4, 50, 100, 10, 600 } };
    i.guaranteed = 2500;
    i.pool = 2700;
    i.schedules = { { 1, 2, 20, { 65, 35 } }, { 2, 21, 0, { 50, 30, 20 } } };
    i.currentScheduleID = 2;
    send(W::infoView(i));
    ASSERT_TRUE(waitFor([&] { return info->currentStateVesk() == "summaryGroup"; }));
    EXPECT_EQ(info->title(), LocArg("TournamentInfoX", { id.name }));
    EXPECT_EQ(info->infoLabel(), LocArg("Entry_MultiEntry", { "3" }));
    shoot("tournament_settings_summary");
    tap("tab_Blinds");
    EXPECT_EQ(info->currentStateVesk(), "blindsGroup");
    QStringList blinds, minutes;
    for (const QVariant& v : info->blindRows()) {
        blinds << v.toMap().value("blindsLabel").toString();
        minutes << v.toMap().value("minuteLabel").toString();
    }
    EXPECT_EQ(blinds, (QStringList{ "10/20", "15/30", "25/50", "50/100" }));
    EXPECT_EQ(minutes, (QStringList{ "12", "12", "1", "10" }));
    shoot("tournament_settings_blinds");
    tap("tab_Prizes");
    EXPECT_EQ(info->selectedPrizeScheduleIndex(), 1);
    tap("schedulePick_0");
    EXPECT_EQ(info->selectedPrizeScheduleIndex(), 0);
    shoot("tournament_settings_prizes");
    ASSERT_TRUE(waitCount(Move::c_t_lobby_viewLobby_createSubscription, 2));
    const int closes = count(Move::c_t_lobby_viewLobby_closeSubscription); // the registering lobby's
    tap("closeIcon");
    ASSERT_TRUE(waitFor([&] { return current<TournamentViewRUNNING>() == t; }));
    settleFor(60);
    EXPECT_EQ(count(Move::c_t_lobby_viewLobby_closeSubscription), closes); // the settings screen closes none

    // A bust-out and a level change arrive.
    send(W::bustOut(id, { { 106, 19 } }));
    send(W::blindsLevel(id, LevelState::LEVEL_IN_X_TIME, 7, 150, 300, 25, true, 200, 400, 50, 12 * 60e3));
    send(W::remaining(id, 3, 27, 17, 30, 18));
    // Three messages: the last one read brings the entrants.
    ASSERT_TRUE(waitFor([&] { return text("levelLabel") == LocArg("levelString", { "7", "150", "300", "25" }); }));
    EXPECT_TRUE(waitFor([&] { return text("entrantsLabel") == LocArg("RemainingEntrantsWithEntries", { "27", "30", "17", "18", "3" }); }))
        << text("entrantsLabel").toStdString();
    // A row's labels stand under their headings: the first two columns by their
    // left edges, the amounts by their right ones, chevron or none.
    const auto underTheirHeadings = [&](const QString& rowName) {
        QQuickItem* row = onScreen(rowName);
        ASSERT_NE(row, nullptr) << rowName.toStdString();
        const std::tuple<const char*, const char*, bool> columns[] = { { "firstLabel", "headFirst", false },
            { "secondLabel", "headSecond", false }, { "thirdLabel", "headThird", true }, { "fourthLabel", "headFourth", true } };
        for (const auto& [label, heading, byRight] : columns) {
            QQuickItem* l = visibleIn(row, label);
            QQuickItem* h = visibleIn(sm->currentScreen(), heading); // the shown list's: the other groups are hidden
            if (!h || h->property("text").toString().isEmpty())
                continue;
            ASSERT_NE(l, nullptr) << label;
            const auto edge = [byRight = byRight](QQuickItem* i) {
                return i->mapToScene(QPointF(byRight ? i->width() : 0, 0)).x();
            };
            EXPECT_NEAR(edge(l), edge(h), 0.5) << rowName.toStdString() << " " << label;
        }
    };
    tap("tab_Ranking");
    EXPECT_EQ(t->currentStateVesk(), "rankingGroup");
    QQuickItem* busted = onScreen("rankingRow_Gutshot");
    ASSERT_NE(busted, nullptr);
    EXPECT_EQ(visibleIn(busted, "firstLabel")->property("text").toString(), "19th");
    EXPECT_EQ(visibleIn(busted, "thirdLabel")->property("text").toString(), Loc("FINISHED"));
    // Finished: the player and the text in 0xEEEEEE, normal weight; still in: 0x35D800, bold.
    for (const char* label : { "secondLabel", "thirdLabel" }) {
        EXPECT_EQ(visibleIn(busted, label)->property("color").value<QColor>(), QColor(0xEEEEEE)) << label;
        EXPECT_FALSE(visibleIn(busted, label)->property("bold").toBool()) << label;
    }
    QQuickItem* in = onScreen("rankingRow_RiverRat");
    ASSERT_NE(in, nullptr);
    for (const char* label : { "secondLabel", "thirdLabel" }) {
        EXPECT_EQ(visibleIn(in, label)->property("color").value<QColor>(), QColor(0x35D800)) << label;
        EXPECT_TRUE(visibleIn(in, label)->property("bold").toBool()) << label;
    }
    underTheirHeadings("rankingRow_RiverRat");
    underTheirHeadings("rankingRow_Gutshot");
    shoot("tournament_running_ranking");
    tap("tab_Payout");
    shoot("tournament_running_payout");

    // The tables, one table's players, and watching it.
    tap("tab_Tables");
    EXPECT_EQ(t->currentStateVesk(), "tablesGroup");
    EXPECT_EQ(column(t->lists().tables(), "tableLabel"), (QStringList{ "12", "11", "13" }));
    underTheirHeadings("tableRow_11");
    shoot("tournament_running_tables");
    tap("tableRow_11");
    EXPECT_EQ(t->currentStateVesk(), "tableDetailGroup");
    ASSERT_TRUE(waitCount(Move::c_t_lobby_viewTableGridDetail, 1));
    EXPECT_EQ(last(Move::c_t_lobby_viewTableGridDetail), (QList<qint32>{ PLAYER, TID, 11 }));
    send(W::tableDetail(id, 11, { { 101, 501, "AceHigh", 0, 12000 }, { 100, 500, "RiverRat", 0, 31000 },
                                    { 105, 505, "alice", 0, 1900 } }));
    ASSERT_TRUE(waitFor([&] { return t->lists().detail()->count() == 3; }));
    EXPECT_EQ(column(t->lists().detail(), "playerLabel"), (QStringList{ "RiverRat", "AceHigh", "alice" }));
    EXPECT_EQ(text("tableDetailTitle"), LocArg("TableX", { "11" }));
    underTheirHeadings("detailRow_RiverRat");
    shoot("tournament_running_table_detail");
    tap("viewTableButton");
    ASSERT_TRUE(waitFor([&] { return sm->currentTag() == RootTableRouting::tourneyTag(GAME, TID, 11); }));
    shoot("tournament_running_watching");
}

// A wake-up reloads one second later: loading, the view and re-entry queries
// again, then the summary on its first tab, subscribed anew without a close.
TEST_F(RunningRoad, WakeUpReloadsAfterASecondOnTheSummary)
{
    openRunning(GameConstants::RUNNING);
    auto* t = current<TournamentViewRUNNING>();
    ASSERT_TRUE(t);
    send(W::runningView(running()));
    ASSERT_TRUE(waitFor([&] { return t->currentStateVesk() == "summaryGroup"; }));
    t->chooseTab(2);
    ASSERT_EQ(t->currentStateVesk(), "rankingGroup");
    ASSERT_TRUE(waitCount(Move::c_t_lobby_viewLobby_createSubscription, 1));

    LED::dispatch_WAKE_UP_FROM_BACKGROUND();
    FrameClock::instance()->advance(0.5);
    scene.settle();
    EXPECT_EQ(t->currentStateVesk(), "rankingGroup");
    FrameClock::instance()->advance(0.6);
    scene.settle();
    EXPECT_EQ(t->currentStateVesk(), "loading");
    ASSERT_TRUE(waitCount(Move::c_t_lobby_viewLobby, 2));
    ASSERT_TRUE(waitCount(Move::c_t_rentry_button_visible_query, 2));
    send(W::runningView(running()));
    ASSERT_TRUE(waitFor([&] { return t->currentStateVesk() == "summaryGroup"; }));
    EXPECT_EQ(t->selectedTabIndex(), 0);
    ASSERT_TRUE(waitCount(Move::c_t_lobby_viewLobby_createSubscription, 2));
    EXPECT_EQ(count(Move::c_t_lobby_viewLobby_closeSubscription), 0);
    EXPECT_TRUE(t->isTimerRunning());
}

// The running app on the real frame clock: the "Next level" row, read in every
// frame, shows each second from 30 down to 1 once and for one tick each, then
// the empty duration.
TEST_F(RunningRoad, NextLevelShowsEverySecondOnceOnTheRealFrameClock)
{
    openRunning(GameConstants::RUNNING);
    auto* t = current<TournamentViewRUNNING>();
    ASSERT_TRUE(t);
    // Shown once the reply is in; read in every frame from then on.
    QQuickItem* row = sm->currentScreen()->findChild<QQuickItem*>("nextLevelRow");
    ASSERT_TRUE(row);
    W::Running r = running();
    r.nextLevelMs = 30000;
    const auto next = [&](double ms) {
        return LocArg("LevelState.LEVEL_IN_X_TIME", { Utils::durationInSentence(ms), "150", "300", "25" });
    };

    FrameClock* clock = FrameClock::instance();
    clock->setManual(false);
    const auto manual = qScopeGuard([clock] { clock->setManual(true); });
    QStringList shown, perTick;
    QObject::connect(t, &TournamentViewRUNNING::clockChanged, t, [&] { perTick << t->nextLevelString(); });
    const int sampler = clock->addFrameHandler([&](double) {
        const QString v = row->property("value").toString();
        if (!v.isEmpty() && (shown.isEmpty() || shown.last() != v))
            shown << v;
    });
    send(W::runningView(r));
    EXPECT_TRUE(QTest::qWaitFor([&] { return t->nextLevelString() == next(0); }, 45000));
    QTest::qWait(1500); // a further tick keeps the empty duration
    clock->cancel(sampler);

    QStringList want;
    for (int s = 30; s >= 1; --s)
        want << next(s * 1000.0);
    want << next(0);
    EXPECT_EQ(shown, want);
    // One tick per second shown: the reply's text, then one text per tick.
    ASSERT_GE(perTick.size(), 32);
    EXPECT_EQ(perTick.mid(0, 31), want);
    EXPECT_EQ(perTick.last(), next(0));
}

// The settings screen shows the schedule picked until a schedule push names
// another; a pool push keeps the pick with the new amounts; closing sends nothing.
TEST_F(RunningRoad, SettingsFollowThePicksAndThePrizePushes)
{
    LED::dispatch_VIEW_TOURNAMENT_INFO(std::make_shared<T_ViewTournamentInfoResponse>(1, -1, TID, GAME, 2,
        GameConstants::REGISTERING, server.addressKey(), id.name));
    settleFor(60);
    auto* info = current<TournamentInfo>();
    ASSERT_TRUE(info);
    W::Info i;
    i.id = id;
    i.guaranteed = 0;
    i.pool = 100;
    i.schedules = { { 1, 2, 20, { 65, 35 } }, { 2, 21, 0, { 50, 30, 20 } } };
    i.currentScheduleID = 2;
    send(W::infoView(i));
    ASSERT_TRUE(waitFor([&] { return info->currentStateVesk() == "summaryGroup"; }));
    ASSERT_TRUE(waitCount(Move::c_t_lobby_viewLobby_createSubscription, 1));
    const QString chips = " " + GameConstants::getCurrencyIDString(0);
    EXPECT_EQ(info->selectedPrizeScheduleIndex(), 1);
    EXPECT_EQ(info->prizePoolString(), "100" + chips);

    const auto pool = [&](double guaranteed, double amount) {
        send(W::body(Move::s_pushT_lobby_prizePool,
            W::push(Move::s_pushT_lobby_prizePool, id).money(guaranteed).money(amount)));
    };
    const auto scheduleInForce = [&](qint32 scheduleID) {
        send(W::body(Move::s_pushT_lobby_prizeSchedule,
            PayloadBuilder(Move::s_pushT_lobby_prizeSchedule).i32(TID).i32(GAME).i32(scheduleID)));
    };
    info->chooseSchedule(0);
    pool(0, 250);
    ASSERT_TRUE(waitFor([&] { return info->prizePoolString() == "250" + chips; }));
    EXPECT_EQ(info->selectedPrizeScheduleIndex(), 0);
    scheduleInForce(2);
    ASSERT_TRUE(waitFor([&] { return info->selectedPrizeScheduleIndex() == 1; }));
    // An id no schedule has: the shown one stays, and pool pushes no longer remake its text.
    scheduleInForce(9);
    pool(0, 400);
    settleFor(100);
    EXPECT_EQ(info->selectedPrizeScheduleIndex(), 1);
    EXPECT_EQ(info->prizePoolString(), "250" + chips);

    info->close();
    settleFor(80);
    EXPECT_EQ(current<TournamentInfo>(), nullptr);
    EXPECT_EQ(count(Move::c_t_lobby_viewLobby_closeSubscription), 0);
}

} // namespace
