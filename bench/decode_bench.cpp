/*
 * Times the decoding of a fixed mix of messages against a bare copy of the same bytes, and the
 * inflating of one compressed reply by itself. The benchmarks share one corpus, built on first use
 * and only read afterwards. main runs them through a RatioReporter, which prints decode time over
 * copy time and supplies the exit code.
 */
#include "BenchRatio.h"

#include "constants/Move.h"
#include "wire/FrameWriter.h"
#include "network/ServerConnection.h"
#include "network/Worker.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QList>

#include <zlib.h>

#include <cstring>

using namespace felt;

namespace {

// Cuts the first six bytes off a built frame; the rest starts with the message id, like the
// compressed payload that corpus() puts together itself.
QByteArray payloadOf(const QByteArray& frame)
{
    return frame.mid(6);
}

QByteArray zlibOf(const QByteArray& body)
{
    // n goes in as the worst-case size and comes back as the real length, to which the array is
    // cut.
    uLongf n = compressBound(uLong(body.size()));
    QByteArray out(qsizetype(n), Qt::Uninitialized);
    compress2(reinterpret_cast<Bytef*>(out.data()), &n, reinterpret_cast<const Bytef*>(body.constData()), uLong(body.size()), 6);
    out.resize(qsizetype(n));
    return out;
}

// Session traffic and compressed list replies, in a realistic mix.
struct Corpus {
    QList<QByteArray> payloads;
    QByteArray compressedBody; // one compressed list reply's zlib stream
    qint64 bytes = 0;
};

const Corpus& corpus()
{
    // Callers fetch the corpus before their timed loops, so building it is not measured.
    static const Corpus c = [] {
        Corpus c;
        QByteArray list;
        WireWriter w(list);
        w.writeInt(100);
        w.writeInt(0);
        w.writeInt(100);
        w.writeInt(100);
        for (int i = 0; i < 100; ++i) {
            w.writeInt(i);
            w.writeString(QStringLiteral("user%1").arg(i));
            w.writeString(QStringLiteral("Nick \u00E9 %1").arg(i));
            w.writeInt(2);      // role
            w.writeBool(true);  // channel good
            for (int k = 0; k < 4; ++k)
                w.writeInt(k);  // tables and tournaments
            w.writeDouble(1000.0 * i);
        }
        c.compressedBody = zlibOf(list);
        QByteArray compressed;
        WireWriter cw(compressed);
        cw.writeInt(Move::s_admin_connectedPlayersList);
        compressed += c.compressedBody;
        for (int i = 0; i < 1000; ++i) {
            c.payloads.append(payloadOf(buildFrame(Move::s_ping)));
            c.payloads.append(payloadOf(buildFrame(Move::s_time, 1.7e12)));
            c.payloads.append(payloadOf(buildFrame(Move::s_connectedStats2, 1, 2, 3, 4, 5, 6, 7, 8)));
            c.payloads.append(payloadOf(buildFrame(Move::s_admin_cancelTourney, 5, QStringLiteral("cancelled"), true)));
            c.payloads.append(payloadOf(buildFrame(Move::s_adminDialog, QStringLiteral("A message from the house"))));
            // Added for 50 of the 1000 rounds, which makes 5050 payloads in all. The 50 entries
            // share one buffer, as QByteArray copies do.
            if (i % 20 == 0)
                c.payloads.append(compressed);
        }
        for (const QByteArray& p : c.payloads)
            c.bytes += p.size();
        return c;
    }();
    return c;
}

void BM_Decode(benchmark::State& state)
{
    const Corpus& c = corpus();
    ServerConnection connection(QStringLiteral("127.0.0.1:1"), QStringLiteral("bench"), 4, QStringLiteral("1"));
    Worker& worker = connection.worker();
    // Every body must decode: a dropped one would time only the error path.
    for (auto _ : state) {
        for (const QByteArray& p : c.payloads) {
            try {
                worker.processEventReal(p);
            } catch (const DecodeError& e) {
                // The reporter drops a run marked this way, so no ratio is printed and main
                // returns 1. SkipWithError does not leave the loop itself, hence the return.
                state.SkipWithError(e.what());
                return;
            }
        }
    }
    // One iteration is a pass over the whole corpus, here and in the copy, so the two rates
    // compare directly.
    state.SetBytesProcessed(qint64(state.iterations()) * c.bytes);
    state.counters["messages/s"] = benchmark::Counter(double(state.iterations()) * double(c.payloads.size()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Decode);

void BM_MemcpySameBytes(benchmark::State& state)
{
    const Corpus& c = corpus();
    QByteArray out(c.bytes, Qt::Uninitialized);
    for (auto _ : state) {
        char* at = out.data();
        for (const QByteArray& p : c.payloads) {
            std::memcpy(at, p.constData(), size_t(p.size()));
            at += p.size();
        }
        // Makes the compiler treat the copied bytes as read; otherwise it could drop the copies.
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(qint64(state.iterations()) * c.bytes);
}
BENCHMARK(BM_MemcpySameBytes);

void BM_InflateCompressedReply(benchmark::State& state)
{
    const Corpus& c = corpus();
    QByteArray payload(6, '\0');
    // Six zero bytes stand in for the id and the zlib header, and mid(2) removes the stream's own
    // header, so the raw DEFLATE data starts at offset 6.
    payload += c.compressedBody.mid(2);
    qint64 out = 0;
    for (auto _ : state)
        out += Worker::uncompress(payload).size();
    // Counts inflated bytes, already summed over the iterations, so the rate is that of the
    // output.
    state.SetBytesProcessed(out);
}
BENCHMARK(BM_InflateCompressedReply);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    using R = felt::bench::RatioReporter::Ratio;
    // The names must match the registered functions, since times are looked up by run name; if a
    // filter leaves either out, no ratio is printed.
    felt::bench::RatioReporter reporter({R{"BM_Decode", "BM_MemcpySameBytes", {}, ""}});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.failed() ? 1 : 0;
}
