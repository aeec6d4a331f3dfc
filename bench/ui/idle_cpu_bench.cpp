// What the client costs when little or nothing changes: the share of one core
// its process takes (CPU time from getrusage over three seconds of wall time,
// the window's own render loop running) on a phone-sized window showing the
// connecting screen, the hidden loading views that held screens keep, a loading
// bar, a circle spinner, and a table's chat box taking 100 lines a second, and
// the home screen.
// The baseline is an empty window of plain Qt Quick. Goals: idle screens and
// hidden loading views at most 2 %, a spinner at most 5 %, the chat at most 10 %.
#include "UiBench.h"

#include "platform/FrameClock.h"
#include "view/table/chat/ChatExtra.h"

#include <QEventLoop>
#include <QQuickItem>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <sys/resource.h>

#include <functional>

Q_IMPORT_QML_PLUGIN(FeltPlugin)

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

// Shows `qml` in a window and measures a stretch of its life; `during` runs once
// the window has settled (a flood to start, say).
void measure(benchmark::State& state, const QByteArray& qml, const std::function<void(UiWindow&)>& during = {})
{
    UiWindow w("Window { width: 400; height: 720; visible: true; color: '#1A1C22'\n" + qml + "\n}\n");
    if (!w.window) {
        state.SkipWithError("the window did not load");
        return;
    }
    int frames = 0;
    QObject::connect(w.window, &QQuickWindow::frameSwapped, w.window, [&frames] { ++frames; });
    runFor(500); // first frames, fonts, caches
    if (during)
        during(w);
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
}

void BM_EmptyWindow(benchmark::State& state) { measure(state, "Rectangle { anchors.fill: parent; color: '#262828' }"); }

void BM_ConnectingScreen(benchmark::State& state)
{
    measure(state, "ConnectingScreenView { anchors.fill: parent }");
}

void BM_HomeScreen(benchmark::State& state) { measure(state, "HomeScreenView { anchors.fill: parent }"); }

// Screens held by the screen manager keep their loading views, hidden.
void BM_HiddenLoadingViews(benchmark::State& state)
{
    measure(state, "Repeater { model: 60; LoadingUI { visible: false } }\n"
                   "Repeater { model: 4; CircleLoadingAnimation { visible: false; width: 60; height: 60 } }");
}

void BM_LoadingBar(benchmark::State& state) { measure(state, "LoadingUI { anchors.centerIn: parent; width: 300 }"); }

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

} // namespace

BENCHMARK(BM_EmptyWindow)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_ConnectingScreen)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_HomeScreen)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_HiddenLoadingViews)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_LoadingBar)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_CircleSpinner)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_ChatHundredLinesASecond)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

int main(int argc, char** argv) { return runUiBenchmarks(argc, argv, true); }
