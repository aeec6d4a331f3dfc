/*
 * Times FrameAssembler turning a byte stream, fed in chunks of a fixed size, back into payloads,
 * against a plain memcpy of the same bytes. Both benchmarks read one stream, built once from a
 * fixed seed before their timed loops, so their bytes per second compare directly. The exit code
 * is 1 when the reporter counts a failure.
 */
#include "BenchRatio.h"

#include "network/FrameAssembler.h"

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QRandomGenerator>

#include <cstring>

namespace {

// About 8 MB of frames: mostly small (pings, seat moves), some lobby-sized, a few large.
QByteArray mixedStream()
{
    QRandomGenerator rng(42);
    QByteArray s;
    while (s.size() < 8 * 1024 * 1024) {
        const quint32 pick = rng.bounded(100);
        // Picks 0 to 69 give bodies of 4 to 63 bytes, 70 to 96 give 200 to 4199, and 97 to 99 give
        // 50000 to 249999.
        const qint32 len = pick < 70 ? 4 + qint32(rng.bounded(60)) : pick < 97 ? 200 + qint32(rng.bounded(4000)) : 50000 + qint32(rng.bounded(200000));
        s.append(char(0x9C));
        s.append(char(len >> 24)).append(char(len >> 16)).append(char(len >> 8)).append(char(len));
        s.append(char(0x9C));
        s.append(QByteArray(len, char(rng.bounded(256))));
    }
    return s;
}

const QByteArray& stream()
{
    static const QByteArray s = mixedStream();
    return s;
}

void BM_Reassembly(benchmark::State& state)
{
    const QByteArray& s = stream();
    const qsizetype chunk = state.range(0);
    qint64 payloads = 0;
    for (auto _ : state) {
        // A fresh assembler for each pass, so no state carries over from the pass before.
        felt::FrameAssembler a;
        QByteArray p;
        for (qsizetype at = 0; at < s.size(); at += chunk) {
            a.append(QByteArrayView(s.constData() + at, qMin(chunk, s.size() - at)));
            // Drained after each chunk, since one chunk can complete several small frames, while a
            // large one spans many chunks.
            while (a.next(p) == felt::FrameAssembler::Result::Payload)
                ++payloads;
        }
        benchmark::DoNotOptimize(p.data());
    }
    state.SetBytesProcessed(qint64(state.iterations()) * s.size());
    state.counters["frames/s"] = benchmark::Counter(double(payloads), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Reassembly)->Arg(1460)->Arg(16 * 1024)->Arg(64 * 1024);

void BM_Memcpy(benchmark::State& state)
{
    const QByteArray& s = stream();
    QByteArray out(s.size(), Qt::Uninitialized);
    for (auto _ : state) {
        std::memcpy(out.data(), s.constData(), size_t(s.size()));
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(qint64(state.iterations()) * s.size());
}
BENCHMARK(BM_Memcpy);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    using R = felt::bench::RatioReporter::Ratio;
    felt::bench::RatioReporter reporter({
        R{"BM_Reassembly/1460", "BM_Memcpy", {}, ""},
        R{"BM_Reassembly/16384", "BM_Memcpy", {}, ""},
        R{"BM_Reassembly/65536", "BM_Memcpy", {}, ""},
    });
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.failed() ? 1 : 0;
}
