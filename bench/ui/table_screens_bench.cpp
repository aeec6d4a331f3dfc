// Open table screens replaying a recorded hand: each step of the hand goes to
// every open table's drawing, then one frame is drawn (offscreen; the software
// renderer unless QSG_RHI_BACKEND says otherwise) with one table on display.
// Frame times (median, p99, on wall and on this thread's CPU time) for 1 and 8 open tables, the resident memory each
// open table adds and how resident memory moves over the measured frames. The
// baseline is a plain QML table (felt, six seats, bets as rectangles) changed
// the same number of times per frame, drawn in the same window.
#include "../BenchRatio.h"
#include "BenchProcess.h"
#include "BenchTable.h"

#include "constants/GameConstants.h"
#include "constants/Move.h"
#include "models/TableModel.h"
#include "platform/FrameClock.h"
#include "util/LocalizationHelper.h"
#include "view/QmlModules.h"
#include "view/helpers/Theme.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>
#include <ctime>
#include <functional>
#include <memory>

using namespace felt;

namespace {

using Table = bench::BenchTable;

using benchprocess::residentKb;
using benchprocess::threadCpuMs;

// The recorded hand: six players, blinds, the deal, a raise and calls, the
// board, the award; each step changes the model and then calls the drawing.
QList<std::function<void(Table&)>> recordedHand()
{
    QList<std::function<void(Table&)>> steps;
    steps << [](Table& t) {
        TableModel& m = *t.model;
        m.flopCard1 = m.flopCard2 = m.flopCard3 = m.flopCard4 = m.flopCard5 = -1;
        m.pots = {};
        for (const auto& s : m.seats) {
            s->chips = 0;
            s->isHasCards = false;
            s->isCardsExposed = false;
            s->actionID = -1;
        }
        t.scene.game_startNewHand();
    };
    steps << [](Table& t) { t.model->dealerButtonSeat = (t.model->dealerButtonSeat + 1) % 6; t.scene.game_assignDB(t.model->dealerButtonSeat); };
    for (int seat : { 1, 2 })
        steps << [seat](Table& t) {
            SeatModel* s = t.model->seatAt(seat);
            s->chips = seat;
            s->subBetMove = seat == 1 ? Move::s_betMove_postSB : Move::s_betMove_postBB;
            t.scene.seat_move(seat);
        };
    steps << [](Table& t) {
        for (const auto& s : t.model->seats)
            s->isHasCards = true;
        t.model->seatAt(0)->card1 = 12;
        t.model->seatAt(0)->card2 = 25;
        t.scene.cards_dealPreflop();
    };
    for (int seat : { 3, 4, 5, 0 })
        steps << [seat](Table& t) {
            SeatModel* s = t.model->seatAt(seat);
            s->chips = 6;
            s->actionID = seat == 3 ? SeatModel::action_RAISE : SeatModel::action_CALL;
            s->subBetMove = seat == 3 ? Move::s_betMove_raise : Move::s_betMove_call;
            t.scene.seat_move(seat);
        };
    steps << [](Table& t) {
        for (const auto& s : t.model->seats)
            s->chips = 0;
        t.model->pots = { 27 };
        t.scene.game_bettingRoundEnd();
    };
    steps << [](Table& t) { t.model->flopCard1 = 1, t.model->flopCard2 = 14, t.model->flopCard3 = 27; t.scene.cards_dealFlop(); };
    steps << [](Table& t) { t.model->flopCard4 = 40; t.scene.cards_dealTurn(); };
    steps << [](Table& t) { t.model->flopCard5 = 9; t.scene.cards_dealRiver(); };
    steps << [](Table& t) {
        t.model->pots = { 0 };
        t.model->seatAt(3)->chips = 27;
        t.scene.chips_awardPot(3, 27, 0);
    };
    steps << [](Table& t) { t.scene.game_endHand(); };
    return steps;
}

struct Fixture {
    Fixture()
    {
        Theme::installFontSwitch();
        LocalizationHelper::init();
        FrameClock::instance()->setManual(true);
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        engine.loadData("import QtQuick\nimport QtQuick.Window\nimport Felt\n"
                        "Window { width: 960; height: 520; visible: true; color: '#0B1410'\n"
                        "  property alias stage: stage\n  Item { id: stage; anchors.fill: parent } }\n");
        window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
        stage = window ? window->property("stage").value<QQuickItem*>() : nullptr;
        hand = recordedHand();
    }
    ~Fixture()
    {
        qDeleteAll(items); // the looks go before the tables they draw
        items.clear();
    }
    void open(int n)
    {
        while (int(tables.size()) < n) {
            auto t = bench::BenchTable::open(engine, stage, int(tables.size()), QSizeF(960, 520));
            if (t->item) {
                t->item->setVisible(tables.empty()); // one table on display, the others hidden
                items << t->item;
            }
            tables.push_back(std::move(t));
        }
    }
    void step()
    {
        for (auto& t : tables)
            hand[at % hand.size()](*t);
        ++at;
        frame();
    }
    void frame()
    {
        FrameClock::instance()->advance(1.0 / 60);
        QCoreApplication::processEvents();
        // What an event loop does between frames: objects let go with deleteLater go.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (window)
            window->grabWindow();
    }
    QQmlApplicationEngine engine;
    QQuickWindow* window = nullptr;
    QQuickItem* stage = nullptr;
    std::vector<std::unique_ptr<Table>> tables;
    QList<QQuickItem*> items;
    QList<std::function<void(Table&)>> hand;
    qsizetype at = 0;
};

// Made on first use and let go before the application, so nothing of Qt Quick
// outlives it at exit.
std::unique_ptr<Fixture>& fixtureSlot()
{
    static std::unique_ptr<Fixture> f;
    return f;
}

Fixture& fixture()
{
    auto& f = fixtureSlot();
    if (!f)
        f = std::make_unique<Fixture>();
    return *f;
}

// The wall and CPU time of each measured frame.
struct FrameTimes {
    std::vector<double> wall;
    std::vector<double> cpu;
    void measure(const std::function<void()>& frame)
    {
        QElapsedTimer timer;
        const double cpuStart = threadCpuMs();
        timer.start();
        frame();
        wall.push_back(double(timer.nsecsElapsed()) / 1e6);
        cpu.push_back(threadCpuMs() - cpuStart);
    }
};

void reportFrames(benchmark::State& state, FrameTimes& times)
{
    const auto put = [&state](std::vector<double>& ms, const std::string& suffix) {
        std::sort(ms.begin(), ms.end());
        if (ms.empty())
            return;
        state.counters["median" + suffix] = ms[ms.size() / 2];
        state.counters["p99" + suffix] = ms[std::min(ms.size() - 1, size_t(double(ms.size()) * 0.99))];
    };
    put(times.wall, "_ms");
    put(times.cpu, "_cpu_ms");
}

void BM_TableScreensHandFrame(benchmark::State& state)
{
    Fixture& f = fixture();
    const long before = residentKb();
    const int opened = int(f.tables.size());
    f.open(int(state.range(0)));
    const long after = residentKb();
    if (!f.window || f.items.size() != qsizetype(f.tables.size())) {
        state.SkipWithError("a table screen did not load");
        return;
    }
    // A few hands first, so the memory measured is the steady state's.
    for (int i = 0; i < 3 * int(f.hand.size()); ++i)
        f.step();
    const long startKb = residentKb();
    FrameTimes times;
    for (auto _ : state)
        times.measure([&f] { f.step(); });
    reportFrames(state, times);
    state.counters["rss_kb"] = double(residentKb());
    state.counters["rss_growth_kb"] = double(residentKb() - startKb);
    const int added = int(f.tables.size()) - opened;
    if (added > 0)
        state.counters["rss_kb_per_table"] = double(after - before) / added;
    state.counters["tables"] = double(f.tables.size());
}
BENCHMARK(BM_TableScreensHandFrame)->Arg(1)->Arg(8)->Iterations(1000)->Unit(benchmark::kMillisecond);

// The baseline: a plain QML table in the same window, with as many property
// changes per frame as the recorded hand makes on one table.
void BM_PlainQmlTable(benchmark::State& state)
{
    Fixture& f = fixture();
    for (QQuickItem* item : std::as_const(f.items))
        item->setVisible(false);
    QQmlComponent c(&f.engine);
    c.setData("import QtQuick\n"
              "Item { width: 960; height: 520; property int step: 0\n"
              "  Rectangle { x: 130; y: 85; width: 700; height: 350; radius: 175; color: '#1D6B3A'; border.color: '#5A3A1E'; border.width: 14 }\n"
              "  Repeater { model: 6\n"
              "    Item { required property int index\n"
              "      readonly property real a: index * Math.PI / 3\n"
              "      x: 480 + Math.cos(a) * 380 - 60; y: 260 + Math.sin(a) * 200 - 30\n"
              "      Rectangle { width: 120; height: 60; radius: 8; color: '#222' }\n"
              "      Text { x: 8; y: 6; color: 'white'; text: 'player' + index }\n"
              "      Text { x: 8; y: 30; color: 'gold'; text: (100 - (step + index) % 7).toString() }\n"
              "      Rectangle { x: 40; y: -24; width: 23; height: 18; radius: 9; color: (step + index) % 2 ? '#C33' : '#33C';\n"
              "        visible: (step + index) % 3 != 0 }\n"
              "      Text { x: 66; y: -24; color: 'white'; text: ((step + index) % 9).toString() } } } }",
              QUrl());
    auto* item = qobject_cast<QQuickItem*>(c.create());
    if (!item) {
        state.SkipWithError("the plain table did not load");
        return;
    }
    item->setParentItem(f.stage);
    FrameTimes times;
    int step = 0;
    for (auto _ : state)
        times.measure([&] {
            item->setProperty("step", ++step);
            f.frame();
        });
    reportFrames(state, times);
    delete item;
    if (!f.items.isEmpty())
        f.items.first()->setVisible(true);
}
BENCHMARK(BM_PlainQmlTable)->Iterations(1000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    benchprocess::drawOffscreen(true);
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    using R = felt::bench::RatioReporter::Ratio;
    felt::bench::RatioReporter reporter({
        R{"BM_TableScreensHandFrame/1/iterations:1000", "BM_PlainQmlTable/iterations:1000", {}, ""},
        R{"BM_TableScreensHandFrame/8/iterations:1000", "BM_PlainQmlTable/iterations:1000", {}, ""},
    });
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    fixtureSlot().reset();
    return reporter.failed() ? 1 : 0;
}
