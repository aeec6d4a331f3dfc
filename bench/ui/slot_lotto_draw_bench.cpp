// The lottery board playing a full five-line draw: each benchmark iteration
// is one frame of the draw (the frame clock advanced by 1/60 s, then the
// window drawn offscreen, on the software renderer unless QSG_RHI_BACKEND
// says otherwise), through the 5.2 s of the sequence and the last card fades.
// Frame times as median and p99. Each draw must leave the board looking
// otherwise than before it, or the benchmark fails.
#include "UiBench.h"

#include "models/SlotLotto_LineModel.h"
#include "models/SlotLotto_LineWagerResultModel.h"
#include "platform/FrameClock.h"
#include "util/LocalizationHelper.h"
#include "view/QmlModules.h"
#include "view/helpers/Theme.h"
#include "view/lobby/slotLotto/misc/SlotLotto_Game.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include <algorithm>

using namespace felt;

namespace {

SlotLottoRules::ResultList fiveLines()
{
    static const char* cards[] = { "AhKdQc9s2h", "3c4c5c6c8d", "7h8h9hTdJd", "2s3s4s5s7s", "6d7d8dTsJs" };
    SlotLottoRules::ResultList list;
    for (int n = 1; n <= 5; ++n) {
        auto r = std::make_shared<SlotLotto_LineWagerResultModel>();
        r->responseTypeID = n % 2 ? 0 : 3;
        r->lineModel = std::make_shared<SlotLotto_LineModel>();
        r->lineModel->lineNumber = n;
        r->lineModel->cards = QString::fromLatin1(cards[n - 1]);
        r->lineModel->wonAmount_matchCards = n * 1.5;
        r->lineModel->wonAmount_handBonus = n;
        r->lineModel->handWon_matchCards = QString::fromLatin1(cards[n - 1]).left(2);
        list.append(r);
    }
    return list;
}

struct Fixture {
    Fixture()
    {
        FrameClock::instance()->setManual(true);
        Theme::installFontSwitch();
        LocalizationHelper::init();
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        engine.setInitialProperties({ { QStringLiteral("board"), QVariant::fromValue<QObject*>(&game) } });
        engine.loadData("import QtQuick\nimport QtQuick.Window\nimport Felt\n"
                        "Window { width: 989; height: 672; visible: true\n"
                        "  property var board\n"
                        "  SlotLotto_GameView { game: board } }\n");
        window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
        game.tickerSet(100, 1);
        frame();
    }
    QImage look() const { return window ? window->grabWindow() : QImage(); }
    void startDraw()
    {
        game.resetBetweenHands();
        frame();
        before = look();
        game.showWinnings(QStringLiteral("AhKd2sQsJh"), fiveLines());
        framesLeft = int((5.2 + 0.6) * 60);
    }
    void frame()
    {
        FrameClock::instance()->advance(1.0 / 60);
        QCoreApplication::processEvents();
        if (window)
            window->grabWindow();
    }
    SlotLotto_Game game;
    QQmlApplicationEngine engine;
    QQuickWindow* window = nullptr;
    int framesLeft = 0;
    QImage before; // the board as the draw started
};

void BM_SlotLottoDrawFrame(benchmark::State& state)
{
    Fixture f;
    std::vector<double> ms;
    int draws = 0;
    const auto drewSomething = [&f] { return !f.before.isNull() && f.look() != f.before; };
    for (auto _ : state) {
        if (f.framesLeft == 0) {
            state.PauseTiming();
            if (draws > 0 && !drewSomething()) {
                state.SkipWithError("a draw left the board as it was");
                return;
            }
            f.startDraw();
            ++draws;
            state.ResumeTiming();
        }
        QElapsedTimer timer;
        timer.start();
        f.frame();
        --f.framesLeft;
        ms.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    if (!drewSomething()) {
        state.SkipWithError("the draw left the board as it was");
        return;
    }
    state.counters["draws"] = draws;
    std::sort(ms.begin(), ms.end());
    if (!ms.empty()) {
        state.counters["median_ms"] = ms[ms.size() / 2];
        state.counters["p99_ms"] = ms[std::min(ms.size() - 1, size_t(double(ms.size()) * 0.99))];
    }
}
// Two whole draws of 348 frames each.
BENCHMARK(BM_SlotLottoDrawFrame)->Iterations(696)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return felt::bench::runUiBenchmarks(argc, argv, true); }
