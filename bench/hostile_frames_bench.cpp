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
#include "BenchRatio.h"
#include "HostileShapes.h"
#include "PlainBaselines.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>

#include <malloc.h>

using namespace felt;
using namespace felt::bench::hostile;

namespace {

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
