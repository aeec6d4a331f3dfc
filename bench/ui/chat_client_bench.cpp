// 100 chat lines a second at a table, in the client as main() starts it: the
// share of one core the client's process takes while the dev game server
// (in this process, on loopback) sends a watched ring table 100 chat lines a
// second, its seats taken and no hand dealt, so that what costs is the chat.
// The client (felt_chat_client_child) walks to the table as a person would and
// reports its own CPU time; after the flood the chat (a tablet's box, a phone's
// one-line ticker) must show its last line. The same table without lines, and the baseline: a plain Qt Quick window
// (felt_baseline_chat_window, nothing of felt) whose list takes 100 lines a
// second, at the same size.
//
// It draws where the environment says: offscreen when no platform is set, and
// on the software renderer unless another is set. The figures that count run
// on a display server with the software renderer:
//   xvfb-run -a -s "-screen 0 1280x1024x24" env QT_QPA_PLATFORM=xcb build/bench/felt_chat_client_bench
#include "../BenchRatio.h"
#include "ChildProcess.h"

#include "support/DevAccountService.h"
#include "support/DevGameServer.h"
#include "support/ServerListServer.h"

#include "PHPConstants.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <memory>

using namespace felt;
using namespace felt::test;

namespace {

const int MEASURED_MS = qEnvironmentVariableIntValue("FELT_CHAT_BENCH_MS") > 0 ? qEnvironmentVariableIntValue("FELT_CHAT_BENCH_MS") : 5000;

void runFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

DevAccount benchAccount()
{
    DevAccount a;
    a.user = QStringLiteral("bench");
    a.password = QStringLiteral("bench-password");
    a.nickname = QStringLiteral("BenchWatcher");
    return a;
}

// The dev server's list and one game server, every table paused before anyone
// watches: seats taken, no hand.
struct Service {
    Service()
    {
        game.setQuiet(true);
        game.setAccounts(&accounts);
        for (DevTable* t : game.tables())
            t->setPaused(true);
        if (!game.listen())
            return;
        list.setJson(ServerListServer::networkJson(true,
            { { 1, QStringLiteral("Dev 1"), QStringLiteral("127.0.0.1"), int(game.port()), QStringLiteral("RUNNING") } }));
        accounts.setAvatarBase(list.baseUrl());
        list.setFormHandler([this](const ServerListServer::Request& r, ServerListServer::Reply& reply) {
            return accounts.handleForm(r, reply);
        });
        ok = list.listen();
    }
    // The table a connection of the client watches.
    DevTable* watched() const
    {
        for (DevTable* t : game.tables())
            if (!t->watchers().isEmpty())
                return t;
        return nullptr;
    }
    DevAccount account = benchAccount();
    DevAccountService accounts { account };
    DevGameServer game { 1, account, PHPConstants::VERSION, 100000 };
    ServerListServer list;
    bool ok = false;
};

// Made when first asked for, gone before the application.
std::unique_ptr<Service> theService;
Service& service()
{
    if (!theService)
        theService = std::make_unique<Service>();
    return *theService;
}

// The environment that points a child at the service.
QProcessEnvironment serviceEnvironment()
{
    QProcessEnvironment env;
    env.insert(QStringLiteral("FELT_SERVER_LIST_URL"), service().list.listUrl());
    env.insert(QStringLiteral("FELT_PHP_URL"), service().list.phpUrl());
    env.insert(QStringLiteral("FELT_FIXED_LOCATION"), QStringLiteral("48.8566,2.3522"));
    env.insert(QStringLiteral("FELT_DEV_USER"), service().account.user);
    env.insert(QStringLiteral("FELT_DEV_PASSWORD"), service().account.password);
    return env;
}

class Child : public bench::Child {
public:
    bool start(const QString& path, const QStringList& args, const QByteArray& ready)
    {
        return bench::Child::start(path, args, ready, serviceEnvironment(), "FELT_CHAT_BENCH_STDERR");
    }
};

// One measured stretch of a child: its CPU share and frames a second over
// MEASURED_MS of wall time, with `during` run every millisecond.
void measure(benchmark::State& state, Child& child, const std::function<void()>& during)
{
    QTimer tick;
    if (during) {
        QObject::connect(&tick, &QTimer::timeout, during);
        tick.start(1);
    }
    runFor(1000); // the flood under way, the caches it keeps filled
    for (auto _ : state) {
        double before = 0, after = 0;
        qint64 framesBefore = 0, framesAfter = 0;
        QElapsedTimer wall;
        if (!child.cpu(before, framesBefore)) {
            state.SkipWithError("the child did not report its CPU time");
            return;
        }
        wall.start();
        runFor(MEASURED_MS);
        const double seconds = double(wall.nsecsElapsed()) / 1e9;
        if (!child.cpu(after, framesAfter)) {
            state.SkipWithError("the child did not report its CPU time");
            return;
        }
        state.SetIterationTime(seconds);
        state.counters["core_pct"] = (after - before) / 10.0 / seconds;
        state.counters["frames_per_s"] = double(framesAfter - framesBefore) / seconds;
        // CPU ms per second of wall time, so that runs of slightly different length compare.
        state.counters["child_cpu_ms"] = (after - before) / seconds;
    }
    tick.stop();
}

// Chat lines from the rail with real names, some long enough to wrap, as many
// as are due at `perSecond`.
struct Flood {
    DevTable* table = nullptr;
    int perSecond = 0;
    QElapsedTimer since;
    qint64 sent = 0;
    static QString text(qint64 n)
    {
        static const char* const says[] = { "nice hand", "who raises 7-2 offsuit from under the gun like that",
            "gl all", "that river was brutal, I had the nut flush draw all the way and it bricked twice" };
        return QStringLiteral("%1 (#%2)").arg(QLatin1String(says[n % 4])).arg(n);
    }
    void step()
    {
        static const char* const names[] = { "RiverRatKing", "AceHighSally", "NutsForDays7", "FoldPreFlopp" };
        for (const qint64 due = since.elapsed() * perSecond / 1000; sent < due; ++sent)
            table->chat(-1, QLatin1String(names[sent % 4]), text(sent));
    }
};

void clientAtTable(benchmark::State& state, int perSecond)
{
    if (!service().ok) {
        state.SkipWithError("the dev server did not listen");
        return;
    }
    Child client;
    if (!client.start(QStringLiteral(FELT_CHAT_CLIENT_CHILD_PATH), { qEnvironmentVariable("FELT_CHAT_BENCH_SIZE", QStringLiteral("640x360")) }, "TABLE")) {
        state.SkipWithError("the client did not reach the table");
        return;
    }
    Flood flood;
    flood.table = service().watched();
    flood.perSecond = perSecond;
    if (!flood.table) {
        state.SkipWithError("no table is watched");
        return;
    }
    flood.since.start();
    measure(state, client, perSecond ? std::function<void()>([&] { flood.step(); }) : std::function<void()>());
    if (state.error_occurred() || perSecond == 0)
        return;
    state.counters["lines"] = double(flood.sent);
    // The box catches up with the last line.
    const QString last = Flood::text(flood.sent - 1);
    if (!client.shows(last.toUtf8()))
        state.SkipWithError("the chat does not show the flood's last line");
}

void BM_ClientTableChat(benchmark::State& state) { clientAtTable(state, int(state.range(0))); }

void BM_PlainWindowChat(benchmark::State& state)
{
    Child window;
    if (!window.start(QStringLiteral(FELT_BASELINE_CHAT_WINDOW_PATH), { qEnvironmentVariable("FELT_CHAT_BENCH_SIZE", QStringLiteral("640x360")) }, "READY")) {
        state.SkipWithError("the baseline window did not start");
        return;
    }
    window.send("feed");
    measure(state, window, {});
    if (state.error_occurred())
        return;
    window.send("stop");
    const QByteArray last = window.reply("LAST");
    if (last.isEmpty() || !window.shows(last))
        state.SkipWithError("the baseline list does not show its last line");
}

} // namespace

// The client at a table with 100 lines a second, and with none.
BENCHMARK(BM_ClientTableChat)->Arg(100)->Arg(0)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_PlainWindowChat)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    felt::bench::RatioReporter reporter({ { "BM_ClientTableChat/100/iterations:1/manual_time",
        "BM_PlainWindowChat/iterations:1/manual_time", {}, "" } });
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    theService.reset();
    return reporter.failed() ? 1 : 0;
}
