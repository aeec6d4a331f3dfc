// A member report of 10,000 rows: the cost of a reply that fills it, from its
// bytes to the drawn frame (decoded, rows and their texts worked out, the list
// reset), and of each frame drawn while it scrolls.
#include "UiBench.h"

#include "../RingListWire.h"

#include "constants/Move.h"
#include "events/responses/PrivateRoomReportingResponses.h"
#include "network/ServerConnection.h"
#include "network/Worker.h"
#include "view/QmlModules.h"
#include "view/privateRoom/reporting/playerStats/PRReporting_PlayersStats.h"
#include "wire/FrameWriter.h"

#include <QQuickItem>

using namespace felt;
using namespace felt::bench;

namespace {

constexpr int ROWS = 10000;
constexpr qint32 ROOM = 57;

// The reply as the server sends it: its id, then the body (compressed when the
// id says so). Rows are built and their texts formatted by the decoder.
QByteArray reply(int round)
{
    QByteArray body;
    WireWriter w(body);
    w.writeInt(2);
    w.writeInt(ROOM);
    w.writeInt(ROWS);
    for (int i = 0; i < ROWS; ++i) {
        w.writeInt(i + 1);
        w.writeInt(2);
        w.writeInt(ROOM);
        w.writeInt(1000 + i);
        w.writeInt(0); // role
        w.writeString(QStringLiteral("member%1").arg(i));
        w.writeString(QString()); // avatar
        w.writeMoney(Money{double((i * 37 + round) % 5000)}); // chips available
        w.writeMoney(Money{double((i * 11) % 800)});          // at tables
        w.writeMoney(Money{3000});                            // added
        w.writeMoney(Money{(i * 13) % 1200 + 0.5});           // withdrawn
        w.writeInt(-1);                                       // no agent
        w.writeString(QString());
        w.writeMoney(Money{0}); // rake
    }
    constexpr qint32 id = Move::s_privateRooms_reporting_playersStats;
    if (Move::isCompressed(id))
        return bench::compressedPayload(body, id);
    QByteArray payload;
    WireWriter(payload).writeInt(id);
    return payload + body;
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
            decoded = decode(reply(0));
        }
        list = window ? window->findChild<QQuickItem*>(QStringLiteral("membersList")) : nullptr;
        frame();
    }
    // The reply through the connection's decoder, which hands it to the screen.
    bool decode(const QByteArray& payload)
    {
        try {
            connection.worker().processEventReal(payload);
            return true;
        } catch (const DecodeError&) {
            return false;
        }
    }
    // The list view in the report, or null.
    QQuickItem* view() const
    {
        QQuickItem* v = list ? list->findChild<QQuickItem*>(QStringLiteral("listCmp")) : nullptr;
        return v ? v : list;
    }
    // Every row decoded and listed, and the frame shows some.
    bool showsReport(benchmark::State& state) const
    {
        if (!decoded)
            state.SkipWithError("the reply did not decode");
        else if (logic->rows().count() != ROWS)
            state.SkipWithError("the report does not list every row");
        else if (shownDelegates(view()).isEmpty())
            state.SkipWithError("the frame shows no rows");
        else
            return true;
        return false;
    }
    ServerConnection connection{QStringLiteral("127.0.0.1:1"), QStringLiteral("bench"), 4, QStringLiteral("1")};
    bool decoded = false;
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
        const QByteArray next = reply(round++);
        state.ResumeTiming();
        f.decoded = f.decode(next);
        f.frame();
        if (!f.decoded)
            break;
    }
    if (!f.showsReport(state))
        return;
    state.counters["rows"] = f.logic->rows().count();
}
BENCHMARK(BM_FillMemberReport)->Unit(benchmark::kMillisecond);

// One frame per step of a scroll through the whole list and back.
void BM_ScrollMemberReportFrame(benchmark::State& state)
{
    Fixture& f = fixture<Fixture>();
    if (!f.logic || !f.showsReport(state))
        return;
    QQuickItem* view = f.view();
    double y = 0;
    double step = 240;
    measureFrames(
        state,
        [&](qint64) {
            const double end = view->property("contentHeight").toDouble() - view->height();
            y += step;
            if (y > end || y < 0) {
                step = -step;
                y += 2 * step;
            }
            view->setProperty("contentY", y);
            f.frame();
        },
        [&] { return !shownDelegates(view).isEmpty(); }, "a scrolled frame showed no rows");
    state.counters["rows"] = f.logic->rows().count();
}
BENCHMARK(BM_ScrollMemberReportFrame)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return runUiBenchmarks(argc, argv, false); }
