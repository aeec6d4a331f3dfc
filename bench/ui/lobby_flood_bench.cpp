// A server that floods the shown lobby with new tables, 10,000 a second, each a
// ring addition read by the decoder, while the lobby's ring list is drawn
// (software renderer, offscreen) as often as the loop turns: the longest the
// interface goes without a frame, and the resident memory the flood adds. Checked:
// the list took the server's tables up to its bound and the frames show rows.
#include "UiBench.h"

#include "../RingListWire.h"

#include "controllers/Lobby.h"
#include "controllers/LobbyFactory.h"
#include "network/ServerConnection.h"
#include "network/Worker.h"
#include "view/QmlModules.h"
#include "view/lobby/LobbyGameFilter.h"

#include <QQuickItem>

using namespace felt;
using namespace felt::bench;

namespace {

// The lobby is keyed by ROOM_TYPE and this room, so the fixture's setup and teardown remove only
// that lobby.
constexpr qint32 FLOOD_ROOM = 77;
constexpr int PER_SECOND = 10000;
constexpr int FIRST_TABLE = 1000;

// Everything the flood needs, built once and reached through fixture(). The lobby and the filter
// must exist before the window, whose rowsModel is a plain pointer to the filter, and must outlive
// it.
struct FloodFixture {
    FloodFixture()
    {
        LobbyFactory::removeLobby(ROOM_TYPE, FLOOD_ROOM);
        lobby = LobbyFactory::createNewLobby(ROOM_TYPE, FLOOD_ROOM);
        filter.setList(&lobby->ring);
        window = std::make_unique<UiWindow>(
            "Window { width: 400; height: 720; visible: true\n"
            "  property var rowsModel\n"
            "  property alias group: group\n"
            "  LobbyListGroup { id: group; anchors.fill: parent; model: rowsModel; caption: 'Tables'; count: rowsModel.count\n"
            "    delegate: Item_LobbyRingGameTableModel_LYTA {} } }\n",
            QVariantMap{{QStringLiteral("rowsModel"), QVariant::fromValue<QObject*>(&filter)}});
        if (window->window)
            list = window->window->property("group").value<QObject*>()->property("list").value<QQuickItem*>();
        connection = std::make_unique<ServerConnection>(serverAddress(0), QStringLiteral("bench"), 4, QStringLiteral("1"));
        handler = Worker::handlers().find(Move::s_pushRingGameTableAddition);
        window->frame();
    }
    ~FloodFixture()
    {
        // The window goes first, while the filter its list reads and the lobby behind that filter
        // still stand.
        window.reset();
        LobbyFactory::removeLobby(ROOM_TYPE, FLOOD_ROOM);
    }
    // Hands one addition straight to the decoder's handler, with no socket between. Only a
    // DecodeError becomes false; another exception would pass through.
    bool add(int id)
    {
        const QByteArray body = additionBody(0, id, FLOOD_ROOM);
        try {
            WireReader in(body);
            handler(connection->worker(), in);
            return true;
        } catch (const DecodeError&) {
            return false;
        }
    }
    std::shared_ptr<Lobby> lobby;
    LobbyGameFilter filter;
    std::unique_ptr<UiWindow> window;
    QQuickItem* list = nullptr;
    std::unique_ptr<ServerConnection> connection;
    Worker::Handler handler = nullptr;
};

// range(0): seconds of flood.
void BM_NewTablesFlood(benchmark::State& state)
{
    auto& f = fixture<FloodFixture>();
    if (!f.list || !f.handler) {
        state.SkipWithError("the window or the handler is missing");
        return;
    }
    const qint64 seconds = state.range(0);
    const long startKb = benchprocess::residentKb();
    long peakKb = startKb;
    qint64 longestGapMs = 0;
    qint64 sent = 0;
    qint64 frames = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        qint64 lastFrame = 0;
        qint64 nextSample = 0;
        while (clock.elapsed() < seconds * 1000) {
            // The quota follows the clock, not the frames: after a 40 ms frame, 400 more additions
            // are due and go in before the next one. A slow frame therefore makes the following
            // gap longer, but the rate holds.
            const qint64 due = clock.elapsed() * PER_SECOND / 1000;
            for (; sent < due; ++sent)
                if (!f.add(FIRST_TABLE + int(sent))) {
                    state.SkipWithError("an addition did not decode");
                    return;
                }
            f.window->frame();
            ++frames;
            const qint64 now = clock.elapsed();
            // A gap runs from the end of one frame to the end of the next, so it holds the
            // additions decoded between them as well as the drawing. The first one counts from the
            // clock's start.
            longestGapMs = std::max(longestGapMs, now - lastFrame);
            lastFrame = now;
            // Memory is read on the first turn, then at most once a second. The reading's own time
            // falls into the next gap, since lastFrame was taken before it.
            if (now >= nextSample) {
                peakKb = std::max(peakKb, benchprocess::residentKb());
                nextSample = now + 1000;
            }
        }
    }
    // Additions still waiting for the list's next update go in now, so that the count below covers
    // all that were sent.
    f.lobby->ring.flush();
    peakKb = std::max(peakKb, benchprocess::residentKb());
    state.counters["sent"] = double(sent);
    state.counters["listed"] = f.lobby->ring.count();
    state.counters["frames"] = double(frames);
    state.counters["longest_gap_ms"] = double(longestGapMs);
    state.counters["resident_growth_mb"] = double(peakKb - startKb) / 1024.0;
    // Every addition comes from server 0 under an id of its own, so one server's bound is the
    // whole list's: below it each table sent must be listed, beyond it exactly the bound.
    if (f.lobby->ring.count() != std::min<qint64>(sent, LobbyListModel::MAX_ROWS_PER_SERVER))
        state.SkipWithError("the list does not hold the flood's tables up to its bound");
    else if (shownDelegates(f.list).isEmpty())
        state.SkipWithError("the frame shows no rows");
}
BENCHMARK(BM_NewTablesFlood)->ArgNames({"seconds"})->Arg(150)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return runUiBenchmarks(argc, argv, true); }
