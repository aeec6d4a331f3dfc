// Lobby list pushes at scale: one server replacing its 5,000 ring tables while three
// other servers' tables stay, and one statistics change in place.
#include "controllers/LobbyRingGameTableFactory.h"

#include <benchmark/benchmark.h>

#include <random>

using namespace felt;

namespace {

constexpr int PUSHED = 5000;
constexpr int OTHERS_PER_SERVER = 1000;
const QString SENDER = QStringLiteral("10.0.0.1:9000");

std::shared_ptr<LobbyRingGameTableModel> row(qint32 tableID, double blind1, const QString& server)
{
    auto r = std::make_shared<LobbyRingGameTableModel>();
    r->tableID = tableID;
    r->blind1 = blind1;
    r->blind2 = blind1 * 2;
    r->maxTablePlayers = 9;
    r->IP_Port = server;
    r->setTableName(QStringLiteral("Table %1").arg(tableID));
    r->updateText();
    return r;
}

// The sender's push: 5,000 tables with fresh blinds; `churn` of them are new ids
// (and as many old ones gone), the rest are tables it listed before.
LobbyRingGameTableFactory::Rows push(std::mt19937& rng, int churn, int round)
{
    std::uniform_int_distribution<int> blind(1, 2000);
    LobbyRingGameTableFactory::Rows rows;
    rows.reserve(PUSHED);
    for (int i = 0; i < PUSHED; ++i) {
        const qint32 id = i < churn ? 100000 + round * PUSHED + i : i;
        rows.append(row(id, blind(rng) / 4.0, SENDER));
    }
    std::shuffle(rows.begin(), rows.end(), rng);
    return rows;
}

void fillOthers(LobbyRingGameTableFactory& ring, std::mt19937& rng)
{
    std::uniform_int_distribution<int> blind(1, 2000);
    LobbyRingGameTableFactory::Rows rows;
    for (int s = 0; s < 3; ++s) {
        const QString server = QStringLiteral("10.0.0.%1:9000").arg(s + 2);
        for (int i = 0; i < OTHERS_PER_SERVER; ++i)
            rows.append(row(10000 + s * OTHERS_PER_SERVER + i, blind(rng) / 4.0, server));
    }
    ring.addTables(rows);
}

// The push as one change: rows pushed again are announced as changed, not removed and added.
void BM_RingPushOneServer(benchmark::State& state)
{
    const int churn = int(state.range(0));
    std::mt19937 rng(7);
    LobbyRingGameTableFactory ring;
    fillOthers(ring, rng);
    const LobbyRingGameTableFactory::Rows pushes[2] = {push(rng, churn, 0), push(rng, churn, 1)};
    ring.pushTables(SENDER, pushes[1]);
    int n = 0;
    for (auto _ : state) {
        ring.pushTables(SENDER, pushes[n++ & 1]);
        benchmark::DoNotOptimize(ring.count());
    }
    state.counters["rows"] = ring.count();
}
BENCHMARK(BM_RingPushOneServer)->Arg(0)->Arg(250)->Unit(benchmark::kMillisecond);

// The same push as two steps: drop the sender's rows, then add the new ones.
void BM_RingRemoveThenAddOneServer(benchmark::State& state)
{
    std::mt19937 rng(7);
    LobbyRingGameTableFactory ring;
    fillOthers(ring, rng);
    const LobbyRingGameTableFactory::Rows pushes[2] = {push(rng, 0, 0), push(rng, 0, 1)};
    ring.addTables(pushes[1]);
    int n = 0;
    for (auto _ : state) {
        ring.removeTables(SENDER);
        ring.addTables(pushes[n++ & 1]);
        benchmark::DoNotOptimize(ring.count());
    }
    state.counters["rows"] = ring.count();
}
BENCHMARK(BM_RingRemoveThenAddOneServer)->Unit(benchmark::kMillisecond);

// A players-playing push: one row's count and text change in place.
void BM_RingPlayersPlayingInPlace(benchmark::State& state)
{
    std::mt19937 rng(7);
    LobbyRingGameTableFactory ring;
    fillOthers(ring, rng);
    ring.addTables(push(rng, 0, 0));
    const qint32 id = ring.getTables()[ring.count() / 2]->tableID;
    qint32 seated = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ring.setPlayersPlaying(id, seated));
        seated = (seated + 1) % 10;
    }
}
BENCHMARK(BM_RingPlayersPlayingInPlace);

// A single new table from the sender: one insertion into the sorted list.
void BM_RingAddOneTable(benchmark::State& state)
{
    std::mt19937 rng(7);
    LobbyRingGameTableFactory ring;
    fillOthers(ring, rng);
    ring.addTables(push(rng, 0, 0));
    const auto extra = row(999999, 100.25, SENDER);
    for (auto _ : state) {
        ring.add(extra);
        ring.remove(extra->tableID);
    }
}
BENCHMARK(BM_RingAddOneTable)->Unit(benchmark::kMicrosecond);

} // namespace
