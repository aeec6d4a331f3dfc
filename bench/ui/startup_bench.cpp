// Start-up: the time from starting the process to the language chooser's first
// frame, its CPU time and the resident memory then, against two baselines
// started the same way, programs of Qt alone built apart (bench/baselines): a
// minimal Qt Quick window, and a Qt Quick Controls window with a 200-row list.
// Each iteration starts a fresh process (felt is felt_startup_child, which starts
// as the client does), so loading the libraries counts. Offscreen, software renderer.
// The chooser is also started in turn with the minimal window, for a ratio whose
// two sides meet the machine at the same moments.
// Then the resident memory at the logged-in home: the child taps through the
// chooser and the login against felt-devserver on loopback, as a person would.
#include "../BenchRatio.h"
#include "BenchProcess.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>

namespace {

std::map<std::string, long> residentAtFrame; // kB, by child mode
QProcessEnvironment childEnvironment = QProcessEnvironment::systemEnvironment();

struct ChildRun {
    double seconds = 0; // from its start to its "FRAME" line
    long rssKb = 0;
    double cpuMs = 0;
    QString error;
};

// Starts one child and waits for the "FRAME <resident kB> <CPU ms>" it prints.
ChildRun runChild(const QString& program, const QStringList& args)
{
    ChildRun run;
    QProcess p;
    p.setProcessEnvironment(childEnvironment);
    QElapsedTimer t;
    t.start();
    p.start(program, args);
    if (!p.waitForReadyRead(30000)) {
        run.error = QStringLiteral("the child drew no frame");
        p.kill();
        p.waitForFinished();
        return run;
    }
    run.seconds = double(t.nsecsElapsed()) / 1e9;
    const QList<QByteArray> line = p.readLine().trimmed().split(' ');
    p.waitForFinished(30000);
    if (line.size() != 3 || line[0] != "FRAME") {
        run.error = QStringLiteral("the child did not report its frame");
        return run;
    }
    run.rssKb = line[1].toLong();
    run.cpuMs = line[2].toDouble();
    return run;
}

// One process per iteration, timed from its start to the "FRAME" line it prints;
// its CPU time to then goes to the counter child_cpu_ms, which the ratios use.
void startOne(benchmark::State& state, const char* mode, const QString& program, const QStringList& args)
{
    long rss = 0;
    double cpu = 0;
    for (auto _ : state) {
        const ChildRun run = runChild(program, args);
        if (!run.error.isEmpty()) {
            state.SkipWithError(qPrintable(run.error));
            return;
        }
        rss = run.rssKb;
        cpu += run.cpuMs;
        state.SetIterationTime(run.seconds);
    }
    state.counters["rss_kb"] = double(rss);
    state.counters["child_cpu_ms"] = cpu / double(std::max<benchmark::IterationCount>(1, state.iterations()));
    residentAtFrame[mode] = rss;
}

void startFelt(benchmark::State& state, const char* mode)
{
    startOne(state, mode, QStringLiteral(FELT_STARTUP_CHILD_PATH), {QString::fromLatin1(mode)});
}

// felt-devserver on loopback, for the road to home: its list address goes to the children.
class DevServer {
public:
    bool start()
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("FELT_DEV_USER"), QStringLiteral("bench"));
        env.insert(QStringLiteral("FELT_DEV_PASSWORD"), QStringLiteral("bench-password"));
        m_process.setProcessEnvironment(env);
        m_process.setProcessChannelMode(QProcess::SeparateChannels);
        m_process.setStandardErrorFile(QProcess::nullDevice());
        m_process.start(QStringLiteral(FELT_DEVSERVER_PATH), {QStringLiteral("--servers"), QStringLiteral("1")});
        QString listUrl;
        while (m_process.waitForReadyRead(10000)) {
            while (m_process.canReadLine()) {
                const QString line = QString::fromUtf8(m_process.readLine()).trimmed();
                if (line.startsWith(QLatin1String("list-url ")))
                    listUrl = line.mid(9);
                if (line == QLatin1String("ready") && !listUrl.isEmpty()) {
                    childEnvironment.insert(QStringLiteral("FELT_SERVER_LIST_URL"), listUrl);
                    childEnvironment.insert(QStringLiteral("FELT_FIXED_LOCATION"), QStringLiteral("48.8566,2.3522"));
                    childEnvironment.insert(QStringLiteral("FELT_DEV_USER"), QStringLiteral("bench"));
                    childEnvironment.insert(QStringLiteral("FELT_DEV_PASSWORD"), QStringLiteral("bench-password"));
                    return true;
                }
            }
        }
        return false;
    }
    ~DevServer()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.terminate();
            if (!m_process.waitForFinished(5000)) {
                m_process.kill();
                m_process.waitForFinished();
            }
        }
    }

private:
    QProcess m_process;
};

void BM_StartToLoggedInHome(benchmark::State& state)
{
    DevServer server;
    if (!server.start()) {
        state.SkipWithError("felt-devserver did not get ready");
        for (auto _ : state) {
        }
        return;
    }
    startFelt(state, "home");
}

void BM_StartMinimalQuick(benchmark::State& state)
{
    startOne(state, "minimal", QStringLiteral(FELT_BASELINE_MINIMAL_PATH), {});
}
void BM_StartControlsList(benchmark::State& state)
{
    startOne(state, "controls", QStringLiteral(FELT_BASELINE_CONTROLS_PATH), {});
}
void BM_StartToChooser(benchmark::State& state) { startFelt(state, "felt"); }

// The chooser and the minimal window started in turn, pair after pair: both sides
// of the ratio meet the machine as it is then. On a shared host it speeds up and
// slows down over minutes, and the benchmarks above run one after the other.
struct InTurn {
    double feltCpu = 0, minimalCpu = 0, feltSeconds = 0, minimalSeconds = 0;
};
InTurn inTurn;
void BM_StartToChooserInTurnWithMinimal(benchmark::State& state)
{
    InTurn sums;
    for (auto _ : state) {
        const ChildRun minimal = runChild(QStringLiteral(FELT_BASELINE_MINIMAL_PATH), {});
        const ChildRun felt = runChild(QStringLiteral(FELT_STARTUP_CHILD_PATH), {QStringLiteral("felt")});
        for (const ChildRun* run : {&minimal, &felt})
            if (!run->error.isEmpty()) {
                state.SkipWithError(qPrintable(run->error));
                return;
            }
        sums.minimalCpu += minimal.cpuMs;
        sums.feltCpu += felt.cpuMs;
        sums.minimalSeconds += minimal.seconds;
        sums.feltSeconds += felt.seconds;
        state.SetIterationTime(felt.seconds);
    }
    const double n = double(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["child_cpu_ms"] = sums.feltCpu / n;
    state.counters["minimal_cpu_ms"] = sums.minimalCpu / n;
    // With repetitions the ratio is over every pair of them all, not the last run's.
    inTurn.feltCpu += sums.feltCpu;
    inTurn.minimalCpu += sums.minimalCpu;
    inTurn.feltSeconds += sums.feltSeconds;
    inTurn.minimalSeconds += sums.minimalSeconds;
}
BENCHMARK(BM_StartMinimalQuick)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartControlsList)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartToChooser)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartToChooserInTurnWithMinimal)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartToLoggedInHome)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    benchprocess::drawOffscreen(true);
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    using R = felt::bench::RatioReporter::Ratio;
    felt::bench::RatioReporter reporter({
        R{"BM_StartToChooser/iterations:10/manual_time", "BM_StartMinimalQuick/iterations:10/manual_time", {}, "<= 1.3"},
    });
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // Memory against the Controls window with its 200-row list.
    const long controls = residentAtFrame["controls"];
    const auto memory = [&](const char* mode, const char* what, const char* goal) {
        const long kb = residentAtFrame[mode];
        if (controls > 0 && kb > 0)
            std::printf("ratio resident %s / (Controls window, 200 rows) = %.3f   (%ld kB / %ld kB)%s%s\n", what,
                double(kb) / double(controls), kb, controls, goal[0] ? "   goal " : "", goal);
    };
    if (inTurn.minimalCpu > 0 && inTurn.minimalSeconds > 0)
        std::printf("ratio chooser / (minimal window), started in turn = %.3f on CPU time, %.3f on wall time   goal <= 1.3\n",
            inTurn.feltCpu / inTurn.minimalCpu, inTurn.feltSeconds / inTurn.minimalSeconds);
    memory("felt", "at the chooser", "");
    memory("home", "at the logged-in home", "<= 1.2");
    std::fflush(stdout);
    return reporter.failed() ? 1 : 0;
}
