// A push that replaces 5,000 ring rows while the lobby's ring list shows them: the cost
// of the list update with the view's delegates, and of the frame drawn after it. And
// the same from the wire: one of 8 or 16 servers (40,000 / 80,000 rows in all), or a
// lone one, pushes its 5,000 rows, read by the decoder into the shown list and drawn
// (software renderer, offscreen), with the stakes shared in tiers: the same tables
// again, other tables each time, half of them, or the server goes; its rows first
// in their tiers (the view at the top of the list, or in the middle on them) or last
// (the view in the middle on them). Each push is checked to list the rows it
// pushed, to draw the list's rows and to leave the first shown row where it was (or,
// when that row goes, the view at its place).
#include "UiBench.h"

#include "../RingListWire.h"
#include "../../tests/support/ShownRowPlace.h"

#include "controllers/Lobby.h"
#include "controllers/LobbyFactory.h"
#include "models/LobbyRingGameTableModel.h"
#include "network/ServerConnection.h"
#include "network/Worker.h"
#include "view/QmlModules.h"
#include "view/lobby/LobbyGameFilter.h"

#include <QQuickItem>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <tuple>

using namespace felt;
using namespace felt::bench;
using felt::test::shownRowPlace;

namespace {

// The lobby's ring list group with its real delegate, 400 x 720, over `filter`.
const QByteArray kListWindow = "Window { width: 400; height: 720; visible: true\n"
                               "  property var rowsModel\n"
                               "  property alias group: group\n"
                               "  LobbyListGroup { id: group; anchors.fill: parent; model: rowsModel; caption: 'Tables'; count: rowsModel.count\n"
                               "    delegate: Item_LobbyRingGameTableModel_LYTA {} } }\n";

QList<std::shared_ptr<LobbyRingGameTableModel>> rows(int n, int round)
{
    QList<std::shared_ptr<LobbyRingGameTableModel>> out;
    out.reserve(n);
    for (int i = 0; i < n; ++i) {
        auto r = std::make_shared<LobbyRingGameTableModel>();
        r->roomTypeID = 1;
        r->tableID = i;
        r->gameTypeID = 1;
        r->currencyID = i % 5;
        r->setTableName(QStringLiteral("Table %1").arg(i));
        r->maxTablePlayers = 9;
        r->blind1 = 1 + (i % 50);
        r->blind2 = r->blind1 * 2;
        r->minBuyin = r->blind1 * 40;
        r->maxBuyin = r->blind1 * 200;
        r->numSeatedPlayers = (i + round) % 10;
        r->IP_Port = QStringLiteral("127.0.0.1:9000");
        r->updateText();
        out.append(r);
    }
    return out;
}

// One lobby's ring list and the filter the screen shows it through; made before
// the window, let go after it.
struct ListOfLobby {
    ListOfLobby(qint32 roomType, qint32 room)
    {
        LobbyFactory::removeLobby(roomType, room);
        lobby = LobbyFactory::createNewLobby(roomType, room);
        filter.setList(&lobby->ring);
    }
    std::shared_ptr<Lobby> lobby;
    LobbyGameFilter filter;
};

// A window over one lobby's ring list, as the lobby screen shows it.
struct ListWindow : ListOfLobby, UiWindow {
    ListWindow(qint32 roomType, qint32 room)
        : ListOfLobby(roomType, room)
        , UiWindow(kListWindow, {{QStringLiteral("rowsModel"), QVariant::fromValue<QObject*>(&filter)}})
    {
        if (window)
            list = window->property("group").value<QObject*>()->property("list").value<QQuickItem*>();
    }
    // The table ids of the rows the view shows, top to bottom.
    QList<qint32> shownTables() const
    {
        QList<qint32> ids;
        for (QQuickItem* row : shownDelegates(list))
            ids.append(row->property("tableID").toInt());
        return ids;
    }
    QQuickItem* list = nullptr;
};

struct Fixture : ListWindow {
    Fixture()
        : ListWindow(1, -1)
    {
        lobby->ring.pushTables(QStringLiteral("127.0.0.1:9000"), rows(5000, 0));
        frame();
    }
};

void BM_ReplaceRingRowsUpdate(benchmark::State& state)
{
    Fixture& f = fixture<Fixture>();
    int round = 1;
    for (auto _ : state) {
        state.PauseTiming();
        auto next = rows(5000, round++);
        state.ResumeTiming();
        f.lobby->ring.pushTables(QStringLiteral("127.0.0.1:9000"), next);
        QCoreApplication::processEvents();
    }
    state.counters["shown"] = f.filter.count();
}
BENCHMARK(BM_ReplaceRingRowsUpdate)->Unit(benchmark::kMillisecond);

void BM_ReplaceRingRowsFrame(benchmark::State& state)
{
    Fixture& f = fixture<Fixture>();
    int round = 1;
    for (auto _ : state) {
        state.PauseTiming();
        auto next = rows(5000, round++);
        state.ResumeTiming();
        f.lobby->ring.pushTables(QStringLiteral("127.0.0.1:9000"), next);
        f.frame();
    }
    if (f.shownTables().isEmpty())
        state.SkipWithError("the frame showed no rows");
}
BENCHMARK(BM_ReplaceRingRowsFrame)->Unit(benchmark::kMillisecond);

// The lobby of the wire pushes: a room of type 1 as the bench servers send it, from
// SERVERS servers of 5,000 tables each, their stakes shared in eight tiers as a
// real lobby's are (new rows end their tier). One server, the pusher, lists its
// tables again, other tables or half of them, or goes; checked after each push,
// outside its time.
//
// Where its rows stand: first in every tier (it listed first: the others' rows
// came after its own), or last (it has listed anew since: new rows end their
// tier). Where the view looks: at the top of the list, or in the middle tier at the
// other servers' last row before the pusher's rows there, the pusher's rows filling
// the rest of the screen (a lone server: its first row there).
enum class Stand { First, Last };
enum class Look { Top, Middle };
enum class Push { Same, Other, Half, Gone };

template <int SERVERS, Stand STAND>
struct WireFixture : ListWindow {
    static constexpr int EACH = 5000;
    static constexpr int PUSHER = SERVERS - 1;
    // A room of each fixture's own: they live side by side.
    static constexpr qint32 FIXTURE_ROOM = 100 + 2 * SERVERS + (STAND == Stand::First ? 1 : 0);
    WireFixture()
        : ListWindow(ROOM_TYPE, FIXTURE_ROOM)
    {
        handler = Worker::handlers().find(Move::s_pushRingGameTableList);
        for (int s = 0; s < SERVERS; ++s)
            connections.push_back(std::make_unique<ServerConnection>(serverAddress(s), QStringLiteral("bench"), 4,
                                                                     QStringLiteral("1")));
        // Listed first, the pusher's rows start every tier; listed anew after the
        // others, they end every tier.
        if (STAND == Stand::First && !pushFull(PUSHER))
            return;
        for (int s = 0; s < PUSHER; ++s)
            if (!pushFull(s))
                return;
        if (STAND == Stand::Last && !(pushFull(PUSHER) && (toggle(PUSHER), pushFull(PUSHER))))
            return;
        frame();
        if (lobby->ring.count() != SERVERS * EACH)
            error = "the lobby does not hold every pushed row";
        // The pusher's lists are written before any push is timed.
        for (int other = 0; other < 2; ++other, toggle(PUSHER))
            for (bool half : {false, true})
                body(PUSHER, half);
    }
    // The tables of server s: its first list or its other one.
    static int firstID(int s, int set) { return (set ? OTHER_TABLES : 0) + s * EACH; }
    // Server s's list of its tables now: all of them, or every other run of eight
    // (eight tables in a row, one of each tier: half of every tier's rows go).
    const QByteArray& body(int s, bool half)
    {
        QByteArray& b = bodies[{s, set[s], half}];
        if (b.isEmpty()) {
            const int first = firstID(s, set[s]);
            if (!half) {
                b = listBody(s, EACH, first, Stakes::Tiers, FIXTURE_ROOM);
            } else {
                WireWriter w(b);
                w.writeInt(ROOM_TYPE);
                w.writeInt(FIXTURE_ROOM);
                int n = 0;
                for (int i = 0; i < EACH; ++i)
                    n += inHalf(i);
                w.writeInt(n);
                for (int i = 0; i < EACH; ++i)
                    if (inHalf(i))
                        writeRow(w, s, first + i, i, Stakes::Tiers, FIXTURE_ROOM);
            }
        }
        return b;
    }
    void toggle(int s) { set[s] ^= 1; }
    bool push(int s, const QByteArray& bytes)
    {
        try {
            WireReader in(bytes);
            handler(connections[size_t(s)]->worker(), in);
            return true;
        } catch (const DecodeError& e) {
            error = e.what();
            return false;
        }
    }
    bool pushFull(int s) { return push(s, body(s, false)); }

    // The push of a shape, as it is timed.
    bool pushShape(Push shape)
    {
        moved = moved || shape != Push::Same;
        if (shape == Push::Gone) {
            // The server goes (its state is no longer running): its rows leave.
            pusherGone = true;
            lobby->ring.removeTables(serverAddress(PUSHER));
            return true;
        }
        if (shape == Push::Other)
            toggle(PUSHER);
        pusherHalf = shape == Push::Half;
        return push(PUSHER, body(PUSHER, pusherHalf));
    }
    // What is timed: the push and the frame drawn after it (out of line, so that a
    // profiler can count it alone: valgrind --toggle-collect='*pushAndDraw*').
    Q_NEVER_INLINE bool pushAndDraw(Push shape)
    {
        if (!pushShape(shape))
            return false;
        frame();
        return true;
    }
    // Tables of a half list: every other run of eight.
    static bool inHalf(int i) { return i / 8 % 2 == 0; }
    // Untimed: the pusher's rows stand as they stood before the push, and the view
    // looks where it looked.
    bool standAgain(Look look)
    {
        if ((pusherHalf || pusherGone) && !pushFull(PUSHER))
            return false;
        pusherHalf = pusherGone = false;
        // The others list anew after the pusher: their rows end the tiers again.
        if (STAND == Stand::First && moved)
            for (int s = 0; s < PUSHER; ++s)
                if (toggle(s), !pushFull(s))
                    return false;
        moved = false;
        lookAt(look);
        return true;
    }
    void lookAt(Look look)
    {
        const auto& rows = lobby->ring.rows();
        int at = 0;
        if (look == Look::Middle) {
            const double tier = rows[rows.size() / 2]->blind1;
            while (at < rows.size() && (rows[at]->blind1 != tier || rows[at]->IP_Port != serverAddress(PUSHER)))
                ++at;
            if (SERVERS > 1)
                --at;
        }
        QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, at), Q_ARG(int, 0 /* ListView.Beginning */));
        frame();
        anchor = rows[at]->tableID;
        anchorIndex = at;
        anchorOffset = firstShownOffset();
        before.resize(rows.size());
        for (qsizetype i = 0; i < rows.size(); ++i)
            before[size_t(i)] = rows[i]->tableID;
    }
    // The list's row at a height of the view's content.
    int indexAt(qreal y) const
    {
        int i = -1;
        QMetaObject::invokeMethod(list, "indexAt", Q_RETURN_ARG(int, i), Q_ARG(qreal, 10), Q_ARG(qreal, y));
        return i;
    }
    // Where the first shown row's top is, from the view's top.
    qreal firstShownOffset() const
    {
        const QList<QQuickItem*> shown = shownDelegates(list);
        return shown.isEmpty() ? -1 : shown[0]->y() - list->property("contentY").toReal();
    }

    // Once a push is drawn: the pusher lists the pushed tables and none it left out,
    // the view draws the list's rows, and the row the view looked at is still its
    // first shown row, where it was; when that row left, the view shows its place
    // from the same height. What the frame got wrong, or null.
    const char* wrongInFrame()
    {
        const int first = firstID(PUSHER, set[PUSHER]);
        const int gone = firstID(PUSHER, set[PUSHER] ^ 1);
        const auto& ring = lobby->ring;
        int pushed = 0;
        for (int i = 0; i < EACH; ++i)
            pushed += !pusherGone && (!pusherHalf || inHalf(i));
        const bool listed = pusherGone ? !ring.getTable(first) && !ring.getTable(first + EACH - 1)
                                       : ring.getTable(first) && ring.getTable(first + EACH - 1)
                && bool(ring.getTable(first + 8)) != pusherHalf;
        if (ring.count() != PUSHER * EACH + pushed || !listed || ring.getTable(gone) || ring.getTable(gone + EACH - 1))
            return "the list does not hold the pushed tables";
        const QList<QQuickItem*> shown = shownDelegates(list);
        if (shown.isEmpty())
            return "the frame shows no rows";
        for (QQuickItem* row : shown) {
            const auto listed = filter.rowOf(ring, row->property("index").toInt());
            if (!listed || listed->tableID != row->property("tableID").toInt())
                return "the frame does not draw the list's rows";
        }
        const auto [lo, hi] = shownRowPlace(before, anchorIndex, ring.count(),
            [&](qint32 table) { return ring.getTable(table) ? ring.indexOfKey(table) : -1; });
        const qreal top = list->property("contentY").toReal();
        const int shownAt = indexAt(top);
        if (shownAt < lo || shownAt > hi || std::abs(shown[0]->y() - top - anchorOffset) > 0.5) {
            jumped = std::max(jumped, shownAt < lo ? lo - shownAt : shownAt - hi);
            wrong = "the first shown row moved: row " + std::to_string(shownAt) + " at " + std::to_string(shown[0]->y() - top)
                + " px, rows " + std::to_string(lo) + " to " + std::to_string(hi) + " at " + std::to_string(anchorOffset)
                + " px were due";
            return wrong.c_str();
        }
        return nullptr;
    }
    bool ready(benchmark::State& state)
    {
        if (error.empty() && window)
            return true;
        state.SkipWithError(error.empty() ? "the window did not load" : error.c_str());
        return false;
    }
    struct BodyKey {
        int server;
        int set;
        bool half;
        bool operator<(const BodyKey& o) const
        {
            return std::tie(server, set, half) < std::tie(o.server, o.set, o.half);
        }
    };
    Worker::Handler handler = nullptr;
    std::vector<std::unique_ptr<ServerConnection>> connections;
    std::map<BodyKey, QByteArray> bodies;
    int set[SERVERS] = {};
    bool pusherHalf = false;
    bool pusherGone = false;
    bool moved = false; // the pusher's rows left where they stood
    // The row the view showed first before the push, its place and height, and the
    // list's tables then, in order.
    qint32 anchor = -1;
    int anchorIndex = -1;
    qreal anchorOffset = 0;
    std::vector<qint32> before;
    std::string wrong;
    int jumped = 0;
    std::string error;
};

// One push of a shape to the drawn frame: decode, the list update, the filter, the
// view's delegates and the frame. Each push is checked, and the layout and the view
// set again for the next, outside its time.
template <int SERVERS, Stand STAND, Look LOOK, Push PUSH>
void BM_WirePushShape(benchmark::State& state)
{
    using F = WireFixture<SERVERS, STAND>;
    auto& f = fixture<F>();
    if (!f.ready(state) || !f.standAgain(LOOK))
        return;
    f.jumped = 0;
    for (auto _ : state) {
        if (!f.pushAndDraw(PUSH))
            break;
        state.PauseTiming();
        const char* wrong = f.wrongInFrame();
        // Set again even after a wrong frame: the next benchmark starts as it should.
        const bool again = f.standAgain(LOOK);
        state.ResumeTiming();
        if (wrong) {
            state.SkipWithError(wrong);
            break;
        }
        if (!again)
            break;
    }
    if (!f.ready(state))
        return;
    state.counters["rows"] = f.lobby->ring.count();
    state.counters["shown"] = f.filter.count();
    state.counters["jumped"] = f.jumped;
}

// 500 players-playing pushes on the rows on show, within one frame, read by the
// decoder, then the drawn frame (checked: each shown row holds its last count and
// the frame shows rows).
void BM_WireShownRowUpdates(benchmark::State& state)
{
    using F = WireFixture<8, Stand::Last>;
    auto& f = fixture<F>();
    if (!f.ready(state) || !f.standAgain(Look::Middle))
        return;
    const Worker::Handler players = Worker::handlers().find(Move::s_pushRingGameTablePlayersPlaying);
    const QList<qint32> shown = f.shownTables();
    if (shown.isEmpty() || !players) {
        state.SkipWithError("the frame shows no rows");
        return;
    }
    std::vector<QByteArray> bodies;
    for (int i = 0; i < 500; ++i) {
        QByteArray body;
        WireWriter w(body);
        w.writeInt(ROOM_TYPE);
        w.writeInt(F::FIXTURE_ROOM);
        w.writeInt(shown[i % shown.size()]);
        w.writeInt(i % 9);
        bodies.push_back(body);
    }
    for (auto _ : state) {
        for (const QByteArray& body : bodies) {
            WireReader in(body);
            players(f.connections[0]->worker(), in);
        }
        // What the list's frame timer does before this frame, at most once a frame.
        f.lobby->ring.flush();
        f.frame();
    }
    for (int i = int(bodies.size()) - shown.size(); i < int(bodies.size()); ++i) {
        const auto row = f.lobby->ring.getTable(shown[i % shown.size()]);
        if (!row || row->numSeatedPlayers != i % 9) {
            state.SkipWithError("a shown row does not hold its last count");
            return;
        }
    }
    if (f.shownTables() != shown)
        state.SkipWithError("the frame does not show the updated rows");
    state.counters["updates"] = double(bodies.size());
    state.counters["shown"] = double(shown.size());
}

#define FELT_PUSH_SHAPE(name, servers, stand, look, push)                                                              \
    BENCHMARK(BM_WirePushShape<servers, Stand::stand, Look::look, Push::push>)->Name(name)->Unit(benchmark::kMillisecond)

// The pusher's tables again, its rows at a tier's end filling the screen.
FELT_PUSH_SHAPE("BM_WirePushOneOfEightServers", 8, Last, Middle, Same);
BENCHMARK(BM_WireShownRowUpdates)->Unit(benchmark::kMillisecond);
// 5,000 other tables, the pusher's rows at a tier's end filling the screen below
// the other servers' last row of that tier.
FELT_PUSH_SHAPE("BM_WirePushNewTablesLoneServer", 1, Last, Middle, Other);
FELT_PUSH_SHAPE("BM_WirePushNewTablesOneOfEightServers", 8, Last, Middle, Other);
FELT_PUSH_SHAPE("BM_WirePushNewTablesOneOfSixteenServers", 16, Last, Middle, Other);
// 5,000 other tables, the pusher's rows first in their tiers and the view at the
// top of the list, on them.
FELT_PUSH_SHAPE("BM_WirePushNewTablesAtTheTopLoneServer", 1, First, Top, Other);
FELT_PUSH_SHAPE("BM_WirePushNewTablesAtTheTopOneOfEightServers", 8, First, Top, Other);
FELT_PUSH_SHAPE("BM_WirePushNewTablesAtTheTopOneOfSixteenServers", 16, First, Top, Other);
// The other shapes: the same tables, other tables and half of them, the pusher's
// rows at the top, in the middle and at a tier's end, from one of 8 and of 16
// servers and from a lone one.
FELT_PUSH_SHAPE("BM_WirePushShape/same/top/lone", 1, First, Top, Same);
FELT_PUSH_SHAPE("BM_WirePushShape/same/top/of8", 8, First, Top, Same);
FELT_PUSH_SHAPE("BM_WirePushShape/same/top/of16", 16, First, Top, Same);
FELT_PUSH_SHAPE("BM_WirePushShape/same/middle/lone", 1, First, Middle, Same);
FELT_PUSH_SHAPE("BM_WirePushShape/same/middle/of8", 8, First, Middle, Same);
FELT_PUSH_SHAPE("BM_WirePushShape/same/middle/of16", 16, First, Middle, Same);
FELT_PUSH_SHAPE("BM_WirePushShape/same/tier_end/of16", 16, Last, Middle, Same);
FELT_PUSH_SHAPE("BM_WirePushShape/other/middle/of8", 8, First, Middle, Other);
FELT_PUSH_SHAPE("BM_WirePushShape/other/middle/of16", 16, First, Middle, Other);
FELT_PUSH_SHAPE("BM_WirePushShape/half/top/lone", 1, First, Top, Half);
FELT_PUSH_SHAPE("BM_WirePushShape/half/top/of8", 8, First, Top, Half);
FELT_PUSH_SHAPE("BM_WirePushShape/half/top/of16", 16, First, Top, Half);
FELT_PUSH_SHAPE("BM_WirePushShape/half/middle/lone", 1, First, Middle, Half);
FELT_PUSH_SHAPE("BM_WirePushShape/half/middle/of8", 8, First, Middle, Half);
FELT_PUSH_SHAPE("BM_WirePushShape/half/middle/of16", 16, First, Middle, Half);
FELT_PUSH_SHAPE("BM_WirePushShape/half/tier_end/of8", 8, Last, Middle, Half);
FELT_PUSH_SHAPE("BM_WirePushShape/half/tier_end/of16", 16, Last, Middle, Half);
FELT_PUSH_SHAPE("BM_WirePushShape/gone/top/of8", 8, First, Top, Gone);
FELT_PUSH_SHAPE("BM_WirePushShape/gone/middle/of8", 8, First, Middle, Gone);
FELT_PUSH_SHAPE("BM_WirePushShape/gone/tier_end/of16", 16, Last, Middle, Gone);

// The new-tables pushes of a lone server, one of 8 and one of 16 in turn, iteration
// after iteration, so that both sides of each ratio meet the machine as it is then:
// on a shared host it speeds up and slows down over minutes, and the benchmarks
// above run one after the other. Each push is checked as above, outside its time.
struct PushesInTurn {
    double cpuMs[3] = {};
    double wallMs[3] = {};
};
PushesInTurn inTurn[2]; // the pusher's rows at a tier's end, at the top

template <int SERVERS, Stand STAND, Look LOOK>
const char* pushInTurn(double& cpuMs, double& wallMs)
{
    auto& f = fixture<WireFixture<SERVERS, STAND>>();
    if (!f.error.empty() || !f.window || !f.standAgain(LOOK))
        return "the window did not load";
    QElapsedTimer wall;
    wall.start();
    const double cpu = benchprocess::threadCpuMs();
    if (!f.pushAndDraw(Push::Other))
        return "the push did not decode";
    cpuMs += benchprocess::threadCpuMs() - cpu;
    wallMs += double(wall.nsecsElapsed()) / 1e6;
    return f.wrongInFrame();
}

template <Stand STAND, Look LOOK>
void BM_WirePushNewTablesInTurn(benchmark::State& state)
{
    PushesInTurn sums;
    for (auto _ : state) {
        const char* wrong = pushInTurn<1, STAND, LOOK>(sums.cpuMs[0], sums.wallMs[0]);
        if (!wrong)
            wrong = pushInTurn<8, STAND, LOOK>(sums.cpuMs[1], sums.wallMs[1]);
        if (!wrong)
            wrong = pushInTurn<16, STAND, LOOK>(sums.cpuMs[2], sums.wallMs[2]);
        if (wrong) {
            state.SkipWithError(wrong);
            return;
        }
    }
    const double n = double(std::max<benchmark::IterationCount>(1, state.iterations()));
    const char* names[] = {"lone_cpu_ms", "of8_cpu_ms", "of16_cpu_ms"};
    PushesInTurn& all = inTurn[LOOK == Look::Top ? 1 : 0];
    for (int i = 0; i < 3; ++i) {
        state.counters[names[i]] = sums.cpuMs[i] / n;
        all.cpuMs[i] += sums.cpuMs[i];
        all.wallMs[i] += sums.wallMs[i];
    }
}
BENCHMARK(BM_WirePushNewTablesInTurn<Stand::Last, Look::Middle>)
    ->Name("BM_WirePushNewTablesInTurn")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WirePushNewTablesInTurn<Stand::First, Look::Top>)
    ->Name("BM_WirePushNewTablesAtTheTopInTurn")
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    using R = RatioReporter::Ratio;
    const int failed = runUiBenchmarks(argc, argv, true,
        {R{"BM_WirePushNewTablesOneOfEightServers", "BM_WirePushNewTablesLoneServer", {}, "<= 1.2"},
            R{"BM_WirePushNewTablesOneOfSixteenServers", "BM_WirePushNewTablesLoneServer", {}, "<= 1.2"},
            R{"BM_WirePushNewTablesAtTheTopOneOfEightServers", "BM_WirePushNewTablesAtTheTopLoneServer", {}, "<= 1.2"},
            R{"BM_WirePushNewTablesAtTheTopOneOfSixteenServers", "BM_WirePushNewTablesAtTheTopLoneServer", {}, "<= 1.2"}});
    // With repetitions, over every turn of them all.
    const char* layouts[] = {"at a tier's end", "at the top"};
    for (int l = 0; l < 2; ++l) {
        const PushesInTurn& all = inTurn[l];
        if (all.cpuMs[0] <= 0 || all.wallMs[0] <= 0)
            continue;
        const char* names[] = {nullptr, "one of 8 servers", "one of 16 servers"};
        for (int i : {1, 2})
            std::printf("ratio new tables from %s / (a lone server), its rows %s, pushed in turn = %.3f on CPU time, %.3f on wall time   goal <= 1.2\n",
                names[i], layouts[l], all.cpuMs[i] / all.cpuMs[0], all.wallMs[i] / all.wallMs[0]);
    }
    std::fflush(stdout);
    return failed;
}
