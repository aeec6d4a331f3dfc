// What one hostile frame can cost the UI thread: small compressed frames whose
// bodies inflate to long lists of the least records. "bounded" frames fill the
// inflate cap with as many records as it holds, the worst a legal-looking frame
// can do; "refused" frames announce one record more than their body holds and
// must be dropped. Each frame should stay under 50 ms and 64 MB.
#include "constants/Move.h"
#include "controllers/LobbyFactory.h"
#include "models/LobbyRingGameTableModel.h"
#include "models/LobbyTourneyGridRowModel.h"
#include "models/SatelliteTicketPlayerWithParentTicketModel.h"
#include "models/TournamentIconKeyModel.h"
#include "wire/FrameWriter.h"
#include "network/ServerConnection.h"
#include "network/Worker.h"
#include "network/decode/TournamentWire.h"
#include "privateRoom/PlayerStatsModel.h"
#include "privateRoom/PrivateRoomViewPlayerModel.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QtEndian>

#include <sys/resource.h>
#include <zlib.h>

using namespace felt;

namespace {

struct Shape {
    qint32 id;
    qsizetype headerInts; // ints before the count
    qsizetype recordBytes; // the least a record takes: all zeros
    qsizetype seatsAt = -1; // where a record's seat count goes (rows without seats are skipped)
};

const Shape SHAPES[] = {
    { Move::s_pushT_List, 3, LobbyTourneyGridRowModel::MIN_BYTES },
    { Move::s_pushT_lobby_players, 4, decode::PLAYER_PLACEMENT_MIN },
    { Move::s_privateRoom_viewSatelliteTickets, 1, SatelliteTicketPlayerWithParentTicketModel::MIN_BYTES },
    { Move::s_t_lobby_tournamentIconKeys, 0, TournamentIconKeyModel::MIN_BYTES },
    // The long lists real content sends: a ring list, a running tournament's tables,
    // a member report and a members' chips list.
    { Move::s_pushRingGameTableList, 2, LobbyRingGameTableModel::MIN_BYTES, 6 * 4 },
    { Move::s_pushT_lobby_tables_update_moreThanOne, 4, decode::TABLE_GRID_MIN },
    { Move::s_privateRooms_reporting_playersStats, 2, PlayerStatsModel::MIN_WIRE_BYTES },
    { Move::s_privateRoom_viewPlayerChips, 2, PrivateRoomViewPlayerChipsModel::MIN_WIRE_BYTES },
};

// The payload: the id, then (for compressed ids) the two-byte zlib header and raw DEFLATE.
QByteArray frame(const Shape& s, qint32 records, qint32 count)
{
    QByteArray body((s.headerInts + 1) * 4 + qsizetype(records) * s.recordBytes, '\0');
    qToBigEndian<qint32>(1, body.data()); // room type 1 of the public lobby
    qToBigEndian<qint32>(-1, body.data() + 4);
    qToBigEndian<qint32>(count, body.data() + s.headerInts * 4);
    if (s.seatsAt >= 0) {
        const qsizetype records = (body.size() - (s.headerInts + 1) * 4) / s.recordBytes;
        for (qsizetype i = 0; i < records; ++i)
            qToBigEndian<qint32>(9, body.data() + (s.headerInts + 1) * 4 + i * s.recordBytes + s.seatsAt);
    }
    QByteArray head(4, '\0');
    qToBigEndian<qint32>(s.id, head.data());
    if (!Move::isCompressed(s.id))
        return head + body;
    uLongf n = compressBound(uLong(body.size()));
    QByteArray z(qsizetype(n), Qt::Uninitialized);
    compress2(reinterpret_cast<Bytef*>(z.data()), &n, reinterpret_cast<const Bytef*>(body.constData()), uLong(body.size()), 9);
    z.resize(qsizetype(n));
    return head + z;
}
QByteArray frame(const Shape& s, qint32 records) { return frame(s, records, records); }

double peakResidentMB()
{
    rusage u {};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_maxrss) / 1024.0;
}

void run(benchmark::State& state, bool refused)
{
    int argc = 1;
    static char name[] = "bench";
    static char* argv[] = { name, nullptr };
    static QCoreApplication app(argc, argv);
    static ServerConnection connection(QStringLiteral("127.0.0.1:1"), QStringLiteral("bench"), 4, QStringLiteral("1"));
    LobbyFactory::clearAll();
    LobbyFactory::createNewLobby(1, -1); // the tournament list fills a real lobby

    const Shape& s = SHAPES[state.range(0)];
    // As many records as the inflate cap holds; a refused frame announces one more.
    const qint32 fits = qint32((Worker::MAX_INFLATED - (s.headerInts + 1) * 4) / s.recordBytes);
    const qint32 count = refused ? fits + 1 : fits;
    QByteArray payload = frame(s, fits);
    if (refused)
        payload = frame(s, fits, count);
    for (auto _ : state)
        connection.worker().processEvent(payload);
    state.SetLabel(Move::serverName(s.id).data());
    state.counters["records"] = count;
    state.counters["frame_KB"] = double(payload.size()) / 1024.0;
    state.counters["peak_rss_MB"] = peakResidentMB();
    LobbyFactory::clearAll();
}

void BM_WorstFrameBounded(benchmark::State& state) { run(state, false); }
void BM_WorstFrameRefused(benchmark::State& state) { run(state, true); }

} // namespace

constexpr int SHAPE_COUNT = int(std::size(SHAPES));
BENCHMARK(BM_WorstFrameBounded)->DenseRange(0, SHAPE_COUNT - 1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WorstFrameRefused)->DenseRange(0, SHAPE_COUNT - 1)->Unit(benchmark::kMillisecond);
