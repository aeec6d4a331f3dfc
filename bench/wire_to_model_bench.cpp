// Ring-table list pushes from the wire to the lobby list: one server's inflated
// list body read into rows and merged into a lobby that holds every server's rows,
// for 100 to 100,000 rows across 1 to 16 servers. Baselines run in the same
// binary: a plain bounds-checked reader filling the same fields (no model), zlib
// inflate alone, and memcpy of the body. Ratios are printed at the end.
#include "BenchRatio.h"
#include "RingListWire.h"

#include "constants/Move.h"
#include "controllers/Lobby.h"
#include "controllers/LobbyFactory.h"
#include "wire/FrameWriter.h"
#include "network/ServerConnection.h"
#include "network/Worker.h"

#include <QCoreApplication>
#include <QFile>
#include <QtEndian>

#include <malloc.h>
#include <zlib.h>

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
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> parts = f.readAll().split(' ');
    return parts.size() > 1 ? parts[1].toLong() * 4 : 0;
}

// A lobby fed by `servers` connections, each listing rows / servers tables.
struct Setup {
    std::vector<std::unique_ptr<ServerConnection>> connections;
    std::vector<QByteArray> bodies;
    std::shared_ptr<Lobby> lobby;
    Worker::Handler handler = nullptr;

    Setup(int rows, int servers)
    {
        LobbyFactory::clearAll();
        lobby = LobbyFactory::createNewLobby(ROOM_TYPE, ROOM);
        handler = Worker::handlers().find(Move::s_pushRingGameTableList);
        const int each = rows / servers;
        for (int s = 0; s < servers; ++s) {
            connections.push_back(std::make_unique<ServerConnection>(serverAddress(s), QStringLiteral("bench"), 4,
                                                                     QStringLiteral("1")));
            bodies.push_back(listBody(s, each, s * each));
        }
        const long before = residentKb();
        for (int s = 0; s < servers; ++s)
            push(s);
        residentBytesPerRow = double(residentKb() - before) * 1024.0 / double(each * servers);
        if (lobby->ring.count() != each * servers)
            throw std::runtime_error("the lobby does not hold every pushed row");
    }
    double residentBytesPerRow = 0;
    ~Setup() { LobbyFactory::clearAll(); }

    void push(int s)
    {
        WireReader in(bodies[size_t(s)]);
        handler(connections[size_t(s)]->worker(), in);
    }
    // Server 0 lists other tables than before, the next time the first ones again.
    void pushNewTables()
    {
        if (altBody.isEmpty())
            altBody = listBody(0, int(lobby->ring.count()) / int(connections.size()), 50000000);
        std::swap(altBody, bodies[0]);
        push(0);
    }
    QByteArray altBody;
};

// The memory a listed ring row takes, all of it: the row, its texts on the wire,
// the list's share. Runs first, so the heap has no freed memory to hand back.
void BM_RingRowResident(benchmark::State& state)
{
    double perRow = 0;
    for (auto _ : state) {
        Setup setup(100000, 16);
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
    for (auto _ : state)
        setup.push(0);
    const int pushed = rows / servers;
    state.SetBytesProcessed(qint64(state.iterations()) * setup.bodies[0].size());
    state.counters["pushed_rows"] = pushed;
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
// merged in among the other servers' rows.
void BM_WireNewTablesToModel(benchmark::State& state)
{
    const int rows = int(state.range(0));
    const int servers = int(state.range(1));
    Setup setup(rows, servers);
    for (auto _ : state)
        setup.pushNewTables();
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
    const QByteArray payload = compressedPayload(setup.bodies[0]);
    Worker& worker = setup.connections[0]->worker();
    for (auto _ : state)
        worker.processEventReal(payload);
    state.SetBytesProcessed(qint64(state.iterations()) * setup.bodies[0].size());
}
BENCHMARK(BM_CompressedWireToModel)->ArgNames({"rows"})->Arg(300)->Arg(5000)->Unit(benchmark::kMicrosecond);

// Baseline: zlib inflate of the same payload, nothing read.
void BM_InflateAlone(benchmark::State& state)
{
    const QByteArray payload = compressedPayload(listBody(0, int(state.range(0)), 0));
    qint64 out = 0;
    for (auto _ : state)
        out += Worker::uncompress(payload).size();
    benchmark::DoNotOptimize(out);
    state.SetBytesProcessed(out);
}
BENCHMARK(BM_InflateAlone)->ArgNames({"rows"})->Arg(300)->Arg(5000)->Unit(benchmark::kMicrosecond);

// Baseline: a plain bounds-checked reader that fills the same fields, texts
// included, into a vector of plain rows (no list, no index, no display texts).
struct PlainRow {
    qint32 ints[14];
    double doubles[10];
    QString tableName;
    QString IP_Port;
};

class PlainReader {
public:
    explicit PlainReader(const QByteArray& b)
        : m_at(b.constData())
        , m_end(b.constData() + b.size())
    {
    }
    qint32 i()
    {
        need(4);
        const qint32 v = qFromBigEndian<qint32>(m_at);
        m_at += 4;
        return v;
    }
    double d()
    {
        need(8);
        const quint64 bits = qFromBigEndian<quint64>(m_at);
        m_at += 8;
        double v;
        std::memcpy(&v, &bits, sizeof v);
        return v;
    }
    QString s()
    {
        const qint32 n = i();
        if (n < 0)
            throw std::runtime_error("negative length");
        need(n);
        const QString v = QString::fromUtf8(m_at, n);
        m_at += n;
        return v;
    }

private:
    void need(qsizetype n)
    {
        if (m_end - m_at < n)
            throw std::runtime_error("short");
    }
    const char* m_at;
    const char* m_end;
};

std::vector<PlainRow> plainRead(const QByteArray& body)
{
    PlainReader r(body);
    r.i();
    r.i();
    const qint32 n = r.i();
    std::vector<PlainRow> rows(size_t(n < 0 ? 0 : n));
    for (PlainRow& row : rows) {
        for (int k = 0; k < 5; ++k)
            row.ints[k] = r.i();
        row.tableName = r.s();
        row.ints[5] = r.i();
        for (int k = 0; k < 6; ++k)
            row.doubles[k] = r.d();
        row.ints[6] = r.i();
        row.ints[7] = r.i();
        row.ints[8] = r.i();
        row.IP_Port = r.s();
        row.ints[9] = r.i();
        row.ints[10] = r.i();
        row.doubles[6] = r.d();
        row.ints[11] = r.i();
        row.doubles[7] = r.d();
        row.doubles[8] = r.d();
        row.doubles[9] = r.d();
        row.ints[12] = r.i();
    }
    return rows;
}

void BM_PlainReader(benchmark::State& state)
{
    const QByteArray body = listBody(0, int(state.range(0)), 0);
    for (auto _ : state) {
        auto rows = plainRead(body);
        benchmark::DoNotOptimize(rows.data());
    }
    state.SetBytesProcessed(qint64(state.iterations()) * body.size());
}
BENCHMARK(BM_PlainReader)->ArgNames({"rows"})->Arg(300)->Arg(5000)->Unit(benchmark::kMicrosecond);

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
        R{"BM_WireToModel/rows:5000/servers:1", "BM_PlainReader/rows:5000", {}, "<= 2"},
        R{"BM_CompressedWireToModel/rows:300", "BM_InflateAlone/rows:300", {"BM_WireToModel/rows:300/servers:1"}, "<= 1.5"},
        R{"BM_CompressedWireToModel/rows:5000", "BM_InflateAlone/rows:5000", {"BM_WireToModel/rows:5000/servers:1"}, "<= 1.5"},
        R{"BM_WireToModel/rows:40000/servers:8", "BM_WireToModel/rows:5000/servers:1", {}, "~1 (cost follows the pushed rows)"},
        R{"BM_WireToModel/rows:80000/servers:16", "BM_WireToModel/rows:5000/servers:1", {}, "~1"},
        R{"BM_WireNewTablesToModel/rows:40000/servers:8", "BM_WireNewTablesToModel/rows:5000/servers:1", {}, "~1"},
        R{"BM_WireNewTablesToModel/rows:80000/servers:16", "BM_WireNewTablesToModel/rows:5000/servers:1", {}, "~1"},
        R{"BM_PlainReader/rows:300", "BM_MemcpyBody/rows:300", {}, ""},
    });
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.failed() ? 1 : 0;
}
