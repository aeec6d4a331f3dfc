// The ten costliest hostile frames (bench/HostileShapes.h: each as many least
// records as the message may make), sent back to back and in turn by three
// game servers on loopback for 60 s, against the client as main() starts it
// (felt_flood_client_child, at the public lobby, connected to the three). Each
// server sends its next frame as soon as it holds nothing unsent, through the
// system's smallest send buffer, so what waits is in the client's hands (a
// server's own buffers would only add to the wait for its alert). Measured, in the client: the answer to a tap on the lobby's tabs
// every 100 ms (from the tap's line leaving this process to the client's
// frame after it), its resident memory over the start, and, once the flood
// stops, how long the alert that the first server sends then takes to show.
// Fails if the alert is never shown or the lobby listed none of the frames'
// rows. FELT_FLOOD_BENCH_MS sets the flood's length.
//
// It draws where the environment says: offscreen when no platform is set, on
// the software renderer unless another is set.
#include "../BenchRatio.h"
#include "../HostileShapes.h"
#include "ChildProcess.h"

#include "support/DevAccountService.h"
#include "support/ScriptedGameServer.h"
#include "support/ServerListServer.h"

#include "PHPConstants.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLoggingCategory>
#include <QTimer>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

using namespace felt;
using namespace felt::test;

namespace {

const int FLOOD_MS = qEnvironmentVariableIntValue("FELT_FLOOD_BENCH_MS") > 0 ? qEnvironmentVariableIntValue("FELT_FLOOD_BENCH_MS") : 60000;
constexpr int SERVERS = 3;
// A server sends its next frame once it holds nothing unsent, through the
// smallest system send buffer: what waits is in the client's hands.
constexpr int SEND_BUFFER = 4096;
constexpr int TAP_EVERY_MS = 100;

void runFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// The three servers greet and answer pings; the list names them.
struct Service {
    Service()
    {
        QList<ServerListServer::ServerEntry> entries;
        for (int i = 0; i < SERVERS; ++i) {
            ScriptedGameServer& s = servers[size_t(i)];
            s.setRecording(false);
            s.setAutoReply([&s](int c, const ScriptedGameServer::Frame& f) {
                if (f.welcome)
                    s.sendPayload(c, PayloadBuilder(Move::s_connected).i32(100 + c).str("salt-one").str("salt-two")
                        .str(PHPConstants::VERSION).payload());
                else if (f.messageId() == Move::c_ping)
                    s.sendPayload(c, PayloadBuilder(Move::s_ping).payload());
            });
            QObject::connect(&s, &ScriptedGameServer::clientConnected, &s,
                [&s](int c) { s.setSendBufferBytes(c, SEND_BUFFER); });
            if (!s.listen())
                return;
            entries.append({ i + 1, QStringLiteral("Flood %1").arg(i + 1), QStringLiteral("127.0.0.1"), int(s.port()),
                QStringLiteral("RUNNING") });
        }
        list.setJson(ServerListServer::networkJson(true, entries));
        accounts.setAvatarBase(list.baseUrl());
        list.setFormHandler([this](const ServerListServer::Request& r, ServerListServer::Reply& reply) {
            return accounts.handleForm(r, reply);
        });
        ok = list.listen();
    }
    QProcessEnvironment environment() const
    {
        QProcessEnvironment env;
        env.insert(QStringLiteral("FELT_SERVER_LIST_URL"), list.listUrl());
        env.insert(QStringLiteral("FELT_PHP_URL"), list.phpUrl());
        env.insert(QStringLiteral("FELT_FIXED_LOCATION"), QStringLiteral("48.8566,2.3522"));
        return env;
    }
    DevAccount account;
    DevAccountService accounts { account };
    std::array<ScriptedGameServer, SERVERS> servers;
    ServerListServer list;
    bool ok = false;
};

std::unique_ptr<Service> theService;
Service& service()
{
    if (!theService)
        theService = std::make_unique<Service>();
    return *theService;
}

// Each server sends the ten frames in turn, as fast as the client takes them.
struct Flood {
    std::vector<QByteArray> frames;
    std::array<qint64, SERVERS> sent {};
    QTimer pump;
    Flood()
    {
        for (const bench::hostile::Shape& s : bench::hostile::SHAPES)
            frames.push_back(frameOfPayload(bench::hostile::payloadOf(s, false)));
        bench::hostile::clearState();
        pump.setInterval(1);
        QObject::connect(&pump, &QTimer::timeout, &pump, [this] { step(); });
    }
    void step()
    {
        for (int i = 0; i < SERVERS; ++i) {
            ScriptedGameServer& s = service().servers[size_t(i)];
            const int c = s.connectionCount() - 1;
            while (c >= 0 && s.isOpen(c) && s.bytesToWrite(c) == 0)
                s.sendRaw(c, frames[size_t(sent[size_t(i)]++ % qint64(frames.size()))]);
        }
    }
    qint64 total() const { return sent[0] + sent[1] + sent[2]; }
};

double percentile(std::vector<double> v, double p)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(p * double(v.size())))];
}

void BM_HostileFlood(benchmark::State& state)
{
    if (!service().ok) {
        state.SkipWithError("a server did not listen");
        return;
    }
    Flood flood;
    for (auto _ : state) {
        bench::Child client;
        if (!client.start(QStringLiteral(FELT_FLOOD_CLIENT_CHILD_PATH), {}, "LOBBY", service().environment(),
                "FELT_FLOOD_BENCH_STDERR")) {
            state.SkipWithError("the client did not reach the public lobby");
            return;
        }
        for (const ScriptedGameServer& s : service().servers)
            if (s.connectionCount() != 1 || !s.isOpen(0)) {
                state.SkipWithError("the client is not connected to the three servers");
                return;
            }
        client.send("mem");
        const qint64 baseKb = client.reply("MEM").toLongLong();
        qint64 peakKb = baseKb;

        flood.pump.start();
        std::vector<double> answers;
        QElapsedTimer clock;
        clock.start();
        qint64 nextMem = 1000;
        while (clock.elapsed() < FLOOD_MS) {
            const qint64 due = qint64(answers.size() + 1) * TAP_EVERY_MS;
            if (clock.elapsed() < due)
                runFor(int(due - clock.elapsed()));
            QElapsedTimer tap;
            tap.start();
            client.send("tap");
            if (client.reply("TAPPED", 30000).isEmpty()) {
                state.SkipWithError("a tap was not answered within 30 s");
                flood.pump.stop();
                return;
            }
            answers.push_back(double(tap.nsecsElapsed()) / 1e6);
            if (clock.elapsed() >= nextMem) {
                client.send("mem");
                peakKb = std::max(peakKb, client.reply("MEM", 30000).toLongLong());
                nextMem += 1000;
            }
        }
        flood.pump.stop();

        // The flood is over; the first server's alert follows its last frame.
        QElapsedTimer since;
        since.start();
        const QByteArray alert = "The service restarts in 5 minutes (" + QByteArray::number(flood.total()) + ")";
        ScriptedGameServer& first = service().servers[0];
        first.sendPayload(first.connectionCount() - 1, PayloadBuilder(Move::s_adminDialog).str(QString::fromUtf8(alert)).payload());
        bool shown = false;
        while (!shown && since.elapsed() < 30000)
            shown = client.shows(alert);
        const double alertMs = double(since.nsecsElapsed()) / 1e6;
        client.send("mem");
        peakKb = std::max(peakKb, client.reply("MEM").toLongLong());
        client.send("lists");
        const qint64 rows = client.reply("LISTS").toLongLong();

        int connections = 0;
        for (const ScriptedGameServer& s : service().servers)
            connections += s.connectionCount();
        state.SetIterationTime(double(FLOOD_MS) / 1e3);
        state.counters["frames_sent"] = double(flood.total());
        state.counters["taps"] = double(answers.size());
        state.counters["tap_p50_ms"] = percentile(answers, 0.50);
        state.counters["tap_p99_ms"] = percentile(answers, 0.99);
        state.counters["tap_max_ms"] = percentile(answers, 1.0);
        state.counters["resident_growth_mb"] = double(peakKb - baseKb) / 1024.0;
        state.counters["alert_ms"] = shown ? alertMs : -1;
        state.counters["rows_listed"] = double(rows);
        state.counters["connections"] = connections;
        if (!shown)
            state.SkipWithError("the server's alert was not shown");
        else if (rows <= 0)
            state.SkipWithError("the lobby listed nothing of the flood");
    }
}
BENCHMARK(BM_HostileFlood)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // This process decodes the frames only to size them: its lists' log lines say nothing.
    QLoggingCategory::setFilterRules(QStringLiteral("felt.*=false"));
    benchmark::Initialize(&argc, argv);
    felt::bench::RatioReporter reporter(std::vector<felt::bench::RatioReporter::Ratio> {});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    theService.reset();
    return reporter.failed() ? 1 : 0;
}
