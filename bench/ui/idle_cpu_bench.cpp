// What the client costs when little or nothing changes: the share of one core
// its process takes (CPU time from getrusage over three seconds of wall time,
// the window's own render loop and the app's real frame clock running) on a
// phone-sized window showing the connecting screen (its list loaded from a
// loopback server, its one game server never answering), the list-error screen
// (the list server failing), the hidden loading views that held screens keep,
// the location gate of a desktop with no location source once it has said what
// to set, a loading bar, a circle spinner, a table's chat box taking 100 lines a second,
// the home screen, a quiet table and a table whose seats' money changes 10,000
// times a second. Where a loading bar shows, the run checks that it kept moving.
// The baseline is an empty window of plain Qt Quick. Goals: idle screens (the
// waiting gate among them) and hidden loading views at most 2 %, a spinner at
// most 5 %, the chat at most 10 %.
#include "BenchTable.h"
#include "UiBench.h"

#include "support/BlackHolePort.h"
#include "support/ServerListServer.h"

#include "PHPConstants.h"
#include "dravik/gps/DesktopLocationBackend.h"
#include "dravik/gps/GPSManager.h"
#include "view/ConnectingScreen.h"
#include "view/QmlModules.h"
#include "view/gps/GPSPermissionCheckScreen.h"
#include "view/table/chat/ChatExtra.h"
#include "view/table/seat/Seat.h"

#include <QEventLoop>
#include <QQuickItem>
#include <QStandardPaths>
#include <QTimer>

#include <sys/resource.h>

#include <functional>

using namespace felt;
using namespace felt::bench;

namespace {

double cpuSeconds()
{
    rusage u {};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

void runFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Counts the steps of the loading bar's block in the window, so a run checks
// that the bar it measured kept moving (a bar standing still costs nothing).
struct BarSteps {
    int steps = 0;
    bool watch(UiWindow& w)
    {
        auto* block = w.window->findChild<QQuickItem*>(QStringLiteral("loadingBlock"));
        if (block)
            QObject::connect(block, &QQuickItem::xChanged, block, [this] { ++steps; });
        return block != nullptr;
    }
    // At least half of its 30 steps a second over the measured 3 s.
    void check(benchmark::State& state) const
    {
        state.counters["bar_steps"] = steps;
        if (!state.error_occurred() && steps < 45)
            state.SkipWithError("the loading bar did not move");
    }
};

// Shows `qml` in a window and measures a stretch of its life; `during` runs once
// the window has settled (a flood to start, say).
// `during` may fail the run with SkipWithError; `after` runs once measured, the window still up.
void measure(benchmark::State& state, const QByteArray& qml, const std::function<void(UiWindow&)>& during = {},
    QSize size = { 400, 720 }, const std::function<void(UiWindow&)>& after = {})
{
    UiWindow w(QByteArrayLiteral("Window { width: ") + QByteArray::number(size.width()) + "; height: "
        + QByteArray::number(size.height()) + "; visible: true; color: '#1A1C22'\n" + qml + "\n}\n");
    if (!w.window) {
        state.SkipWithError("the window did not load");
        return;
    }
    int frames = 0;
    QObject::connect(w.window, &QQuickWindow::frameSwapped, w.window, [&frames] { ++frames; });
    runFor(500); // first frames, fonts, caches
    if (during)
        during(w);
    if (state.error_occurred())
        return;
    for (auto _ : state) {
        frames = 0;
        QElapsedTimer wall;
        wall.start();
        const double before = cpuSeconds();
        runFor(3000);
        const double cpu = cpuSeconds() - before;
        const double seconds = double(wall.nsecsElapsed()) / 1e9;
        state.SetIterationTime(seconds);
        state.counters["core_pct"] = 100.0 * cpu / seconds;
        state.counters["frames_per_s"] = double(frames) / seconds;
    }
    if (after)
        after(w);
}

void BM_EmptyWindow(benchmark::State& state) { measure(state, "Rectangle { anchors.fill: parent; color: '#262828' }"); }

// The connecting screen's own road: the list comes from a loopback server and
// names one game server that never answers; `status` is what it must then say.
void connectingRoad(benchmark::State& state, bool listFails, const QString& status)
{
    test::ServerListServer list;
    test::BlackHolePort silent;
    if (!list.listen()) {
        state.SkipWithError("the list server did not listen");
        return;
    }
    if (listFails)
        list.setStatus(500);
    else
        list.setJson(test::ServerListServer::networkJson(true, { { 1, QStringLiteral("silent"), QStringLiteral("127.0.0.1"), int(silent.port()) } }));
    qputenv("FELT_SERVER_LIST_URL", list.listUrl().toUtf8());
    BarSteps bar;
    measure(state, "property alias screen: screen\nConnectingScreenView { id: screen; anchors.fill: parent }",
        [&](UiWindow& w) {
            auto* screen = w.window->property("screen").value<QQuickItem*>();
            auto* logic = screen ? qobject_cast<ConnectingScreen*>(screen->property("logic").value<QObject*>()) : nullptr;
            if (!logic) {
                state.SkipWithError("the connecting screen did not load");
                return;
            }
            logic->initializeOnce();
            logic->creationComplete();
            QObject* label = screen->findChild<QObject*>(QStringLiteral("statusLabel"));
            QElapsedTimer waited;
            waited.start();
            while ((!label || label->property("text").toString() != status) && waited.elapsed() < 5000)
                runFor(20);
            if (!label || label->property("text").toString() != status)
                state.SkipWithError("the connecting screen did not show its status");
            else if (!bar.watch(w))
                state.SkipWithError("the connecting screen shows no loading bar");
        },
        { 400, 720 }, [&](UiWindow&) { bar.check(state); });
    qunsetenv("FELT_SERVER_LIST_URL");
}

void BM_ConnectingScreen(benchmark::State& state) { connectingRoad(state, false, QStringLiteral("Connecting...")); }

void BM_ListErrorScreen(benchmark::State& state)
{
    connectingRoad(state, true, QStringLiteral("Error loading the game server list. Retrying..."));
}

// The location gate of a desktop that has no location source: no fixed
// position, no NMEA file, a system source that never answers. Measured once the
// gate has said what to set.
void BM_LocationGateWithoutSource(benchmark::State& state)
{
    qunsetenv("FELT_FIXED_LOCATION");
    qunsetenv("FELT_NMEA_FILE");
    DesktopLocationBackend backend;
    GPSManager::setBackend(&backend);
    QString shown;
    measure(state, "property alias screen: screen\nGPSPermissionCheckScreenView { id: screen; anchors.fill: parent }",
        [&](UiWindow& w) {
            auto* screen = w.window->property("screen").value<QQuickItem*>();
            auto* logic = screen ? qobject_cast<GPSPermissionCheckScreen*>(screen->property("logic").value<QObject*>()) : nullptr;
            if (!logic) {
                state.SkipWithError("the location gate did not load");
                return;
            }
            logic->initializeOnce();
            logic->creationComplete();
            // The gate's countdown runs its ten seconds first.
            QElapsedTimer waited;
            waited.start();
            while (!logic->message().contains(QLatin1String("FELT_FIXED_LOCATION")) && waited.elapsed() < 30000)
                runFor(100);
            shown = logic->message();
            if (!shown.contains(QLatin1String("FELT_FIXED_LOCATION")))
                state.SkipWithError("the gate never said what to set");
        });
    GPSManager::resetForTesting();
    GPSManager::setBackend(nullptr);
}

void BM_HomeScreen(benchmark::State& state) { measure(state, "HomeScreenView { anchors.fill: parent }"); }

// Screens held by the screen manager keep their loading views, hidden.
void BM_HiddenLoadingViews(benchmark::State& state)
{
    measure(state, "Repeater { model: 60; LoadingUI { visible: false } }\n"
                   "Repeater { model: 4; CircleLoadingAnimation { visible: false; width: 60; height: 60 } }");
}

void BM_LoadingBar(benchmark::State& state)
{
    BarSteps bar;
    measure(
        state, "LoadingUI { anchors.centerIn: parent; width: 300 }",
        [&](UiWindow& w) {
            if (!bar.watch(w))
                state.SkipWithError("the loading view shows no bar");
        },
        { 400, 720 }, [&](UiWindow&) { bar.check(state); });
}

void BM_CircleSpinner(benchmark::State& state)
{
    measure(state, "CircleLoadingAnimation { anchors.centerIn: parent; width: 80; height: 80 }");
}

// A line every 10 ms from three players, as the socket delivers them.
void BM_ChatHundredLinesASecond(benchmark::State& state)
{
    QTimer feeder;
    int n = 0;
    measure(state, "property alias box: box\nChatExtraView { id: box; x: 10; y: 560; width: 380; height: 140 }",
        [&](UiWindow& w) {
            auto* chat = w.window->property("box").value<QObject*>()->property("chat").value<ChatExtra*>();
            if (!chat)
                return;
            QObject::connect(&feeder, &QTimer::timeout, chat, [chat, &n] {
                chat->player(n % 3 ? QStringLiteral("ann") : QStringLiteral("bob"), QStringLiteral("line %1 of the flood").arg(n), 1);
                ++n;
            });
            feeder.start(10);
        });
    feeder.stop();
    state.counters["lines"] = n;
    if (n == 0)
        state.SkipWithError("no chat line was sent");
}

// A table on a phone held sideways: six players seated, nothing happening, or
// `perSecond` money changes spread over its seats, as fast as the socket could
// bring them. After the flood each seat must show its last amount.
void table(benchmark::State& state, int perSecond)
{
    std::unique_ptr<bench::BenchTable> t;
    QTimer feeder;
    qint64 updates = 0;
    QElapsedTimer since;
    measure(
        state, "property alias stage: stage\nItem { id: stage; anchors.fill: parent }",
        [&](UiWindow& w) {
            t = bench::BenchTable::open(w.engine, w.window->property("stage").value<QQuickItem*>(), 0, QSizeF(720, 400));
            if (!t->item) {
                state.SkipWithError("the table did not load");
                return;
            }
            runFor(300);
            if (perSecond == 0)
                return;
            since.start();
            QObject::connect(&feeder, &QTimer::timeout, t->item, [&] {
                // As many changes as are due by now.
                for (const qint64 due = since.elapsed() * perSecond / 1000; updates < due; ++updates) {
                    const int seat = int(updates % 6);
                    t->model->seatAt(seat)->money = 100 + double(updates % 800);
                    t->scene.seat_money(seat);
                }
            });
            feeder.start(1);
        },
        { 720, 400 },
        [&](UiWindow&) {
            feeder.stop();
            if (!t || !t->item)
                return;
            if (perSecond > 0 && !state.error_occurred()) {
                runFor(100);
                state.counters["updates_per_s"] = double(updates) * 1000.0 / double(std::max<qint64>(1, since.elapsed()));
                for (int seat = 0; seat < 6; ++seat) {
                    qint64 last = updates - 1;
                    while (last >= 0 && last % 6 != seat)
                        --last;
                    Seat* drawn = t->canvas->seatAt(seat);
                    if (last < 0 || !drawn || drawn->property("moneyText").toString() != QString::number(100 + last % 800)) {
                        state.SkipWithError("a seat does not show its last amount");
                        break;
                    }
                }
            }
            delete t->item; // before the engine that made it
            t->item = nullptr;
        });
}

void BM_QuietTable(benchmark::State& state) { table(state, 0); }
void BM_SeatMoneyTenThousandASecond(benchmark::State& state) { table(state, 10000); }

} // namespace

BENCHMARK(BM_EmptyWindow)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_ConnectingScreen)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_ListErrorScreen)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_LocationGateWithoutSource)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_HomeScreen)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_HiddenLoadingViews)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_LoadingBar)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_CircleSpinner)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_ChatHundredLinesASecond)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_QuietTable)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_SeatMoneyTenThousandASecond)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

int main(int argc, char** argv)
{
    QStandardPaths::setTestModeEnabled(true);
    return runUiBenchmarks(argc, argv, true);
}
