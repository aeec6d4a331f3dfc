// Ring-table list pushes from the wire to the lobby list: one server's inflated
// list body read into rows and merged into a lobby that holds every server's rows,
// for 100 to 100,000 rows across 1 to 16 servers. Baselines run in the same
// binary but are built apart (bench/baselines, nothing of felt): a plain
// bounds-checked reader filling the same fields (no model) and zlib inflate
// alone; and memcpy of the body. Ratios are printed at the end.
#include "BenchProcess.h"
#include "BenchRatio.h"
#include "PlainBaselines.h"
#include "RingListWire.h"

#include "constants/Move.h"
#include "controllers/Lobby.h"
#include "controllers/LobbyFactory.h"
#include "wire/FrameWriter.h"
#include "network/ServerConnection.h"
#include "network/Worker.h"

#include <QCoreApplication>

#include <malloc.h>
#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <vector>

using namespace felt;
using namespace felt::bench;

namespace {

// Resident memory once the heap has handed back what is free (temporaries of the
// list updates), so what is counted is what stays.
long residentKb()
{
    malloc_trim(0);
    return benchprocess::residentKb();
}

// A lobby fed by `servers` connections, each listing rows / servers tables.
// Server 0 has a second list of other tables, for pushes of tables not listed.
struct Setup {
    std::vector<std::unique_ptr<ServerConnection>> connections;
    std::vector<QByteArray> bodies;
    QByteArray otherBody;
    std::shared_ptr<Lobby> lobby;
    Worker::Handler handler = nullptr;
    int each = 0;
    bool otherListed = false; // which of server 0's lists the lobby holds
    std::string error;        // why the set-up failed, empty when it did not

    Setup(int rows, int servers)
        : each(rows / servers)
    {
        LobbyFactory::clearAll();
        lobby = LobbyFactory::createNewLobby(ROOM_TYPE, ROOM);
        handler = Worker::handlers().find(Move::s_pushRingGameTableList);
        for (int s = 0; s < servers; ++s) {
            connections.push_back(std::make_unique<ServerConnection>(serverAddress(s), QStringLiteral("bench"), 4,
                                                                     QStringLiteral("1")));
            bodies.push_back(listBody(s, each, s * each));
        }
        otherBody = listBody(0, each, OTHER_TABLES);
        const long before = residentKb();
        for (int s = 0; s < servers; ++s)
            if (!push(s))
                return;
        residentBytesPerRow = double(residentKb() - before) * 1024.0 / double(each * servers);
        if (lobby->ring.count() != each * servers)
            error = "the lobby does not hold every pushed row";
    }
    double residentBytesPerRow = 0;
    ~Setup() { LobbyFactory::clearAll(); }

    bool push(int s, const QByteArray* body = nullptr)
    {
        try {
            WireReader in(body ? *body : bodies[size_t(s)]);
            handler(connections[size_t(s)]->worker(), in);
            return true;
        } catch (const DecodeError& e) {
            error = e.what();
            return false;
        }
    }
    // Server 0 lists the other tables than those it listed last.
    bool pushNewTables()
    {
        otherListed = !otherListed;
        return push(0, otherListed ? &otherBody : &bodies[0]);
    }
    // Whether server 0's rows are those of its last push, and only those.
    bool holdsLastPush() const
    {
        const int first = otherListed ? OTHER_TABLES : 0;
        return holdsPush(lobby->ring, first, each, otherListed ? 0 : OTHER_TABLES);
    }
};

// The set-up, or the benchmark fails with why it did not decode.
bool ready(benchmark::State& state, const Setup& setup)
{
    if (setup.error.empty())
        return true;
    state.SkipWithError(setup.error.c_str());
    return false;
}

// The memory a listed ring row takes, all of it: the row, its texts on the wire,
// the list's share. Runs first, so the heap has no freed memory to hand back.
void BM_RingRowResident(benchmark::State& state)
{
    double perRow = 0;
    for (auto _ : state) {
        Setup setup(100000, 16);
        if (!ready(state, setup))
            return;
        perRow = setup.residentBytesPerRow;
    }
    state.counters["resident_bytes_per_row"] = perRow;
}
BENCHMARK(BM_RingRowResident)->Iterations(1)->Unit(benchmark::kMillisecond);

// Wire (inflated) to model: read the rows and merge them into the lobby list.
void BM_WireToModel(benchmark::State& state)
{
    const int rows = int(state.range(0));
    const int servers = int(state.range(1));
    Setup setup(rows, servers);
    if (!ready(state, setup))
        return;
    for (auto _ : state)
        if (!setup.push(0))
            break;
    if (!ready(state, setup))
        return;
    state.SetBytesProcessed(qint64(state.iterations()) * setup.bodies[0].size());
    state.counters["pushed_rows"] = setup.each;
    state.counters["list_rows"] = setup.lobby->ring.count();
}
BENCHMARK(BM_WireToModel)
    ->ArgNames({"rows", "servers"})
    ->Args({300, 1})
    ->Args({100, 1})
    ->Args({5000, 1})
    ->Args({40000, 8})
    ->Args({80000, 16})
    ->Args({100000, 16})
    ->Unit(benchmark::kMicrosecond);

// A push of tables the list didn't hold: the server's old rows go, its new ones are
// merged in among the other servers' rows. Each push is checked to have listed them.
void BM_WireNewTablesToModel(benchmark::State& state)
{
    const int rows = int(state.range(0));
    const int servers = int(state.range(1));
    Setup setup(rows, servers);
    if (!ready(state, setup))
        return;
    for (auto _ : state) {
        if (!setup.pushNewTables())
            break;
        if (!setup.holdsLastPush()) {
            setup.error = "the list does not hold the new tables";
            break;
        }
    }
    if (!ready(state, setup))
        return;
    state.SetBytesProcessed(qint64(state.iterations()) * setup.bodies[0].size());
    state.counters["list_rows"] = setup.lobby->ring.count();
}
BENCHMARK(BM_WireNewTablesToModel)
    ->ArgNames({"rows", "servers"})
    ->Args({5000, 1})
    ->Args({40000, 8})
    ->Args({80000, 16})
    ->Unit(benchmark::kMicrosecond);

// The same push as it arrives: inflate, then wire to model.
void BM_CompressedWireToModel(benchmark::State& state)
{
    const int rows = int(state.range(0));
    Setup setup(rows, 1);
    if (!ready(state, setup))
        return;
    const QByteArray payload = compressedPayload(setup.bodies[0]);
    Worker& worker = setup.connections[0]->worker();
    try {
        for (auto _ : state)
            worker.processEventReal(payload);
    } catch (const DecodeError& e) {
        state.SkipWithError(e.what());
        return;
    }
    if (setup.lobby->ring.count() != rows) {
        state.SkipWithError("the lobby does not hold the pushed rows");
        return;
    }
    state.SetBytesProcessed(qint64(state.iterations()) * setup.bodies[0].size());
}
BENCHMARK(BM_CompressedWireToModel)->ArgNames({"rows"})->Arg(300)->Arg(5000)->Unit(benchmark::kMicrosecond);

// Baseline: zlib inflate of the same payload, nothing read (built apart from felt).
void BM_InflateAlone(benchmark::State& state)
{
    const QByteArray payload = compressedPayload(listBody(0, int(state.range(0)), 0));
    qint64 out = 0;
    for (auto _ : state)
        out += plainbase::inflatePayload(payload).size();
    benchmark::DoNotOptimize(out);
    state.SetBytesProcessed(out);
}
BENCHMARK(BM_InflateAlone)->ArgNames({"rows"})->Arg(300)->Arg(5000)->Unit(benchmark::kMicrosecond);

// Baseline: a plain bounds-checked reader, built apart from felt, that fills the
// same fields, texts included, into a vector of plain rows (no list, no index, no
// display texts).
void BM_PlainReader(benchmark::State& state)
{
    const int n = int(state.range(0));
    const QByteArray body = listBody(0, n, 0);
    for (auto _ : state) {
        auto rows = plainbase::readRingList(body);
        if (int(rows.size()) != n) {
            state.SkipWithError("the plain reader read other rows");
            return;
        }
        benchmark::DoNotOptimize(rows.data());
    }
    state.SetBytesProcessed(qint64(state.iterations()) * body.size());
}
BENCHMARK(BM_PlainReader)->ArgNames({"rows"})->Arg(300)->Arg(5000)->Unit(benchmark::kMicrosecond);

// The 5,000-row push and the plain reader in turn, push after read, so that the
// ratio's two sides meet the machine at the same moments: run apart, the same
// code gave 1.02 to 1.57 in four runs within minutes on a quiet machine. Which
// side goes first alternates, so neither always finds the caches the other left.
struct ReadsInTurn {
    double feltMs = 0;
    double plainMs = 0;
};
ReadsInTurn readsInTurn;

void BM_WireToModelInTurn(benchmark::State& state)
{
    constexpr int ROWS = 5000;
    Setup setup(ROWS, 1);
    if (!ready(state, setup))
        return;
    ReadsInTurn sums;
    bool feltFirst = true;
    for (auto _ : state) {
        for (int side = 0; side < 2; ++side) {
            const bool felt = (side == 0) == feltFirst;
            const double cpu = benchprocess::threadCpuMs();
            if (felt) {
                if (!setup.push(0))
                    break;
            } else {
                auto rows = plainbase::readRingList(setup.bodies[0]);
                if (int(rows.size()) != ROWS) {
                    setup.error = "the plain reader read other rows";
                    break;
                }
                benchmark::DoNotOptimize(rows.data());
            }
            (felt ? sums.feltMs : sums.plainMs) += benchprocess::threadCpuMs() - cpu;
        }
        if (!setup.error.empty())
            break;
        feltFirst = !feltFirst;
    }
    if (!ready(state, setup))
        return;
    if (setup.lobby->ring.count() != ROWS) {
        state.SkipWithError("the lobby does not hold the pushed rows");
        return;
    }
    const double n = double(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["felt_us"] = sums.feltMs * 1e3 / n;
    state.counters["plain_us"] = sums.plainMs * 1e3 / n;
    readsInTurn.feltMs += sums.feltMs;
    readsInTurn.plainMs += sums.plainMs;
}
BENCHMARK(BM_WireToModelInTurn)->Unit(benchmark::kMicrosecond);

void BM_MemcpyBody(benchmark::State& state)
{
    const QByteArray body = listBody(0, int(state.range(0)), 0);
    QByteArray out(body.size(), Qt::Uninitialized);
    for (auto _ : state) {
        std::memcpy(out.data(), body.constData(), size_t(body.size()));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(qint64(state.iterations()) * body.size());
}
BENCHMARK(BM_MemcpyBody)->ArgNames({"rows"})->Arg(300)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    using R = felt::bench::RatioReporter::Ratio;
    felt::bench::RatioReporter reporter({
        R{"BM_WireToModel/rows:300/servers:1", "BM_PlainReader/rows:300", {}, "<= 2 (decode at >= 0.5x the plain reader)"},
        R{"BM_WireToModel/rows:5000/servers:1", "BM_PlainReader/rows:5000", {}, "<= 1.3"},
        R{"BM_CompressedWireToModel/rows:300", "BM_InflateAlone/rows:300", {"BM_PlainReader/rows:300"}, "<= 1.5"},
        R{"BM_CompressedWireToModel/rows:5000", "BM_InflateAlone/rows:5000", {"BM_PlainReader/rows:5000"}, "<= 1.5"},
        R{"BM_WireToModel/rows:40000/servers:8", "BM_WireToModel/rows:5000/servers:1", {}, "~1 (cost follows the pushed rows)"},
        R{"BM_WireToModel/rows:80000/servers:16", "BM_WireToModel/rows:5000/servers:1", {}, "~1"},
        R{"BM_WireNewTablesToModel/rows:40000/servers:8", "BM_WireNewTablesToModel/rows:5000/servers:1", {}, "~1"},
        R{"BM_WireNewTablesToModel/rows:80000/servers:16", "BM_WireNewTablesToModel/rows:5000/servers:1", {}, "~1"},
        R{"BM_PlainReader/rows:300", "BM_MemcpyBody/rows:300", {}, ""},
    });
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // With repetitions, over every turn of them all.
    if (readsInTurn.plainMs > 0)
        std::printf("ratio 5,000 rows, wire to lobby list / (the plain reader), read in turn = %.3f on CPU time   goal <= 1.3\n",
            readsInTurn.feltMs / readsInTurn.plainMs);
    std::fflush(stdout);
    return reporter.failed() ? 1 : 0;
}
