// A member report of 10,000 rows: the cost of a reply that fills it (rows
// worked out, the list reset) and of each frame drawn while it scrolls.
#include "UiBench.h"

#include "events/LobbyEventDispatcher.h"
#include "events/responses/PrivateRoomReportingResponses.h"
#include "util/Utils.h"
#include "view/privateRoom/reporting/playerStats/PRReporting_PlayersStats.h"

#include <QQuickItem>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(FeltPlugin)

using namespace felt;
using namespace felt::bench;

namespace {

constexpr int ROWS = 10000;
constexpr qint32 ROOM = 57;

std::shared_ptr<PRIVATE_ROOM_REPORTING____PLAYER_STATS_response> reply(int round)
{
    auto r = std::make_shared<PRIVATE_ROOM_REPORTING____PLAYER_STATS_response>();
    r->roomTypeID = 2;
    r->roomID = ROOM;
    r->list.reserve(ROWS);
    for (int i = 0; i < ROWS; ++i) {
        auto m = std::make_shared<PlayerStatsModel>();
        m->playerID = 1000 + i;
        m->nickname = QStringLiteral("member%1").arg(i);
        m->chipsAvailable = (i * 37 + round) % 5000;
        m->chipsTable = (i * 11) % 800;
        m->chipsTotal = m->chipsAvailable + m->chipsTable;
        m->chipAdded = 3000;
        m->chipsWithdrawn = (i * 13) % 1200 + 0.5;
        m->net = m->chipsWithdrawn + m->chipsTotal - m->chipAdded;
        m->netString = Utils::formatChipsFIXED(m->net, true);
        r->list.append(m);
    }
    return r;
}

struct Fixture : UiWindow {
    Fixture()
        : UiWindow("Window { width: 400; height: 720; visible: true\n"
                   "  PRReporting_PlayersStatsView { objectName: \"screen\"; anchors.fill: parent } }\n")
    {
        QQuickItem* screen = window ? window->findChild<QQuickItem*>(QStringLiteral("screen")) : nullptr;
        logic = screen ? qobject_cast<PRReporting_PlayersStats*>(screen->property("logic").value<QObject*>()) : nullptr;
        if (logic) {
            logic->setup(QStringLiteral("Bench room"), 2, ROOM, -1);
            logic->initializeOnce();
            logic->post(LobbyEventDispatcher::PRIVATE_ROOM_REPORTING____PLAYER_STATS, reply(0));
        }
        list = window ? window->findChild<QQuickItem*>(QStringLiteral("membersList")) : nullptr;
        frame();
    }
    void frame()
    {
        QCoreApplication::processEvents();
        if (window)
            window->grabWindow();
    }
    PRReporting_PlayersStats* logic = nullptr;
    QQuickItem* list = nullptr;
};

void BM_FillMemberReport(benchmark::State& state)
{
    Fixture& f = fixture<Fixture>();
    if (!f.logic) {
        state.SkipWithError("the report did not load");
        return;
    }
    int round = 1;
    for (auto _ : state) {
        state.PauseTiming();
        auto next = reply(round++);
        state.ResumeTiming();
        f.logic->post(LobbyEventDispatcher::PRIVATE_ROOM_REPORTING____PLAYER_STATS, next);
        f.frame();
    }
    state.counters["rows"] = f.logic->rows().count();
}
BENCHMARK(BM_FillMemberReport)->Unit(benchmark::kMillisecond);

// One frame per step of a scroll through the whole list and back.
void BM_ScrollMemberReportFrame(benchmark::State& state)
{
    Fixture& f = fixture<Fixture>();
    QQuickItem* view = f.list ? f.list->findChild<QQuickItem*>(QStringLiteral("listCmp")) : nullptr;
    if (!view)
        view = f.list;
    if (!view || !f.logic) {
        state.SkipWithError("no list to scroll");
        return;
    }
    double y = 0;
    double step = 240;
    for (auto _ : state) {
        const double end = view->property("contentHeight").toDouble() - view->height();
        y += step;
        if (y > end || y < 0) {
            step = -step;
            y += 2 * step;
        }
        view->setProperty("contentY", y);
        f.frame();
    }
    state.counters["rows"] = f.logic->rows().count();
}
BENCHMARK(BM_ScrollMemberReportFrame)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return runUiBenchmarks(argc, argv, false); }
