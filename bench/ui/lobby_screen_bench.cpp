// A push that replaces 5,000 ring rows while the lobby's ring list shows them: the cost
// of the list update with the view's delegates, and of the frame drawn after it. And
// the same from the wire: one of 8 or 16 servers (40,000 / 80,000 rows in all), or a
// lone one, pushes its 5,000 rows, read by the decoder into the shown list and drawn
// (software renderer, offscreen): the same tables again, or other tables each time,
// with the stakes shared in tiers and the pusher's rows filling the screen; each push
// is checked to list the rows it pushed, to show them in the drawn frame and to
// leave the first shown row where it was.
#include "UiBench.h"

#include "../RingListWire.h"

#include "controllers/Lobby.h"
#include "controllers/LobbyFactory.h"
#include "models/LobbyRingGameTableModel.h"
#include "network/ServerConnection.h"
#include "network/Worker.h"
#include "view/lobby/LobbyGameFilter.h"

#include <QQuickItem>
#include <cstdio>
#include <cstdlib>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(FeltPlugin)

using namespace felt;
using namespace felt::bench;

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
        r->tableName = QStringLiteral("Table %1").arg(i);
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
// real lobby's are (rows of one tier keep the order they came in). The last
// server, the pusher, lists its first tables or, in turn, as many others: each
// push takes its old rows out of every tier and puts the new ones at the tiers'
// ends. The view shows the fourth tier where the pusher's rows start: its first
// row is the other servers' last one there, the pusher's rows fill the rest.
template <int SERVERS>
struct WireFixture : ListWindow {
    static constexpr int EACH = 5000;
    static constexpr int PUSHER = SERVERS - 1;
    // A room of each fixture's own: they live side by side.
    static constexpr qint32 FIXTURE_ROOM = 100 + SERVERS;
    WireFixture()
        : ListWindow(ROOM_TYPE, FIXTURE_ROOM)
    {
        handler = Worker::handlers().find(Move::s_pushRingGameTableList);
        for (int s = 0; s < SERVERS; ++s) {
            connections.push_back(std::make_unique<ServerConnection>(serverAddress(s), QStringLiteral("bench"), 4,
                                                                     QStringLiteral("1")));
            bodies.push_back(listBody(s, EACH, s * EACH, Stakes::Tiers, FIXTURE_ROOM));
            if (!push(s, bodies.back()))
                return;
        }
        otherBody = listBody(PUSHER, EACH, OTHER_TABLES, Stakes::Tiers, FIXTURE_ROOM);
        // Once pushed anew, the pusher's rows end every tier, as they do from then on.
        otherListed = true;
        if (!push(PUSHER, listed()))
            return;
        frame();
        if (lobby->ring.count() != SERVERS * EACH) {
            error = "the lobby does not hold every pushed row";
            return;
        }
        const auto& rows = lobby->ring.getTables();
        const double tier = rows[rows.size() / 2]->blind1;
        int at = 0;
        while (at < rows.size() && (rows[at]->blind1 != tier || rows[at]->IP_Port != serverAddress(PUSHER)))
            ++at;
        anchor = SERVERS > 1 ? rows[at - 1]->tableID : -1;
        QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, SERVERS > 1 ? at - 1 : at),
                                  Q_ARG(int, 0 /* ListView.Beginning */));
        frame();
        if (SERVERS > 1 && shownTables().value(0, -1) != anchor)
            error = "the view does not start at the row before the pusher's";
    }
    bool push(int s, const QByteArray& body)
    {
        try {
            WireReader in(body);
            handler(connections[size_t(s)]->worker(), in);
            return true;
        } catch (const DecodeError& e) {
            error = e.what();
            return false;
        }
    }
    const QByteArray& listed() const { return otherListed ? otherBody : bodies[PUSHER]; }
    int firstListed() const { return otherListed ? OTHER_TABLES : PUSHER * EACH; }
    int firstGone() const { return otherListed ? PUSHER * EACH : OTHER_TABLES; }
    // Once a push is drawn: the pusher's rows are the pushed ones, they fill the
    // screen below its first row, and that row is where it was.
    // What the drawn frame got wrong, or null.
    const char* wrongInFrame()
    {
        if (!holdsPush(lobby->ring, firstListed(), EACH, firstGone()))
            return "the list does not hold the pushed tables";
        const QList<qint32> shown = shownTables();
        int pushed = 0;
        for (qint32 id : shown)
            pushed += id >= firstListed() && id < firstListed() + EACH;
        if (SERVERS > 1 && shown.value(0, -1) != anchor) {
            const int was = lobby->ring.indexOfKey(anchor);
            jumped = std::max(jumped, std::abs(was - lobby->ring.indexOfKey(shown.value(0, -1))));
            return "the first shown row moved";
        }
        if (pushed < shown.size() - 1 || pushed == 0)
            return "the frame does not show the pushed tables";
        return nullptr;
    }
    bool shows(benchmark::State& state)
    {
        const char* wrong = wrongInFrame();
        if (wrong)
            state.SkipWithError(wrong);
        return !wrong;
    }
    bool ready(benchmark::State& state)
    {
        if (error.empty() && window)
            return true;
        state.SkipWithError(error.empty() ? "the window did not load" : error.c_str());
        return false;
    }
    Worker::Handler handler = nullptr;
    std::vector<std::unique_ptr<ServerConnection>> connections;
    std::vector<QByteArray> bodies;
    QByteArray otherBody;
    bool otherListed = false;
    qint32 anchor = -1;
    int jumped = 0;
    std::string error;
};

// The pusher's tables again, to the drawn frame: decode, the list update in place,
// the filter, the view's delegates and the frame.
void BM_WirePushOneOfEightServers(benchmark::State& state)
{
    auto& f = fixture<WireFixture<8>>();
    if (!f.ready(state))
        return;
    for (auto _ : state) {
        if (!f.push(WireFixture<8>::PUSHER, f.listed()))
            break;
        f.frame();
    }
    if (!f.ready(state) || !f.shows(state))
        return;
    state.counters["rows"] = f.lobby->ring.count();
    state.counters["shown"] = f.filter.count();
}
BENCHMARK(BM_WirePushOneOfEightServers)->Unit(benchmark::kMillisecond);

// The pusher lists the other tables than those it listed last (every row of it
// leaves, the new ones end every tier), to the drawn frame; checked each time.
template <int SERVERS>
void BM_WirePushNewTables(benchmark::State& state)
{
    auto& f = fixture<WireFixture<SERVERS>>();
    if (!f.ready(state))
        return;
    for (auto _ : state) {
        f.otherListed = !f.otherListed;
        if (!f.push(WireFixture<SERVERS>::PUSHER, f.listed()))
            break;
        f.frame();
        state.PauseTiming();
        const char* wrong = f.wrongInFrame();
        state.ResumeTiming();
        if (wrong) {
            state.SkipWithError(wrong);
            break;
        }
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
    auto& f = fixture<WireFixture<8>>();
    if (!f.ready(state))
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
        w.writeInt(WireFixture<8>::FIXTURE_ROOM);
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
BENCHMARK(BM_WireShownRowUpdates)->Unit(benchmark::kMillisecond);

BENCHMARK(BM_WirePushNewTables<1>)->Name("BM_WirePushNewTablesLoneServer")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WirePushNewTables<8>)->Name("BM_WirePushNewTablesOneOfEightServers")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WirePushNewTables<16>)->Name("BM_WirePushNewTablesOneOfSixteenServers")->Unit(benchmark::kMillisecond);

// The same three pushes in turn, iteration after iteration (a lone server's, one of
// 8's, one of 16's), so that both sides of each ratio meet the machine as it is then:
// on a shared host it speeds up and slows down over minutes, and the benchmarks above
// run one after the other. Each push is checked as above, outside its time.
struct PushesInTurn {
    double cpuMs[3] = {};
    double wallMs[3] = {};
};
PushesInTurn inTurn;

template <int SERVERS>
const char* pushInTurn(double& cpuMs, double& wallMs)
{
    auto& f = fixture<WireFixture<SERVERS>>();
    if (!f.error.empty() || !f.window)
        return "the window did not load";
    QElapsedTimer wall;
    wall.start();
    const double cpu = benchprocess::threadCpuMs();
    f.otherListed = !f.otherListed;
    if (!f.push(WireFixture<SERVERS>::PUSHER, f.listed()))
        return "the push did not decode";
    f.frame();
    cpuMs += benchprocess::threadCpuMs() - cpu;
    wallMs += double(wall.nsecsElapsed()) / 1e6;
    return f.wrongInFrame();
}

void BM_WirePushNewTablesInTurn(benchmark::State& state)
{
    PushesInTurn sums;
    for (auto _ : state) {
        const char* wrong = pushInTurn<1>(sums.cpuMs[0], sums.wallMs[0]);
        if (!wrong)
            wrong = pushInTurn<8>(sums.cpuMs[1], sums.wallMs[1]);
        if (!wrong)
            wrong = pushInTurn<16>(sums.cpuMs[2], sums.wallMs[2]);
        if (wrong) {
            state.SkipWithError(wrong);
            return;
        }
    }
    const double n = double(std::max<benchmark::IterationCount>(1, state.iterations()));
    const char* names[] = {"lone_cpu_ms", "of8_cpu_ms", "of16_cpu_ms"};
    for (int i = 0; i < 3; ++i) {
        state.counters[names[i]] = sums.cpuMs[i] / n;
        inTurn.cpuMs[i] += sums.cpuMs[i];
        inTurn.wallMs[i] += sums.wallMs[i];
    }
}
BENCHMARK(BM_WirePushNewTablesInTurn)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    using R = RatioReporter::Ratio;
    const int failed = runUiBenchmarks(argc, argv, true,
        {R{"BM_WirePushNewTablesOneOfEightServers", "BM_WirePushNewTablesLoneServer", {}, "<= 1.2"},
            R{"BM_WirePushNewTablesOneOfSixteenServers", "BM_WirePushNewTablesLoneServer", {}, "<= 1.2"}});
    // With repetitions, over every turn of them all.
    if (inTurn.cpuMs[0] > 0 && inTurn.wallMs[0] > 0) {
        const char* names[] = {nullptr, "one of 8 servers", "one of 16 servers"};
        for (int i : {1, 2})
            std::printf("ratio new tables from %s / (a lone server), pushed in turn = %.3f on CPU time, %.3f on wall time   goal <= 1.2\n",
                names[i], inTurn.cpuMs[i] / inTurn.cpuMs[0], inTurn.wallMs[i] / inTurn.wallMs[0]);
        std::fflush(stdout);
    }
    return failed;
}
