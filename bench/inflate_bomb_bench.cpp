// Inflate bombs at the decoder: a compressed table message whose body inflates
// to 1 GiB of zeros, handed to a connection's decoder as the socket would. What
// one costs the UI thread before it is refused, and what 200 of them (as a
// hostile server sent within 30 s) add up to.
#include "constants/Move.h"
#include "network/ServerConnection.h"
#include "network/Worker.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QtEndian>

#include <zlib.h>

using namespace felt;

namespace {

// The message id, then a zlib stream of 1 GiB of zeros (about 1 MB).
QByteArray bombPayload()
{
    QByteArray payload(4, '\0');
    qToBigEndian<qint32>(Move::s_sync, payload.data());
    z_stream z {};
    deflateInit(&z, 9);
    const QByteArray zeros(16 * 1024 * 1024, '\0');
    QByteArray out(64 * 1024, Qt::Uninitialized);
    for (int i = 0; i < 64; ++i) {
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zeros.constData()));
        z.avail_in = uInt(zeros.size());
        const int flush = i == 63 ? Z_FINISH : Z_NO_FLUSH;
        do {
            z.next_out = reinterpret_cast<Bytef*>(out.data());
            z.avail_out = uInt(out.size());
            deflate(&z, flush);
            payload.append(out.constData(), out.size() - qsizetype(z.avail_out));
        } while (z.avail_out == 0);
    }
    deflateEnd(&z);
    return payload;
}

void BM_InflateBomb(benchmark::State& state)
{
    static const QByteArray bomb = bombPayload();
    ServerConnection connection(QStringLiteral("127.0.0.1:1"), QStringLiteral("bench"), 4, QStringLiteral("1.0"));
    QElapsedTimer timer;
    timer.start();
    for (auto _ : state)
        connection.worker().processEvent(bomb);
    const double ms = double(timer.nsecsElapsed()) / 1e6 / double(state.iterations());
    state.counters["compressed_kb"] = double(bomb.size()) / 1024;
    state.counters["ms_per_bomb"] = ms;
    state.counters["s_for_200"] = ms * 200 / 1000;
}
BENCHMARK(BM_InflateBomb)->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
