// A running tournament's tables list of 5,000 rows, or of 100 (most of them
// updated in every burst, a few dozen on show), while a burst of 500 table
// updates arrives: the cost of applying the burst to the list, and of the frame
// drawn after it. The rows change in place; the list is never rebuilt, and a
// shown row is redrawn once a frame however often it changed.
#include "UiBench.h"

#include "models/TableGridModel.h"
#include "view/QmlModules.h"
#include "view/tournament/running/RunningLobbyLists.h"

#include <benchmark/benchmark.h>

#include <QQuickItem>

using namespace felt;
using namespace felt::bench;

namespace {

constexpr int BURST = 500;

// The running lobby's tables in the shown language, listed before the window
// that shows them and let go after it.
template <int ROWS>
struct TableRows {
    TableRows()
    {
        Theme::installFontSwitch();
        LocalizationHelper::init();
        QList<std::shared_ptr<TableGridModel>> tables;
        for (int i = 0; i < ROWS; ++i)
            tables.append(std::make_shared<TableGridModel>(1, -1, 19, 7, i + 1, 1000 + i, 100, 9));
        lists.takeReply(tables, {}, {});
    }
    RunningLobbyLists lists;
};

template <int ROWS>
struct Fixture : TableRows<ROWS>, UiWindow {
    using TableRows<ROWS>::lists;
    Fixture()
        : UiWindow("Window { width: 400; height: 720; visible: true\n"
                   "  property var rowsModel\n"
                   "  TourneyModelList { anchors.fill: parent; model: rowsModel; caption: 'Tables'; listName: 'tablesList'; tappableRows: true\n"
                   "    delegate: TourneyModelRow {\n"
                   "      required property string tableLabel; required property string plrsLabel\n"
                   "      required property string largestStackLabel; required property string smallestStackLabel\n"
                   "      first: tableLabel; second: plrsLabel; third: largestStackLabel; fourth: smallestStackLabel } } }\n",
                   { { QStringLiteral("rowsModel"), QVariant::fromValue<QObject*>(lists.tables()) } })
    {
        list = window ? window->findChild<QQuickItem*>(QStringLiteral("tablesList")) : nullptr;
        frame();
    }
    // Every table listed, and the frame shows rows.
    bool shows(benchmark::State& state) const
    {
        if (lists.tables()->count() == ROWS && !shownDelegates(list).isEmpty())
            return true;
        state.SkipWithError("the frame shows no table rows");
        return false;
    }
    // Updates spread over the whole list, a few of them on the rows on show.
    void burst(int round)
    {
        for (int i = 0; i < BURST; ++i) {
            const qint32 id = 1 + (i * 97 + round * 13) % ROWS;
            lists.updateTable(id, 1 + (i + round) % 9, 2000 + i + round, 50 + i);
        }
    }
    QQuickItem* list = nullptr;
};

template <int ROWS>
void BM_TablesBurstUpdate(benchmark::State& state)
{
    auto& f = fixture<Fixture<ROWS>>();
    int round = 1;
    for (auto _ : state) {
        f.burst(round++);
        QCoreApplication::processEvents();
    }
    if (!f.shows(state))
        return;
    state.counters["rows"] = f.lists.tables()->count();
    state.counters["updates"] = BURST;
}
BENCHMARK(BM_TablesBurstUpdate<5000>)->Name("BM_TablesBurstUpdate/5000")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TablesBurstUpdate<100>)->Name("BM_TablesBurstUpdate/100")->Unit(benchmark::kMillisecond);

template <int ROWS>
void BM_TablesBurstFrame(benchmark::State& state)
{
    auto& f = fixture<Fixture<ROWS>>();
    int round = 1;
    measureFrames(state, [&](qint64) {
        f.burst(round++);
        f.frame();
    });
    f.shows(state);
}
BENCHMARK(BM_TablesBurstFrame<5000>)->Name("BM_TablesBurstFrame/5000")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TablesBurstFrame<100>)->Name("BM_TablesBurstFrame/100")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return runUiBenchmarks(argc, argv, false); }
