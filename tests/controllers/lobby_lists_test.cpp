#include "controllers/LobbyRingGameTableFactory.h"
#include "controllers/LobbySlotLottoFactory.h"
#include "controllers/LobbyTournamentFactory.h"
#include "constants/GameConstants.h"
#include "support/ModelMirror.h"
#include "support/ShownRowPlace.h"

#include <QAbstractItemModelTester>
#include <QTest>
#include <QPersistentModelIndex>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace felt;

namespace {

// Row builders per list: a key, the value the list sorts by, the server.
struct RingKind {
    using List = LobbyRingGameTableFactory;
    using Row = LobbyRingGameTableModel;
    static std::shared_ptr<Row> make(qint32 key, double sortValue, const QString& server = "A:1")
    {
        auto r = std::make_shared<Row>();
        r->tableID = key;
        r->blind1 = sortValue;
        r->blind2 = sortValue * 2;
        r->IP_Port = server;
        r->updateText();
        return r;
    }
    static qint32 keyOf(const Row& r) { return r.tableID; }
    static void setSort(Row& r, double v) { r.blind1 = v; }
    static void push(List& l, const QString& server, const List::Rows& rows) { l.pushTables(server, rows); }
    static void dropServer(List& l, const QString& server) { l.removeTables(server); }
};

struct FastKind {
    using List = LobbyFastPokerRingGameFactory;
    using Row = LobbyFastPokerRingGameModel;
    static std::shared_ptr<Row> make(qint32 key, double sortValue, const QString& server = "A:1")
    {
        auto r = std::make_shared<Row>();
        r->gameID = key;
        r->blind1 = sortValue;
        r->IP_Port = server;
        r->updateText();
        return r;
    }
    static qint32 keyOf(const Row& r) { return r.gameID; }
    static void setSort(Row& r, double v) { r.blind1 = v; }
    static void push(List& l, const QString& server, const List::Rows& rows) { l.pushGames(server, rows); }
    static void dropServer(List& l, const QString& server) { l.removeGames(server); }
};

// Sit-and-goes sort by enrolled, larger first: the sort value is negated so that the
// shared cases ("smaller value first") hold for every list.
struct SitnGoKind {
    using List = LobbySitnGoFactory;
    using Row = LobbyTourneyGridRowModel;
    static std::shared_ptr<Row> make(qint32 key, double sortValue, const QString& server = "A:1")
    {
        auto r = std::make_shared<Row>();
        r->tournamentID = key;
        r->enrolled = qint32(-sortValue);
        r->IP_Port = server;
        return r;
    }
    static qint32 keyOf(const Row& r) { return r.tournamentID; }
    static void setSort(Row& r, double v) { r.enrolled = qint32(-v); }
    static void push(List& l, const QString& server, const List::Rows& rows) { l.pushTourneys(server, rows); }
    static void dropServer(List& l, const QString& server) { l.removeTourneys(server); }
};

struct TournamentKind {
    using List = LobbyTournamentFactory;
    using Row = LobbyTourneyGridRowModel;
    static std::shared_ptr<Row> make(qint32 key, double sortValue, const QString& server = "A:1")
    {
        auto r = std::make_shared<Row>();
        r->tournamentID = key;
        r->startDateTime = sortValue;
        r->IP_Port = server;
        return r;
    }
    static qint32 keyOf(const Row& r) { return r.tournamentID; }
    static void setSort(Row& r, double v) { r.startDateTime = v; }
    static void push(List& l, const QString& server, const List::Rows& rows) { l.pushTourneys(server, rows); }
    static void dropServer(List& l, const QString& server) { l.removeTourneys(server); }
};

// Lottery rows name no server; `server` is ignored.
struct LottoKind {
    using List = LobbySlotLottoFactory;
    using Row = SlotLotto_GameModel;
    static std::shared_ptr<Row> make(qint32 key, double sortValue, const QString& = {})
    {
        auto r = std::make_shared<Row>();
        r->tableID = key;
        r->maxBet = sortValue;
        return r;
    }
    static qint32 keyOf(const Row& r) { return r.tableID; }
    static void setSort(Row& r, double v) { r.maxBet = v; }
};

template <class Kind>
QList<qint32> keys(const typename Kind::List& list)
{
    QList<qint32> out;
    for (const auto& r : list.rows())
        out.append(Kind::keyOf(*r));
    return out;
}

using Mirror = ModelMirror;

// Counts every kind of change signal a model emits.
struct Signals {
    explicit Signals(QAbstractItemModel& m)
        : inserted(&m, &QAbstractItemModel::rowsInserted)
        , removed(&m, &QAbstractItemModel::rowsRemoved)
        , moved(&m, &QAbstractItemModel::rowsMoved)
        , changed(&m, &QAbstractItemModel::dataChanged)
        , layout(&m, &QAbstractItemModel::layoutChanged)
        , reset(&m, &QAbstractItemModel::modelReset)
    {
    }
    QSignalSpy inserted, removed, moved, changed, layout, reset;

    // first and last row of the n-th signal of a row-range spy
    static std::pair<int, int> range(QSignalSpy& spy, int n) { return {spy.at(n).at(1).toInt(), spy.at(n).at(2).toInt()}; }
    static std::pair<int, int> changedRange(QSignalSpy& spy, int n)
    {
        return {spy.at(n).at(0).value<QModelIndex>().row(), spy.at(n).at(1).value<QModelIndex>().row()};
    }
};

template <class List>
int keyRole(const List& list, const QByteArray& name)
{
    return list.roleNames().key(name, -1);
}


template <class Kind>
class LobbyListRules : public ::testing::Test {
protected:
    using Rows = typename Kind::List::Rows;
    typename Kind::List list;

    int role() const
    {
        if (std::is_same_v<Kind, FastKind>)
            return keyRole(list, "gameID");
        const int t = keyRole(list, "tournamentID");
        return t != -1 ? t : keyRole(list, "tableID");
    }
    // Rows with keys 1..n and the given sort values, all from server A.
    void fill(const QList<double>& values)
    {
        Rows rows;
        for (qsizetype i = 0; i < values.size(); ++i)
            rows.append(Kind::make(qint32(i + 1), values[i]));
        list.addRows(rows);
    }
};

using Kinds = ::testing::Types<RingKind, FastKind, SitnGoKind, TournamentKind, LottoKind>;
TYPED_TEST_SUITE(LobbyListRules, Kinds);

TYPED_TEST(LobbyListRules, BulkAddSortsAndTheLaterOfTwoRowsWithOneKeyWins)
{
    using K = TypeParam;
    const auto later = K::make(1, 0.5);
    this->list.addRows({K::make(1, 3), K::make(2, 1), K::make(3, 2), later});
    EXPECT_EQ(keys<K>(this->list), (QList<qint32>{1, 2, 3}));
    EXPECT_EQ(this->list.find(1), later);
    EXPECT_EQ(this->list.count(), 3);
}

TYPED_TEST(LobbyListRules, SortOrderOfEachList)
{
    using K = TypeParam;
    // 50, 5, 20 (sort values) are listed 5, 20, 50 whichever list it is.
    this->fill({50, 5, 20});
    EXPECT_EQ(keys<K>(this->list), (QList<qint32>{2, 3, 1}));
}

TYPED_TEST(LobbyListRules, NewRowIsOneInsertionAtItsPlace)
{
    using K = TypeParam;
    this->fill({1, 3});
    Mirror mirror(this->list, this->role());
    Signals s(this->list);
    this->list.addRow(K::make(3, 2));
    this->list.flush();
    EXPECT_EQ(keys<K>(this->list), (QList<qint32>{1, 3, 2}));
    ASSERT_EQ(s.inserted.count(), 1);
    EXPECT_EQ(Signals::range(s.inserted, 0), std::make_pair(1, 1));
    EXPECT_EQ(s.removed.count() + s.moved.count() + s.changed.count() + s.layout.count() + s.reset.count(), 0);
    EXPECT_EQ(mirror.keys(), keys<K>(this->list));
}

TYPED_TEST(LobbyListRules, ListedKeyIsReplacedInPlaceWithoutSorting)
{
    using K = TypeParam;
    this->fill({1, 2, 3});
    Signals s(this->list);
    const auto replacement = K::make(1, 10);
    this->list.addRow(replacement);
    this->list.flush();
    EXPECT_EQ(keys<K>(this->list), (QList<qint32>{1, 2, 3}));
    EXPECT_EQ(this->list.find(1), replacement);
    ASSERT_EQ(s.changed.count(), 1);
    EXPECT_EQ(Signals::changedRange(s.changed, 0), std::make_pair(0, 0));
    EXPECT_EQ(s.inserted.count() + s.removed.count() + s.moved.count() + s.reset.count(), 0);

    // update() of a key not listed does nothing.
    this->list.updateRow(K::make(9, 0));
    this->list.flush();
    EXPECT_EQ(this->list.count(), 3);
    EXPECT_EQ(s.changed.count(), 1);
}

TYPED_TEST(LobbyListRules, InPlaceChangeKeepsItsPlaceUntilTheNextNewRow)
{
    using K = TypeParam;
    this->fill({1, 2, 3});
    Mirror mirror(this->list, this->role());
    Signals s(this->list);
    const auto changed = this->list.changeRow(1, [](typename K::Row& r) { K::setSort(r, 10); });
    ASSERT_TRUE(changed);
    this->list.flush();
    EXPECT_EQ(keys<K>(this->list), (QList<qint32>{1, 2, 3}));
    ASSERT_EQ(s.changed.count(), 1);
    EXPECT_EQ(Signals::changedRange(s.changed, 0), std::make_pair(0, 0));

    this->list.addRow(K::make(4, 2.5));
    this->list.flush();
    EXPECT_EQ(keys<K>(this->list), (QList<qint32>{2, 4, 3, 1}));
    EXPECT_EQ(s.moved.count(), 1);
    EXPECT_EQ(s.inserted.count(), 1);
    EXPECT_EQ(s.removed.count() + s.layout.count() + s.reset.count(), 0);
    EXPECT_EQ(mirror.keys(), keys<K>(this->list));

    EXPECT_FALSE(this->list.changeRow(77, [](typename K::Row&) {}));
}

TYPED_TEST(LobbyListRules, RemoveAndClear)
{
    using K = TypeParam;
    this->fill({1, 2, 3});
    const auto* container = &this->list.rows();
    Signals s(this->list);
    this->list.removeKey(2);
    this->list.flush();
    ASSERT_EQ(s.removed.count(), 1);
    EXPECT_EQ(Signals::range(s.removed, 0), std::make_pair(1, 1));
    EXPECT_EQ(keys<K>(this->list), (QList<qint32>{1, 3}));
    this->list.removeKey(2); // no longer listed
    this->list.flush();
    EXPECT_EQ(s.removed.count(), 1);

    this->list.removeKey(3);
    this->list.flush();
    this->list.clearRows(); // a list of one row
    EXPECT_EQ(this->list.count(), 0);
    EXPECT_EQ(&this->list.rows(), container);
    EXPECT_EQ(s.reset.count(), 0);
    this->list.clearRows(); // already empty: nothing to announce
    EXPECT_EQ(s.removed.count(), 3);
}

TYPED_TEST(LobbyListRules, ResortOfManyRowsIsOneLayoutChangeThatCarriesIndexes)
{
    using K = TypeParam;
    QList<double> values;
    for (int i = 1; i <= 40; ++i)
        values.append(i);
    this->fill(values);
    Mirror mirror(this->list, this->role());
    // Reverse the order by in-place changes, which don't sort.
    for (int i = 1; i <= 40; ++i)
        this->list.changeRow(i, [i](typename K::Row& r) { K::setSort(r, 100 - i); });
    const QPersistentModelIndex held = this->list.index(0); // key 1, going last
    Signals s(this->list);
    this->list.addRow(K::make(41, 0));
    this->list.flush();
    ASSERT_EQ(this->list.count(), 41);
    EXPECT_EQ(keys<K>(this->list).first(), 41);
    EXPECT_EQ(keys<K>(this->list).last(), 1);
    EXPECT_EQ(s.layout.count(), 1);
    EXPECT_EQ(s.inserted.count(), 1);
    EXPECT_EQ(s.reset.count() + s.moved.count(), 0);
    EXPECT_EQ(held.row(), 40);
    EXPECT_EQ(mirror.keys(), keys<K>(this->list));
}

TYPED_TEST(LobbyListRules, ChangeOfManyScatteredRowsIsOneReset)
{
    using K = TypeParam;
    QList<double> values;
    for (int i = 1; i <= 400; ++i)
        values.append(i);
    this->fill(values);
    Mirror mirror(this->list, this->role());
    Signals s(this->list);
    // Every other row is new and lands between the old ones: 200 separate insertions.
    typename TestFixture::Rows more;
    for (int i = 1; i <= 200; ++i)
        more.append(K::make(1000 + i, 2 * i + 0.5));
    this->list.addRows(more);
    EXPECT_EQ(this->list.count(), 600);
    EXPECT_EQ(s.reset.count(), 1);
    EXPECT_EQ(s.inserted.count(), 0);
    EXPECT_EQ(mirror.keys(), keys<K>(this->list));
    EXPECT_EQ(keys<K>(this->list).mid(0, 4), (QList<qint32>{1, 2, 1001, 3}));
}

// The rules that depend on the sending server (every list but the lottery).
template <class Kind>
class ServerRows : public LobbyListRules<Kind> {};
using ServerKinds = ::testing::Types<RingKind, FastKind, SitnGoKind, TournamentKind>;
TYPED_TEST_SUITE(ServerRows, ServerKinds);

TYPED_TEST(ServerRows, PushReplacesOnlyTheSendersRows)
{
    using K = TypeParam;
    this->list.addRows({K::make(5, 1, "A:1"), K::make(6, 2, "A:1"), K::make(9, 3, "B:2")});
    Mirror mirror(this->list, this->role());
    Signals s(this->list);
    const auto six = K::make(6, 2, "A:1");
    K::push(this->list, "A:1", {six, K::make(7, 4, "A:1")});
    EXPECT_EQ(keys<K>(this->list), (QList<qint32>{6, 9, 7}));
    EXPECT_EQ(this->list.find(6), six);
    EXPECT_EQ(s.removed.count(), 1);
    EXPECT_EQ(s.inserted.count(), 1);
    EXPECT_EQ(s.changed.count(), 1); // table 6, pushed again
    EXPECT_EQ(s.reset.count() + s.layout.count(), 0);
    EXPECT_EQ(mirror.keys(), keys<K>(this->list));
}

TYPED_TEST(ServerRows, PushOfTheSameTablesIsAnnouncedAsChangesOnly)
{
    using K = TypeParam;
    this->list.addRows({K::make(1, 1, "A:1"), K::make(2, 2, "B:2"), K::make(3, 3, "A:1")});
    Signals s(this->list);
    K::push(this->list, "A:1", {K::make(3, 3, "A:1"), K::make(1, 1, "A:1")});
    EXPECT_EQ(keys<K>(this->list), (QList<qint32>{1, 2, 3}));
    EXPECT_EQ(s.inserted.count() + s.removed.count() + s.moved.count() + s.reset.count() + s.layout.count(), 0);
    EXPECT_EQ(s.changed.count(), 2);
}

// A large push of the same tables, its rows between another server's: each row is
// announced where it stands, neighbours as one range, and past 64 ranges the
// whole span as one change.
TEST(LobbyRingList, LargePushOfTheSameTablesAnnouncesItsRowsWhereTheyStand)
{
    using K = RingKind;
    struct Case {
        int rows; // per server
        bool sideBySide; // A's rows next to each other, or each between two of B's
        QList<std::pair<int, int>> ranges;
    };
    QList<std::pair<int, int>> singles;
    for (int i = 0; i < 40; ++i)
        singles.append({2 * i, 2 * i});
    const QList<Case> cases{
        {40, false, singles},
        {70, false, {{0, 138}}},
        {70, true, {{0, 69}}},
    };
    for (const Case& c : cases) {
        typename K::List list;
        typename K::List::Rows a;
        typename K::List::Rows b;
        for (int i = 0; i < c.rows; ++i) {
            a.append(K::make(1 + i, 1 + i, "A:1"));
            b.append(K::make(1001 + i, c.sideBySide ? 1000 + i : 1.5 + i, "B:2"));
        }
        list.addRows(a + b);
        typename K::List::Rows again;
        for (int i = c.rows - 1; i >= 0; --i) // in another order than listed
            again.append(K::make(1 + i, 1 + i, "A:1"));
        Signals s(list);
        K::push(list, "A:1", again);
        EXPECT_EQ(s.inserted.count() + s.removed.count() + s.moved.count() + s.reset.count() + s.layout.count(), 0);
        QList<std::pair<int, int>> ranges;
        for (int i = 0; i < s.changed.count(); ++i)
            ranges.append(Signals::changedRange(s.changed, i));
        EXPECT_EQ(ranges, c.ranges) << c.rows << " rows, side by side: " << c.sideBySide;
        EXPECT_EQ(list.find(1), again.last());
    }
}

TYPED_TEST(ServerRows, DroppingAServerRemovesItsRowsInRangesAndKeepsTheOthersInOrder)
{
    using K = TypeParam;
    this->list.addRows({K::make(1, 1, "A:1"), K::make(2, 2, "A:1"), K::make(3, 3, "B:2"), K::make(4, 4, "A:1"),
        K::make(5, 5, "C:3")});
    Mirror mirror(this->list, this->role());
    Signals s(this->list);
    K::dropServer(this->list, "A:1");
    EXPECT_EQ(keys<K>(this->list), (QList<qint32>{3, 5}));
    ASSERT_EQ(s.removed.count(), 2);
    // Runs in list order, each where it stands once the runs before it went.
    EXPECT_EQ(Signals::range(s.removed, 0), std::make_pair(0, 1));
    EXPECT_EQ(Signals::range(s.removed, 1), std::make_pair(1, 1));
    EXPECT_EQ(mirror.keys(), keys<K>(this->list));

    K::dropServer(this->list, "Z:9"); // owns nothing
    EXPECT_EQ(keys<K>(this->list), (QList<qint32>{3, 5}));
    EXPECT_EQ(s.removed.count(), 2);
}

// Random operations on one ring list: after each frame, the list holds what the rules
// say, is sorted after every sorting operation, and its signals replay to the same rows.
// Keys shared by the servers, or each server's own (the usual case, where a push
// changes only the sender's rows in place); a frame after every operation, or after
// several, whose single additions, removals and changes are announced together.
class RandomRingOperations : public ::testing::TestWithParam<std::tuple<bool, int>> {};

TEST_P(RandomRingOperations, KeepRulesAndSignalsInStep)
{
    const bool ownKeys = std::get<0>(GetParam());
    const int stepsPerFrame = std::get<1>(GetParam());
    LobbyRingGameTableFactory ring;
    Mirror mirror(ring, keyRole(ring, "tableID"));
    QHash<qint32, std::shared_ptr<LobbyRingGameTableModel>> expected;
    quint32 seed = 12345;
    auto next = [&seed](int n) {
        seed = seed * 1103515245u + 12345u;
        return int((seed >> 8) % quint32(n));
    };
    const QStringList servers{"A:1", "B:2", "C:3"};
    auto keyOf = [&](int server) { return qint32((ownKeys ? server * 100 : 0) + next(80)); };
    auto bigKeyOf = [&](int server) { return qint32((ownKeys ? server * 100000 : 0) + 1001 + next(5000)); };
    bool sorts = false;
    for (int step = 0; step < 3000; ++step) {
        const int op = next(10);
        if (op < 3) {
            const int s = next(3);
            auto r = RingKind::make(keyOf(s), next(20), servers[s]);
            ring.add(r);
            // A listed table is replaced where it stands, unsorted.
            sorts = !expected.contains(r->tableID);
            expected.insert(r->tableID, r);
        } else if (op < 5) {
            const int s = next(3);
            const QString server = servers[s];
            LobbyRingGameTableFactory::Rows rows;
            // Now and then a push of many tables, most of them new: announced by place.
            const int size = next(8);
            const int n = size == 0 ? 60 : size == 1 ? 200 : next(6);
            for (int i = 0; i < n; ++i) {
                const bool big = n == 200 && next(4) != 0;
                rows.append(RingKind::make(big ? bigKeyOf(s) : keyOf(s), big ? next(400) / 20.0 : next(20), server));
            }
            ring.pushTables(server, rows);
            for (auto it = expected.begin(); it != expected.end();)
                it = it.value()->IP_Port == server ? expected.erase(it) : std::next(it);
            for (const auto& r : rows)
                expected.insert(r->tableID, r);
            sorts = true;
        } else if (op < 6) {
            const qint32 key = keyOf(next(3));
            ring.remove(key);
            expected.remove(key);
        } else if (op < 7) {
            const QString server = servers[next(3)];
            ring.removeTables(server);
            for (auto it = expected.begin(); it != expected.end();)
                it = it.value()->IP_Port == server ? expected.erase(it) : std::next(it);
        } else {
            const double v = next(20);
            const qint32 key = keyOf(next(3));
            const auto changed = ring.changeRow(key, [v](LobbyRingGameTableModel& r) { r.blind1 = v; });
            ASSERT_EQ(changed, expected.value(key)) << "step " << step;
            if (changed) {
                ASSERT_EQ(changed->blind1, v);
                sorts = false; // in place: the list may be out of order until the next sort
            }
        }
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            ASSERT_EQ(ring.getTable(it.key()), it.value()) << "step " << step;
        if (step % stepsPerFrame != 0)
            continue;
        ring.flush();
        ASSERT_EQ(ring.count(), expected.size()) << "step " << step;
        for (const auto& r : ring.getTables())
            ASSERT_EQ(expected.value(r->tableID), r) << "step " << step;
        // The row index follows every change, however it was made.
        for (qsizetype i = 0; i < ring.getTables().size(); ++i)
            ASSERT_EQ(ring.indexOfKey(ring.getTables()[i]->tableID), i) << "step " << step;
        ASSERT_EQ(ring.indexOfKey(1000), -1);
        if (sorts) {
            for (qsizetype i = 1; i < ring.getTables().size(); ++i)
                ASSERT_LE(ring.getTables()[i - 1]->blind1, ring.getTables()[i]->blind1) << "step " << step;
        }
        sorts = false;
        ASSERT_EQ(mirror.keys(), keys<RingKind>(ring)) << "step " << step;
    }
}

INSTANTIATE_TEST_SUITE_P(LobbyRingList, RandomRingOperations,
    ::testing::Combine(::testing::Values(false, true), ::testing::Values(1, 7)),
    [](const ::testing::TestParamInfo<std::tuple<bool, int>>& info) {
        return std::string(std::get<0>(info.param) ? "KeysOfEachServer" : "KeysSharedByServers")
            + (std::get<1>(info.param) == 1 ? "FrameEachStep" : "FrameEverySevenSteps");
    });

TEST(LobbySlotLottoList, PushReplacesEveryGameOfTheRoom)
{
    LobbySlotLottoFactory list;
    list.addGames({LottoKind::make(1, 5), LottoKind::make(2, 20)});
    list.add(LottoKind::make(3, 50)); // as another server might send it
    list.pushGames({LottoKind::make(4, 10), LottoKind::make(2, 30)});
    EXPECT_EQ(keys<LottoKind>(list), (QList<qint32>{4, 2}));
    list.removeAll();
    EXPECT_TRUE(list.getGames().isEmpty());
}

TEST(LobbyRingList, StatisticsChangeOneRowInPlace)
{
    LobbyRingGameTableFactory ring;
    auto row = RingKind::make(7, 1);
    row->maxTablePlayers = 6;
    ring.addTables({RingKind::make(3, 0.5), row, RingKind::make(9, 2)});
    Signals s(ring);
    EXPECT_EQ(ring.setPlayersPlaying(7, 4), row);
    EXPECT_EQ(row->plrsTableText(), "4/6");
    ring.setAvgPot(7, 1500);
    EXPECT_EQ(row->avgPotText(), "1.5k");
    ring.setPlayersPerFlop(7, 35);
    EXPECT_EQ(row->playersPerFlopText(), "35%");
    ring.setHandsHour(7, 80);
    EXPECT_EQ(row->handsPerHour, 80);
    // The four changes of one frame: one announcement of the row.
    EXPECT_EQ(s.changed.count(), 0);
    ring.flush();
    ASSERT_EQ(s.changed.count(), 1);
    EXPECT_EQ(Signals::changedRange(s.changed, 0), std::make_pair(1, 1));
    EXPECT_EQ(ring.setPlayersPlaying(8, 1), nullptr);
    ring.flush();
    EXPECT_EQ(s.changed.count(), 1);
}

TEST(LobbyRingList, NamedOperationsAndRoles)
{
    LobbyRingGameTableFactory ring;
    auto a = RingKind::make(1, 2, "A:1");
    a->setTableName("Bayside");
    ring.add(a);
    ring.addTables({RingKind::make(2, 1, "B:2")});
    EXPECT_EQ(ring.getTable(1), a);
    EXPECT_EQ(ring.getTables().size(), 2);
    EXPECT_EQ(ring.index(1).data(Qt::DisplayRole).toString(), "Bayside");
    EXPECT_EQ(ring.index(1).data(keyRole(ring, "stakesText")).toString(), "2/4");
    EXPECT_EQ(ring.index(0).data(keyRole(ring, "IP_Port")).toString(), "B:2");
    EXPECT_FALSE(ring.index(0).data(Qt::UserRole + 10000).isValid());
    ring.removeTables("A:1");
    ring.remove(2);
    ring.flush();
    EXPECT_EQ(ring.count(), 0);
}

TEST(LobbyTournamentLists, StateAndEnrolmentPushesKeepPlaces)
{
    LobbySitnGoFactory sng;
    for (auto [id, enrolled] : {std::pair{1, 5}, {2, 9}, {3, 2}}) {
        auto r = std::make_shared<LobbyTourneyGridRowModel>();
        r->tournamentID = id;
        r->enrolled = enrolled;
        r->maxEntrants = 10;
        r->updateText();
        sng.add(r);
    }
    sng.flush();
    EXPECT_EQ(keys<SitnGoKind>(sng), (QList<qint32>{2, 1, 3}));
    Signals s(sng);
    const auto row = sng.setEnrolled(3, 10, 12);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->enrolledText(), "10/10");
    EXPECT_EQ(row->entries, 12);
    EXPECT_EQ(keys<SitnGoKind>(sng), (QList<qint32>{2, 1, 3}));
    sng.setTournamentState(3, GameConstants::RUNNING);
    EXPECT_EQ(row->tournamentState, GameConstants::RUNNING);
    EXPECT_EQ(row->tournamentStateString(), GameConstants::getTournamentStateString3(GameConstants::RUNNING));
    sng.flush(); // both changes of the row in one announcement
    EXPECT_EQ(s.changed.count(), 1);
    EXPECT_EQ(s.moved.count() + s.layout.count(), 0);
    EXPECT_EQ(sng.setEnrolled(99, 1, 1), nullptr);
}

TEST(LobbyTournamentLegend, LookupAndDistinctEntries)
{
    auto icon = [](qint32 id) {
        auto k = std::make_shared<TournamentIconKeyModel>();
        k->id = id;
        return k;
    };
    LobbyTournamentFactory::setTournamentIconKeys({icon(4), icon(7)});
    EXPECT_EQ(LobbyTournamentFactory::getTournamentIconKeyModel(7)->id, 7);
    EXPECT_EQ(LobbyTournamentFactory::getTournamentIconKeyModel(5), nullptr);
    const auto shown = LobbyTournamentFactory::getTournamentIconKeyModels({7, 5, 4, 7});
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0]->id, 7);
    EXPECT_EQ(shown[1]->id, 4);
    LobbyTournamentFactory::setTournamentIconKeys({});
    EXPECT_TRUE(LobbyTournamentFactory::tournamentIconKeys().isEmpty());
}

} // namespace

// Single additions, removals and changes wait for the frame: the lookups see them at
// once, the views when they are announced, together, in few steps.
TEST(LobbyRingList, SingleChangesOfAFrameAreAnnouncedTogether)
{
    LobbyRingGameTableFactory ring;
    LobbyRingGameTableFactory::Rows rows;
    for (int i = 0; i < 400; ++i)
        rows.append(RingKind::make(i, 1 << (i % 4), i < 200 ? "A:1" : "B:2"));
    ring.pushTables("A:1", rows.mid(0, 200));
    ring.pushTables("B:2", rows.mid(200));
    Mirror mirror(ring, keyRole(ring, "tableID"));
    Signals s(ring);
    // 300 new tables in the four tiers, 50 removed, 100 changed, and a new one
    // that is removed again and one replaced before it is shown.
    for (int i = 0; i < 300; ++i)
        ring.add(RingKind::make(1000 + i, 1 << (i % 4), i % 3 ? "A:1" : "C:3"));
    for (int i = 0; i < 50; ++i)
        ring.remove(i * 7);
    for (int i = 0; i < 100; ++i)
        ring.setPlayersPlaying(i * 3 + 1, 5);
    ring.add(RingKind::make(5000, 2, "A:1"));
    ring.remove(5000);
    const auto replaced = RingKind::make(1001, 2, "A:1");
    ring.add(replaced);
    EXPECT_EQ(ring.getTable(1001), replaced);
    EXPECT_EQ(ring.getTable(7), nullptr);
    EXPECT_EQ(ring.getTable(5000), nullptr);
    EXPECT_EQ(ring.count(), 400); // not announced yet
    EXPECT_EQ(s.inserted.count() + s.removed.count() + s.changed.count(), 0);

    ASSERT_TRUE(QTest::qWaitFor([&] { return ring.count() == 650; }, 1000));
    EXPECT_FALSE(ring.hasPending());
    // Each tier gains one run of new rows at its end, after the rows it ties with.
    EXPECT_EQ(s.inserted.count(), 4);
    EXPECT_EQ(s.reset.count() + s.layout.count() + s.moved.count(), 0);
    EXPECT_LE(s.removed.count() + s.changed.count(), 2 * LobbyListModel::MAX_PRECISE_STEPS);
    EXPECT_EQ(mirror.keys(), keys<RingKind>(ring));
    const auto& now = ring.getTables();
    for (qsizetype i = 1; i < now.size(); ++i)
        ASSERT_LE(now[i - 1]->blind1, now[i]->blind1);
    for (qsizetype i = 0; i < now.size(); ++i)
        ASSERT_EQ(ring.indexOfKey(now[i]->tableID), i);
    EXPECT_EQ(ring.getTable(1001), replaced);
    EXPECT_EQ(ring.getTable(4)->numSeatedPlayers, 5);
}

namespace {
int g_fullListLines = 0;
void countFullListLines(QtMsgType, const QMessageLogContext& context, const QString&)
{
    if (context.category && QByteArray(context.category) == "felt.lobby.rows")
        ++g_fullListLines;
}
} // namespace

// Past a server's bound and the list's, new rows are dropped (one log line for all),
// whether they come one by one or in a push; listed rows still change.
TEST(LobbyRingList, NewRowsPastTheBoundsAreDropped)
{
    constexpr int PER_SERVER = LobbyListModel::MAX_ROWS_PER_SERVER;
    constexpr int ALL = LobbyListModel::MAX_ROWS;
    static_assert(PER_SERVER >= 20000 && ALL >= 5 * 16 * 1000, "a real lobby fits");
    g_fullListLines = 0;
    const QtMessageHandler previous = qInstallMessageHandler(countFullListLines);
    LobbyRingGameTableFactory ring;
    const auto tablesOf = [](int server, int n, int first) {
        LobbyRingGameTableFactory::Rows rows;
        for (int i = 0; i < n; ++i)
            rows.append(RingKind::make(server * 1000000 + first + i, 1 + i % 8, QString("S:%1").arg(server)));
        return rows;
    };
    struct Step {
        const char* what;
        std::function<void()> act;
        int server;     // whose rows are counted
        int theirs;     // rows of that server afterwards
        int all;        // rows of the list afterwards
    };
    const std::vector<Step> steps = {
        {"one by one past a server's bound", [&] { for (const auto& r : tablesOf(1, PER_SERVER + 50, 0)) ring.add(r); },
            1, PER_SERVER, PER_SERVER},
        {"a listed table still changes", [&] { ring.add(RingKind::make(1000000 + 3, 99, "S:1")); }, 1, PER_SERVER, PER_SERVER},
        {"another server's push", [&] { ring.pushTables("S:2", tablesOf(2, 1000, 0)); }, 2, 1000, PER_SERVER + 1000},
        {"a push past a server's bound keeps its first rows", [&] { ring.pushTables("S:3", tablesOf(3, PER_SERVER + 10, 0)); },
            3, PER_SERVER, 2 * PER_SERVER + 1000},
        {"a fourth server's push", [&] { ring.pushTables("S:4", tablesOf(4, PER_SERVER, 0)); }, 4, PER_SERVER, 3 * PER_SERVER + 1000},
        {"a bulk add past the list's bound", [&] { ring.addTables(tablesOf(5, 20000, 0)); }, 5, ALL - 3 * PER_SERVER - 1000, ALL},
        {"one more at the list's bound", [&] { ring.add(RingKind::make(6000000, 1, "S:6")); }, 6, 0, ALL},
        {"a removal makes room for one", [&] { ring.remove(2000000); ring.add(RingKind::make(6000001, 1, "S:6")); ring.add(RingKind::make(6000002, 1, "S:6")); },
            6, 1, ALL},
    };
    for (const Step& step : steps) {
        step.act();
        ring.flush();
        int theirs = 0;
        for (const auto& r : ring.getTables())
            theirs += r->IP_Port == QString("S:%1").arg(step.server);
        EXPECT_EQ(theirs, step.theirs) << step.what;
        EXPECT_EQ(ring.count(), step.all) << step.what;
    }
    qInstallMessageHandler(previous);
    EXPECT_EQ(ring.getTable(1000000 + 3)->blind1, 99);
    EXPECT_TRUE(ring.getTable(3000000 + PER_SERVER - 1));
    EXPECT_FALSE(ring.getTable(3000000 + PER_SERVER));
    EXPECT_EQ(g_fullListLines, 1);
}

// A server that lists other tables each push, its stakes shared in tiers with seven
// other servers': in each tier its new rows take its old rows' places, so they are
// changed where they stand, and every other row keeps its place (and an index held
// on one follows it).
TEST(LobbyRingList, NewTablesOfOneServerTakeItsOldRowsPlacesInEachTier)
{
    LobbyRingGameTableFactory ring;
    const auto tablesOf = [](int server, int first) {
        LobbyRingGameTableFactory::Rows rows;
        for (int i = 0; i < 400; ++i)
            rows.append(RingKind::make(first + i, 1 << (i % 8), QString("S:%1").arg(server)));
        return rows;
    };
    for (int s = 0; s < 8; ++s)
        ring.pushTables(QString("S:%1").arg(s), tablesOf(s, s * 1000));
    ring.pushTables("S:7", tablesOf(7, 100000)); // from now on its rows end every tier
    Mirror mirror(ring, keyRole(ring, "tableID"));
    const int before = ring.indexOfKey(100000 + 3) - 1; // another server's row, just before the pusher's in tier 8
    const qint32 anchorKey = ring.getTables()[before]->tableID;
    ASSERT_NE(ring.getTables()[before]->IP_Port, "S:7");
    const QPersistentModelIndex anchor = ring.index(before);
    Signals s(ring);
    ring.pushTables("S:7", tablesOf(7, 200000));
    EXPECT_EQ(s.reset.count() + s.layout.count() + s.moved.count() + s.inserted.count() + s.removed.count(), 0);
    EXPECT_EQ(s.changed.count(), 8); // one stretch a tier
    ASSERT_TRUE(anchor.isValid());
    EXPECT_EQ(anchor.row(), before);
    EXPECT_EQ(ring.indexOfKey(anchorKey), before);
    EXPECT_EQ(ring.getTable(100003), nullptr);
    EXPECT_EQ(ring.indexOfKey(200003), before + 1);
    EXPECT_EQ(mirror.keys(), keys<RingKind>(ring));
}

// A list view that shows `at` first and holds `HELD` rows from there: the list asks
// it where it looks, and it follows the list's signals as a list view's rows do. A
// removal that takes its row loses it (a view that holds no row any more follows
// whatever the same change inserts), and so do a move, a re-layout and a reset; a
// removal or insertion among the rows it holds makes it make rows anew.
class ShownPlace : public QObject {
public:
    static constexpr int HELD = 12;
    ShownPlace(LobbyListModel& list, int shownAt)
        : at(shownAt)
    {
        list.watchShownRows(this, [this] { return LobbyListModel::Shown{lost ? -1 : at, HELD}; });
        connect(&list, &QAbstractItemModel::rowsRemoved, this, [this](const QModelIndex&, int first, int last) {
            remade = remade || (first < at + HELD && last > at);
            if (at > last)
                at -= last - first + 1;
            else if (at >= first)
                lost = true;
        });
        connect(&list, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex&, int first, int last) {
            remade = remade || (first > at && first < at + HELD);
            if (at >= first)
                at += last - first + 1;
        });
        connect(&list, &QAbstractItemModel::rowsMoved, this, [this] { lost = true; });
        connect(&list, &QAbstractItemModel::layoutChanged, this, [this] { lost = true; });
        connect(&list, &QAbstractItemModel::modelReset, this, [this] { lost = true; });
    }
    int at;
    bool lost = false;
    bool remade = false;
};

// Servers S:0 to S:3 of 400 tables each, stakes in eight tiers; S:3 lists first (its
// rows start every tier) or last (they end every tier). Whatever S:3 pushes, or when
// it goes, the row a view shows first keeps its place on screen, or, when it goes,
// its place does, which a row after the last row before it that stays and no later
// than the first after it that stays takes: no signal removes that place. Where the
// rows the view holds all go, rows that come or stay take their places, so that the
// view makes none anew.
TEST(LobbyRingList, TheRowAViewShowsFirstOrItsPlaceStaysThroughEveryPush)
{
    using Rows = LobbyRingGameTableFactory::Rows;
    const auto tablesOf = [](int server, int first, bool half = false, int tiers = 8) {
        Rows rows;
        for (int i = 0; i < 400; ++i)
            if ((!half || i / 8 % 2 == 0) && i % 8 < tiers)
                rows.append(RingKind::make(first + i, 1 << (i % 8), QString("S:%1").arg(server)));
        return rows;
    };
    enum Push { Other, Half, LowTier, Gone, OneGoesOneComes };
    struct Case {
        const char* name;
        bool pusherFirst;
        int shown; // the place shown first, from the top; from the end when negative
        Push push;
        bool allHeldGo = false; // every row the view holds goes
    };
    const QList<Case> cases {
        { "the top, its rows there leave and come at their tiers' ends", true, 0, Other, true },
        { "among its rows in the middle, where its rows of the tier below come", true, 805, Other, true },
        { "among its rows, half of which leave", true, 5, Half },
        { "a row of it that stays, half of its rows leaving", true, 8, Half },
        { "an other server's row, half of its rows leaving", false, 1000, Half },
        { "the end of the list, its rows of the top tiers leaving", false, -3, LowTier },
        { "among its rows, which all leave", true, 5, Gone, true },
        { "its row that leaves while another comes in the same frame", false, 1160, OneGoesOneComes },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LobbyRingGameTableFactory ring;
        if (c.pusherFirst)
            ring.pushTables("S:3", tablesOf(3, 3000));
        for (int s = 0; s < 3; ++s)
            ring.pushTables(QString("S:%1").arg(s), tablesOf(s, s * 1000));
        if (!c.pusherFirst)
            ring.pushTables("S:3", tablesOf(3, 3000));
        Mirror mirror(ring, keyRole(ring, "tableID"));
        const int shown = c.shown >= 0 ? c.shown : ring.count() + c.shown;
        const QList<qint32> before = keys<RingKind>(ring);
        ShownPlace view(ring, shown);
        switch (c.push) {
        case Other: ring.pushTables("S:3", tablesOf(3, 5000)); break;
        case Half: ring.pushTables("S:3", tablesOf(3, 3000, true)); break;
        case LowTier: ring.pushTables("S:3", tablesOf(3, 3000, false, 4)); break;
        case Gone: ring.removeTables("S:3"); break;
        case OneGoesOneComes:
            ring.remove(before[shown]);
            ring.add(RingKind::make(9000, 1, "S:3"));
            ring.flush();
            break;
        }
        ASSERT_FALSE(view.lost) << "a signal removed the place shown first";
        if (c.allHeldGo) {
            EXPECT_FALSE(view.remade) << "rows held by the view were removed or inserted among";
        }
        EXPECT_EQ(mirror.keys(), keys<RingKind>(ring));
        const auto [lo, hi] = test::shownRowPlace(before, shown, ring.count(), [&](qint32 k) { return ring.indexOfKey(k); });
        EXPECT_GE(view.at, lo) << "row " << shown << " was shown first";
        EXPECT_LE(view.at, hi) << "row " << shown << " was shown first";
    }
}
