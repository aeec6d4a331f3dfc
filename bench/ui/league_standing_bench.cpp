// A league's points standing of 10,000 members: the reply applied to the real
// screen (rows worked out, list replaced) and then the list scrolled a row per
// frame with each frame drawn offscreen. The time a fill costs, the time a
// scrolled frame costs and the share of one core that makes.
#include "UiBench.h"

#include "events/responses/LeagueResponses.h"
#include "view/QmlModules.h"
#include "view/league/leaderboard/League_GeneralLeaderboard.h"

#include <QQuickItem>

using namespace felt;
using namespace felt::bench;

namespace {

struct Fixture : UiWindow {
    Fixture()
        : UiWindow("Window { width: 400; height: 700; visible: true\n"
                   "  property alias screen: screen\n"
                   "  League_GeneralLeaderboardView { id: screen; anchors.fill: parent } }\n")
    {
        if (!window)
            return;
        QObject* view = window->property("screen").value<QObject*>();
        board = qobject_cast<League_GeneralLeaderboard*>(view->property("logic").value<QObject*>());
        list = view->findChild<QQuickItem*>(QStringLiteral("listCmp"));
        if (board) {
            board->setup(1, QStringLiteral("Bench League"), true);
            // The standing on show, as its first reply from the server leaves it.
            board->setCurrentStateVesk(QStringLiteral("state1"));
        }
    }
    static LEAGUES_GENERAL_LEADERBOARD_response reply(int rows)
    {
        LEAGUES_GENERAL_LEADERBOARD_response r;
        r.roomID = 1;
        for (int i = 0; i < rows; ++i) {
            auto m = std::make_shared<LeagueLeaderboard_GeneralModel>();
            m->rank = i + 1;
            m->playerID = 1000 + i;
            m->points = 200000 - i * 17;
            m->nickname = QStringLiteral("Member %1").arg(i);
            r.list.append(m);
        }
        return r;
    }
    // The list laid out at its height in the screen, its rows on show.
    bool drewRows(benchmark::State& state) const
    {
        if (list && list->height() >= 400 && !shownDelegates(list).isEmpty())
            return true;
        state.SkipWithError("the standing showed no rows");
        return false;
    }
    League_GeneralLeaderboard* board = nullptr;
    QQuickItem* list = nullptr;
};

void BM_StandingFill(benchmark::State& state)
{
    Fixture& f = fixture<Fixture>();
    if (!f.board) {
        state.SkipWithError("the screen did not load");
        return;
    }
    const auto r = Fixture::reply(int(state.range(0)));
    for (auto _ : state) {
        f.board->lobbyEvent_LEAGUES_GENERAL_LEADERBOARD(r);
        f.frame();
    }
    if (!f.drewRows(state))
        return;
}
BENCHMARK(BM_StandingFill)->Arg(10000)->Iterations(20)->Unit(benchmark::kMillisecond);

void BM_StandingScroll(benchmark::State& state)
{
    Fixture& f = fixture<Fixture>();
    if (!f.board || !f.list) {
        state.SkipWithError("the screen did not load");
        return;
    }
    f.board->lobbyEvent_LEAGUES_GENERAL_LEADERBOARD(Fixture::reply(int(state.range(0))));
    f.frame();
    if (!f.drewRows(state))
        return;
    double y = 0;
    measureFrames(
        state,
        [&](qint64) {
            y += 44;
            const double maxY = std::max(0.0, f.list->property("contentHeight").toDouble() - f.list->height());
            if (y > maxY)
                y = 0;
            f.list->setProperty("contentY", y);
            f.frame();
        },
        [&] { return !shownDelegates(f.list).isEmpty(); }, "a scrolled frame showed no rows");
}
BENCHMARK(BM_StandingScroll)->Arg(10000)->Iterations(600)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) { return runUiBenchmarks(argc, argv, true); }
