// What one hostile frame can cost the UI thread: frames whose bodies are long
// lists of the least records (all zeros, or each with a one-letter text, the
// densest records in memory a byte on the wire can make). "bounded" frames hold
// as many records as the message may make (the inflate cap and the memory
// budget): the worst a legal-looking frame can do, decoded whole. "refused"
// frames hold one record more and must be dropped: the budget runs out at the
// last record, so they cost what a refused frame can cost at most (one whose
// count is refused costs its head). Each frame should stay under 50 ms of CPU
// and keep the process under 64 MB resident (peak_rss_MB; grown_MB is what the
// frame added). The baseline is zlib alone inflating the same payload.
#include "constants/Move.h"
#include "controllers/LobbyFactory.h"
#include "controllers/LobbyTournamentFactory.h"
#include "events/EventListener.h"
#include "events/LobbyEventDispatcher.h"
#include "models/BuddyPlayerPlacementModel.h"
#include "models/LobbyRingGameTableModel.h"
#include "models/LobbyTourneyGridRowModel.h"
#include "models/SatelliteTicketPlayerWithParentTicketModel.h"
#include "models/TableGridModel.h"
#include "models/TournamentIconKeyModel.h"
#include "network/FrameAssembler.h"
#include "network/ServerConnection.h"
#include "network/Worker.h"
#include "network/decode/TournamentWire.h"
#include "privateRoom/PlayerStatsModel.h"
#include "privateRoom/PrivateRoomViewPlayerModel.h"
#include "wire/WireReader.h"

#include "BenchRatio.h"
#include "PlainBaselines.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QtEndian>

#include <malloc.h>
#include <zlib.h>

#include <map>

using namespace felt;

namespace {

struct Shape {
    const char* name;
    qint32 id;
    qsizetype headerInts; // ints before the count
    qsizetype recordBytes; // the least a record takes: all zeros
    qsizetype itemMemory; // what the decoder charges for one record, its texts aside
    qsizetype textAt = -1; // where a record's first text count is (-1: records without a one-letter text)
    qsizetype seatsAt = -1; // where a record's seat count goes (rows without seats are skipped)
};

template <class T> constexpr qsizetype shared() { return WireReader::itemMemory<std::shared_ptr<T>>(); }

const Shape SHAPES[] = {
    { "tournament list", Move::s_pushT_List, 3, LobbyTourneyGridRowModel::MIN_BYTES, shared<LobbyTourneyGridRowModel>() },
    { "tournament players", Move::s_pushT_lobby_players, 4, decode::PLAYER_PLACEMENT_MIN, shared<BuddyPlayerPlacementModel>() },
    { "satellite tickets", Move::s_privateRoom_viewSatelliteTickets, 1, SatelliteTicketPlayerWithParentTicketModel::MIN_BYTES,
        shared<SatelliteTicketPlayerWithParentTicketModel>() },
    { "icon keys", Move::s_t_lobby_tournamentIconKeys, 0, TournamentIconKeyModel::MIN_BYTES, shared<TournamentIconKeyModel>() },
    // The long lists real content sends: a ring list, a running tournament's tables,
    // a member report and a members' chips list.
    { "ring list", Move::s_pushRingGameTableList, 2, LobbyRingGameTableModel::MIN_BYTES, shared<LobbyRingGameTableModel>() + 256,
        -1, 6 * 4 },
    { "tournament tables", Move::s_pushT_lobby_tables_update_moreThanOne, 4, decode::TABLE_GRID_MIN, shared<TableGridModel>() },
    { "member report", Move::s_privateRooms_reporting_playersStats, 2, PlayerStatsModel::MIN_WIRE_BYTES, shared<PlayerStatsModel>() },
    { "chips list", Move::s_privateRoom_viewPlayerChips, 2, PrivateRoomViewPlayerChipsModel::MIN_WIRE_BYTES,
        shared<PrivateRoomViewPlayerChipsModel>() },
    // Each record with a one-letter nickname: a text block for every few bytes.
    { "tournament players, 1-letter names", Move::s_pushT_lobby_players, 4, decode::PLAYER_PLACEMENT_MIN,
        shared<BuddyPlayerPlacementModel>(), 2 * 4 },
    { "member report, 1-letter names", Move::s_privateRooms_reporting_playersStats, 2, PlayerStatsModel::MIN_WIRE_BYTES,
        shared<PlayerStatsModel>(), 5 * 4 },
};
constexpr int SHAPE_COUNT = int(std::size(SHAPES));

qsizetype wireBytes(const Shape& s) { return s.recordBytes + (s.textAt >= 0 ? 1 : 0); }
qsizetype memory(const Shape& s) { return s.itemMemory + (s.textAt >= 0 ? WireReader::textMemory(1) : 0); }

// The longest body: a frame's payload less its id, or the inflate cap.
constexpr qsizetype MAX_BODY = std::min<qsizetype>(Worker::MAX_INFLATED, FrameAssembler::MAX_PAYLOAD - 4);

QByteArray frame(const Shape& s, qint32 records, qint32 count);
bool isRefused(const QByteArray& payload);

// As many records as the body and the budget hold: at most what either allows
// alone, less what the inflated body takes of the budget, found by decoding.
qint32 fitting(const Shape& s)
{
    static std::map<const Shape*, qint32> found;
    if (const auto it = found.find(&s); it != found.end())
        return it->second;
    const qsizetype byBytes = (MAX_BODY - (s.headerInts + 1) * 4) / wireBytes(s);
    const qsizetype byMemory = WireReader::MEMORY_BUDGET / memory(s);
    qint32 lo = 0;
    qint32 hi = qint32(std::min(byBytes, byMemory));
    if (isRefused(frame(s, hi, hi))) {
        while (hi - lo > 1) {
            const qint32 mid = lo + (hi - lo) / 2;
            (isRefused(frame(s, mid, mid)) ? hi : lo) = mid;
        }
    } else {
        lo = hi;
    }
    return found[&s] = lo;
}

// The payload: the id, then (for compressed ids) the two-byte zlib header and raw DEFLATE.
QByteArray frame(const Shape& s, qint32 records, qint32 count)
{
    const qsizetype head = (s.headerInts + 1) * 4;
    QByteArray body(head + qsizetype(records) * wireBytes(s), '\0');
    qToBigEndian<qint32>(1, body.data()); // room type 1 of the public lobby
    qToBigEndian<qint32>(-1, body.data() + 4);
    qToBigEndian<qint32>(count, body.data() + s.headerInts * 4);
    for (qsizetype i = 0; i < records; ++i) {
        char* r = body.data() + head + i * wireBytes(s);
        if (s.seatsAt >= 0)
            qToBigEndian<qint32>(9, r + s.seatsAt);
        if (s.textAt >= 0) {
            // The text's count and its letter; the rest of the record moves up a byte.
            qToBigEndian<qint32>(1, r + s.textAt);
            r[s.textAt + 4] = 'a';
        }
    }
    QByteArray out(4, '\0');
    qToBigEndian<qint32>(s.id, out.data());
    if (!Move::isCompressed(s.id))
        return out + body;
    uLongf n = compressBound(uLong(body.size()));
    QByteArray z(qsizetype(n), Qt::Uninitialized);
    compress2(reinterpret_cast<Bytef*>(z.data()), &n, reinterpret_cast<const Bytef*>(body.constData()), uLong(body.size()), 9);
    z.resize(qsizetype(n));
    return out + z; // zlib's own header is the two bytes the decoder skips
}

// The bounded frame, or the refused one: a record more announced (and sent, when the body has room).
QByteArray payloadOf(const Shape& s, bool refused)
{
    const qint32 fits = fitting(s);
    if (!refused)
        return frame(s, fits, fits);
    const bool room = (s.headerInts + 1) * 4 + qsizetype(fits + 1) * wireBytes(s) <= MAX_BODY;
    return frame(s, room ? fits + 1 : fits, fits + 1);
}

// The process's resident memory and its peak since the last reset, in MB.
double statusMB(const char* field)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qsizetype(strlen(field))).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}
void resetPeak()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

ServerConnection& connection()
{
    static ServerConnection c(QStringLiteral("127.0.0.1:1"), QStringLiteral("bench"), 4, QStringLiteral("1"));
    return c;
}

// Counts the decoder's refusals while it lives.
struct Refusals {
    Refusals()
    {
        listener.bind(LobbyEventDispatcher::REPLY_REFUSED, [this](const EventPayload&) { ++count; });
        LobbyEventDispatcher::addListener(&listener);
    }
    ~Refusals() { LobbyEventDispatcher::removeListener(&listener); }
    EventListener listener;
    int count = 0;
};

// No lists but an empty public lobby (which the lobby lists fill), and no icon keys.
void clearState()
{
    LobbyFactory::clearAll();
    LobbyFactory::createNewLobby(1, -1);
    LobbyTournamentFactory::setTournamentIconKeys({});
}

bool isRefused(const QByteArray& payload)
{
    clearState();
    Refusals refusals;
    connection().worker().processEvent(payload);
    clearState();
    return refusals.count > 0;
}

void run(benchmark::State& state, bool refused)
{
    const Shape& s = SHAPES[state.range(0)];
    const QByteArray payload = payloadOf(s, refused);
    clearState();
    Refusals refusals;
    malloc_trim(0);
    const double before = statusMB("VmRSS:");
    resetPeak();
    int iterations = 0;
    for (auto _ : state) {
        connection().worker().processEvent(payload);
        ++iterations;
        // Each frame on its own: what it made goes before the next one comes.
        state.PauseTiming();
        clearState();
        state.ResumeTiming();
    }
    const double peak = statusMB("VmHWM:");
    clearState();
    state.SetLabel(s.name);
    state.counters["records"] = refused ? fitting(s) + 1 : fitting(s);
    state.counters["frame_KB"] = double(payload.size()) / 1024.0;
    state.counters["peak_rss_MB"] = peak;
    state.counters["grown_MB"] = peak - before;
    state.counters["charged_B"] = double(memory(s)); // a record's charge, its texts included
    // What the frame must have done: the bounded one decoded, the refused one dropped.
    if (refusals.count != (refused ? iterations : 0))
        state.SkipWithError(refused ? "the frame was not refused" : "the frame was refused");
}

void BM_WorstFrameBounded(benchmark::State& state) { run(state, false); }
void BM_WorstFrameRefused(benchmark::State& state) { run(state, true); }

// zlib alone on the bounded frame's payload.
void BM_InflateAlone(benchmark::State& state)
{
    const Shape& s = SHAPES[state.range(0)];
    if (!Move::isCompressed(s.id)) {
        state.SkipWithError("not a compressed message");
        return;
    }
    const QByteArray payload = payloadOf(s, false);
    qsizetype n = 0;
    for (auto _ : state)
        n = plainbase::inflatePayload(payload).size();
    if (n <= 0)
        state.SkipWithError("nothing inflated");
    state.SetLabel(s.name);
}

} // namespace

BENCHMARK(BM_WorstFrameBounded)->DenseRange(0, SHAPE_COUNT - 1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WorstFrameRefused)->DenseRange(0, SHAPE_COUNT - 1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InflateAlone)->DenseRange(0, SHAPE_COUNT - 1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    std::vector<felt::bench::RatioReporter::Ratio> ratios;
    for (int i = 0; i < SHAPE_COUNT; ++i)
        if (Move::isCompressed(SHAPES[i].id))
            ratios.push_back({ "BM_WorstFrameBounded/" + std::to_string(i), "BM_InflateAlone/" + std::to_string(i), {},
                std::string("(") + SHAPES[i].name + "; goal: <= 50 ms, <= 64 MB)" });
    felt::bench::RatioReporter reporter(ratios);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.failed() ? 1 : 0;
}
