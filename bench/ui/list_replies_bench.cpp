// Replies that refill the long lists of the room and tournament screens, from
// the reply's bytes to the drawn frame: the member report (10-letter nicknames
// and 20-byte avatar names: 5.3 MB inflated at 50,000 rows), a running
// tournament's tables (nine entries a table in the ranking) and the members'
// chips list, each at 1,000 and 50,000 rows, on a phone-sized window. Every
// reply changes each row's amounts; after each frame the rows on show must
// hold the new reply's texts, and the decoder must have refused none, or the
// benchmark fails. Then frames of a scroll through the 50,000 rows. The
// baseline is a plain list view over a plain model in the same window, reset
// to as many new rows and drawn.
#include "UiBench.h"

#include "support/RealNames.h"
#include "support/ReportWire.h"
#include "support/ScriptedGameServer.h"
#include "support/TourneyLobbyWire.h"

#include "constants/Move.h"
#include "events/EventListener.h"
#include "events/LobbyEventDispatcher.h"
#include "network/ServerConnection.h"
#include "network/Worker.h"
#include "view/QmlModules.h"
#include "view/privateRoom/dialogs/RoomMemberScreens.h"
#include "view/privateRoom/reporting/playerStats/PRReporting_PlayersStats.h"
#include "view/tournament/TournamentViewRUNNING.h"

#include <QAbstractListModel>
#include <QQuickItem>

#include <algorithm>
#include <array>
#include <memory>

using namespace felt;
using namespace felt::bench;
namespace W = felt::test::tourneywire;

namespace {

constexpr qint32 ROOM = 57;
constexpr qint32 TID = 4242;
constexpr qint32 GAME = 19;

// The plain model of the baseline: three texts a row.
class PlainModel : public QAbstractListModel {
public:
    struct Row {
        QString a, b, c;
    };
    int rowCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : int(rows.size()); }
    QVariant data(const QModelIndex& i, int role) const override
    {
        const Row& r = rows.at(i.row());
        return role == Qt::UserRole ? r.a : role == Qt::UserRole + 1 ? r.b : r.c;
    }
    QHash<int, QByteArray> roleNames() const override
    {
        return { { Qt::UserRole, "a" }, { Qt::UserRole + 1, "b" }, { Qt::UserRole + 2, "c" } };
    }
    void reset(QList<Row> next)
    {
        beginResetModel();
        rows = std::move(next);
        endResetModel();
    }
    QList<Row> rows;
};

struct Fixture : UiWindow {
    Fixture()
        : UiWindow("Window { width: 400; height: 720; visible: true\n"
                   "  property alias report: report; property alias running: running; property alias chips: chips\n"
                   "  property alias plainList: plainList\n"
                   "  PRReporting_PlayersStatsView { id: report; anchors.fill: parent; visible: false }\n"
                   "  TournamentViewRUNNINGView { id: running; anchors.fill: parent; visible: false }\n"
                   "  PRViewPlayerChipsView { id: chips; anchors.fill: parent; visible: false }\n"
                   "  ListView { id: plainList; objectName: 'plainList'; anchors.fill: parent; visible: false; clip: true\n"
                   "    delegate: Row { required property string a; required property string b; required property string c\n"
                   "      width: ListView.view.width; height: 34\n"
                   "      Text { width: 160; text: parent.a } Text { width: 120; text: parent.b } Text { width: 120; text: parent.c } } } }\n")
        , connection(QStringLiteral("127.0.0.1:1"), QStringLiteral("bench"), 4, QStringLiteral("1"))
    {
        if (!window)
            return;
        report = window->property("report").value<QQuickItem*>();
        running = window->property("running").value<QQuickItem*>();
        chips = window->property("chips").value<QQuickItem*>();
        plain = window->property("plainList").value<QQuickItem*>();
        plain->setProperty("model", QVariant::fromValue<QObject*>(&plainModel));
        if (auto* l = logicOf<PRReporting_PlayersStats>(report)) {
            l->setup(QStringLiteral("Bench room"), 2, ROOM, -1);
            l->initializeOnce();
        }
        if (auto* l = logicOf<TournamentViewRUNNING>(running)) {
            l->setup(1, -1, TID, GAME, 2, 3, connection.IP_Port, QStringLiteral("Bench Series"), true);
            l->initializeOnce();
        }
        if (auto* l = logicOf<PRViewPlayerChips>(chips)) {
            l->setup(2, ROOM, QStringLiteral("Bench room"), connection.IP_Port, 0);
            l->initializeOnce();
        }
        refusals.bind(LobbyEventDispatcher::REPLY_REFUSED, [this](const EventPayload&) { ++refused; });
        LobbyEventDispatcher::addListener(&refusals);
    }
    ~Fixture() { LobbyEventDispatcher::removeListener(&refusals); }
    template <class L>
    static L* logicOf(QQuickItem* screen)
    {
        return screen ? qobject_cast<L*>(screen->property("logic").value<QObject*>()) : nullptr;
    }
    void show(QQuickItem* which)
    {
        for (QQuickItem* s : { report, running, chips, plain })
            if (s)
                s->setVisible(s == which);
        frame();
    }
    void feed(const QByteArray& payload) { connection.worker().processEvent(payload); }

    QQuickItem* report = nullptr;
    QQuickItem* running = nullptr;
    QQuickItem* chips = nullptr;
    QQuickItem* plain = nullptr;
    PlainModel plainModel;
    ServerConnection connection;
    EventListener refusals;
    int refused = 0; // replies the decoder dropped
};

// Round r of a reply: every row's amounts differ from round r - 1. Nicknames
// of 10 letters, avatars of 20 bytes.
QString nick(int i) { return test::realNickname(i, 10); }

QByteArray reportReply(int rows, int round)
{
    QList<test::WireMember> members;
    members.reserve(rows);
    for (int i = 0; i < rows; ++i) {
        test::WireMember m;
        m.playerID = 1000 + i;
        m.nickname = nick(i);
        m.avatar = test::realAvatar(i);
        m.chipsAvailable = 100 + (i * 37 + round * 11) % 5000;
        m.chipsTable = (i * 11) % 800;
        m.chipAdded = 3000;
        m.chipsWithdrawn = (i * 13) % 1200 + 0.5;
        m.agentID = i % 50 ? -1 : 7;
        m.agentName = i % 50 ? QString() : QStringLiteral("Ag7");
        members.append(m);
    }
    return test::playersStatsPayload(2, ROOM, members);
}

QByteArray runningReply(int tables, int round)
{
    W::Running r;
    r.id.tournamentID = TID;
    r.id.gameTypeID = GAME;
    r.id.name = QStringLiteral("Bench Series");
    r.entrants = r.entries = tables * 9;
    r.remainingEntrants = r.remainingEntries = tables * 9;
    r.remainingTables = tables;
    r.largest = 900000 - round;
    r.smallest = 100;
    r.average = 15000;
    r.tables.reserve(tables);
    for (int t = 0; t < tables; ++t)
        r.tables.append({ t + 1, 900000.0 - t * 7 - round, 100.0 + t % 50 + round, 9 });
    r.players.reserve(tables * 9);
    for (int e = 0; e < tables * 9; ++e)
        r.players.append({ e + 1, 10000 + e, nick(e), 0, 900000.0 - e - round, true });
    r.schedules = { { 1, 2, 0, { 50, 30, 20 } } };
    return W::runningView(r);
}

QByteArray chipsReply(int rows, int round)
{
    test::PayloadBuilder p(Move::s_privateRoom_viewPlayerChips);
    p.i32(2).i32(ROOM).i32(rows);
    for (int i = 0; i < rows; ++i)
        p.i32(2).i32(ROOM).i32(1000 + i).money(3000 + i).money(100 + (i * 37 + round * 11) % 5000).str(nick(i)).i32(i % 5 ? 1 : 2);
    return p.compressedPayload();
}

QList<PlainModel::Row> plainRows(int rows, int round)
{
    QList<PlainModel::Row> out;
    out.reserve(rows);
    for (int i = 0; i < rows; ++i)
        out.append({ nick(i), QString::number(100 + (i * 37 + round * 11) % 5000), QString::number(round) });
    return out;
}

// Two replies taken in turn, so each one changes every row.
using Replies = std::array<QByteArray, 2>;

QQuickItem* listIn(QQuickItem* screen, const char* name) { return screen->findChild<QQuickItem*>(QLatin1String(name)); }

// Feeds the replies in turn, one drawn frame after each; the rows on show must
// carry the texts of the reply just fed. `toList`, when given, shows the list
// after the last reply (a reply of the running lobby shows its summary), whose
// rows must then carry `listed`.
void runReplies(benchmark::State& state, QQuickItem* screen, QQuickItem* view, const Replies& replies,
    const std::function<QString(int round)>& expected, const std::function<void()>& toList = {},
    const std::function<QString(int round)>& listed = {})
{
    Fixture& f = fixture<Fixture>();
    if (!screen || !view) {
        state.SkipWithError("the screen did not load");
        return;
    }
    f.show(screen);
    f.refused = 0;
    f.feed(replies[1]);
    f.frame();
    int round = 0;
    for (auto _ : state) {
        f.feed(replies[size_t(round % 2)]);
        f.frame();
        state.PauseTiming();
        const QStringList drawn = drawnTexts(toList ? screen : view);
        const bool shows = drawn.contains(expected(round % 2));
        state.ResumeTiming();
        if (f.refused) {
            state.SkipWithError("the decoder refused the reply");
            return;
        }
        if (!shows) {
            if (qEnvironmentVariableIsSet("FELT_BENCH_DEBUG"))
                qWarning() << "wanted" << expected(round % 2) << "drew" << drawn.mid(0, 20);
            state.SkipWithError("the frame did not draw the reply's rows");
            return;
        }
        ++round;
    }
    if (toList) {
        toList();
        f.frame();
        if (!drawnTexts(view).contains(listed((round + 1) % 2))) {
            state.SkipWithError("the list did not show the last reply's rows");
            return;
        }
    }
    state.counters["rows"] = double(state.range(0));
}

void BM_MemberReportReply(benchmark::State& state)
{
    Fixture& f = fixture<Fixture>();
    const int rows = int(state.range(0));
    const Replies replies { reportReply(rows, 0), reportReply(rows, 1) };
    QQuickItem* view = f.report ? listIn(f.report, "listCmp") : nullptr;
    // Row 0's chips total: available + on tables, grouped.
    runReplies(state, f.report, view, replies, [](int round) {
        return QString::number(100 + (round * 11) % 5000);
    });
}

void BM_RunningLobbyReply(benchmark::State& state)
{
    Fixture& f = fixture<Fixture>();
    const int tables = int(state.range(0));
    const Replies replies { runningReply(tables, 0), runningReply(tables, 1) };
    QQuickItem* view = f.running ? listIn(f.running, "tablesCmp") : nullptr;
    auto* logic = Fixture::logicOf<TournamentViewRUNNING>(f.running);
    // A reply shows the summary, with the round's largest stack; the tables are
    // looked at after the last reply: the largest table's smallest stack is the round's.
    runReplies(
        state, f.running, view, replies, [](int round) { return round ? QStringLiteral("899,999") : QStringLiteral("900,000"); },
        [logic] {
            if (logic)
                logic->setCurrentStateVesk(QStringLiteral("tablesGroup"));
        },
        [](int round) { return QString::number(100 + round); });
}

// A reply, then its Tables tab opened, to the drawn tables: the reply shows the
// summary, the tab the tables it brought (checked: the largest table's smallest
// stack is the round's).
void BM_RunningLobbyTablesReply(benchmark::State& state)
{
    Fixture& f = fixture<Fixture>();
    const int tables = int(state.range(0));
    const Replies replies { runningReply(tables, 0), runningReply(tables, 1) };
    QQuickItem* view = f.running ? listIn(f.running, "tablesCmp") : nullptr;
    auto* logic = Fixture::logicOf<TournamentViewRUNNING>(f.running);
    if (!view || !logic) {
        state.SkipWithError("the screen did not load");
        return;
    }
    f.show(f.running);
    int round = 0;
    for (auto _ : state) {
        f.feed(replies[size_t(round % 2)]);
        f.frame();
        logic->setCurrentStateVesk(QStringLiteral("tablesGroup"));
        f.frame();
        state.PauseTiming();
        const bool shows = drawnTexts(view).contains(QString::number(100 + round % 2));
        state.ResumeTiming();
        if (!shows) {
            state.SkipWithError("the Tables tab did not draw the reply's tables");
            return;
        }
        ++round;
    }
    state.counters["rows"] = double(tables);
}

void BM_ChipsListReply(benchmark::State& state)
{
    Fixture& f = fixture<Fixture>();
    const int rows = int(state.range(0));
    const Replies replies { chipsReply(rows, 0), chipsReply(rows, 1) };
    QQuickItem* view = f.chips ? listIn(f.chips, "list") : nullptr;
    runReplies(state, f.chips, view, replies, [](int round) { return QString::number(100 + (round * 11) % 5000); });
}

void BM_PlainListReset(benchmark::State& state)
{
    Fixture& f = fixture<Fixture>();
    const int rows = int(state.range(0));
    const std::array<QList<PlainModel::Row>, 2> replies { plainRows(rows, 0), plainRows(rows, 1) };
    if (!f.plain) {
        state.SkipWithError("the window did not load");
        return;
    }
    f.show(f.plain);
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QList<PlainModel::Row> next = replies[size_t(round % 2)];
        state.ResumeTiming();
        f.plainModel.reset(std::move(next));
        f.frame();
        state.PauseTiming();
        const bool shows = drawnTexts(f.plain).contains(QString::number(round % 2));
        state.ResumeTiming();
        if (!shows) {
            state.SkipWithError("the frame did not draw the rows");
            return;
        }
        ++round;
    }
    state.counters["rows"] = rows;
}

// A scroll down through 50,000 rows, 240 pixels a frame.
void scroll(benchmark::State& state, QQuickItem* screen, QQuickItem* view, const std::function<void()>& fill)
{
    Fixture& f = fixture<Fixture>();
    if (!screen || !view) {
        state.SkipWithError("the screen did not load");
        return;
    }
    f.show(screen);
    fill();
    f.frame();
    std::vector<double> ms;
    const double end = std::max(0.0, view->property("contentHeight").toDouble() - view->height());
    double y = 0;
    for (auto _ : state) {
        // Down seven rows or so a frame; from the end, back to the top in one frame.
        y = y >= end ? 0 : std::min(end, y + 240);
        QElapsedTimer t;
        t.start();
        view->setProperty("contentY", y);
        f.frame();
        ms.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    if (drawnTexts(view).isEmpty()) {
        state.SkipWithError("the scroll drew no rows");
        return;
    }
    std::sort(ms.begin(), ms.end());
    state.counters["p99_ms"] = ms.empty() ? 0 : ms[std::min(ms.size() - 1, size_t(double(ms.size()) * 0.99))];
}

void BM_ScrollMemberReport(benchmark::State& state)
{
    Fixture& f = fixture<Fixture>();
    scroll(state, f.report, f.report ? listIn(f.report, "listCmp") : nullptr, [&] { f.feed(reportReply(50000, 0)); });
}

void BM_ScrollRunningTables(benchmark::State& state)
{
    Fixture& f = fixture<Fixture>();
    auto* logic = Fixture::logicOf<TournamentViewRUNNING>(f.running);
    scroll(state, f.running, f.running ? listIn(f.running, "tablesCmp") : nullptr, [&] {
        f.feed(runningReply(50000 / 9, 0));
        if (logic)
            logic->setCurrentStateVesk(QStringLiteral("tablesGroup"));
    });
}

void BM_ScrollChipsList(benchmark::State& state)
{
    Fixture& f = fixture<Fixture>();
    scroll(state, f.chips, f.chips ? listIn(f.chips, "list") : nullptr, [&] { f.feed(chipsReply(50000, 0)); });
}

void BM_ScrollPlainList(benchmark::State& state)
{
    Fixture& f = fixture<Fixture>();
    scroll(state, f.plain, f.plain, [&] { f.plainModel.reset(plainRows(50000, 0)); });
}

} // namespace

BENCHMARK(BM_PlainListReset)->Arg(1000)->Arg(50000)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_MemberReportReply)->Arg(1000)->Arg(50000)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_RunningLobbyReply)->Arg(1000)->Arg(50000 / 9)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_ChipsListReply)->Arg(1000)->Arg(50000)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_ScrollPlainList)->Iterations(300)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_ScrollMemberReport)->Iterations(300)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_ScrollRunningTables)->Iterations(300)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_ScrollChipsList)->Iterations(300)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
// Last: it leaves the running lobby on its Tables tab.
BENCHMARK(BM_RunningLobbyTablesReply)->Arg(1000)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

int main(int argc, char** argv)
{
    const std::string p = "/process_time";
    return runUiBenchmarks(argc, argv, false,
        { { "BM_MemberReportReply/1000" + p, "BM_PlainListReset/1000" + p, {}, "" },
            { "BM_MemberReportReply/50000" + p, "BM_PlainListReset/50000" + p, {}, "" },
            { "BM_RunningLobbyReply/1000" + p, "BM_PlainListReset/1000" + p, {}, "" },
            { "BM_RunningLobbyTablesReply/1000" + p, "BM_PlainListReset/1000" + p, {}, "" },
            { "BM_ChipsListReply/1000" + p, "BM_PlainListReset/1000" + p, {}, "" },
            { "BM_ChipsListReply/50000" + p, "BM_PlainListReset/50000" + p, {}, "" },
            { "BM_ScrollMemberReport/iterations:300" + p, "BM_ScrollPlainList/iterations:300" + p, {}, "" } });
}
