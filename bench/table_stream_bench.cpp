// Decoding a recorded stream of table messages for 8 open ring tables.
#include "BenchRatio.h"

#include "constants/GameConstants.h"
#include "constants/Move.h"
#include "controllers/TableController.h"
#include "controllers/TableControllerFactory.h"
#include "wire/FrameWriter.h"
#include "network/ServerConnection.h"
#include "network/Worker.h"

#include <benchmark/benchmark.h>

#include <QList>

using namespace felt;

namespace {

// Used for both the frames and the controllers, so the game type in a message matches that of its
// table.
constexpr qint32 G = GameConstants::HOLDEM_NO_LIMIT;
constexpr int TABLES = 8;

QByteArray payloadOf(const QByteArray& frame)
{
    // Cuts the six bytes ahead of the payload, the same length as the head the reassembly stream
    // writes: marker, four length bytes, marker.
    return frame.mid(6);
}

// One hand per table, interleaved the way several tables' streams arrive.
QList<QByteArray> recordedStream()
{
    QList<QByteArray> hands[TABLES];
    for (qint32 b = 0; b < TABLES; ++b) {
        qint32 ev = 0;
        auto& h = hands[b];
        // Numbers the events of one table from 1, as ev starts again at 0 for each. The dealer
        // chat messages take no number, so a hand's 24 messages use 1 to 19. A message added here
        // must keep the count rising in sending order.
        const auto n = [&ev] { return ++ev; };
        h << payloadOf(buildFrame(Move::s_startNewHand, n(), G, qint32(-1), b));
        h << payloadOf(buildFrame(Move::s_assignDB, n(), G, qint32(-1), b, qint32(0)));
        h << payloadOf(buildFrame(Move::s_dealerChatMessage_postSB, G, qint32(-1), b, QStringLiteral("ann")));
        h << payloadOf(buildFrame(Move::s_betMove, n(), G, qint32(-1), b, qint32(1), 50.0, 9950.0, 0.0, 50.0, 50.0,
                                  Move::s_betMove_postSB, qint32(1), 50.0));
        h << payloadOf(buildFrame(Move::s_betMove, n(), G, qint32(-1), b, qint32(2), 100.0, 9900.0, 0.0, 150.0, 100.0,
                                  Move::s_betMove_postBB, qint32(1), 150.0));
        h << payloadOf(buildFrame(Move::s_dealPreflop, n(), G, qint32(-1), b, qint32(2), qint32(3), qint32(0),
                                  qint32(1), qint32(2)));
        // Seats 0, 1 and 2 each add a turn, a call and a chat line: nine of the hand's messages.
        for (qint32 s = 0; s < 3; ++s) {
            h << payloadOf(buildFrame(Move::s_seatTurn, n(), G, qint32(-1), b, s));
            h << payloadOf(buildFrame(Move::s_betMove, n(), G, qint32(-1), b, s, 100.0, 9900.0, 0.0, 300.0, 100.0,
                                      Move::s_betMove_call, qint32(1), 300.0));
            h << payloadOf(buildFrame(Move::s_dealerChatMessage_calls, G, qint32(-1), b, QStringLiteral("bob")));
        }
        h << payloadOf(buildFrame(Move::s_bettingRoundEnd, n(), G, qint32(-1), b, 300.0, 0.0, qint32(1), 300.0));
        h << payloadOf(buildFrame(Move::s_dealFlop, n(), G, qint32(-1), b, qint32(1), qint32(14), qint32(27)));
        h << payloadOf(buildFrame(Move::s_dealTurn, n(), G, qint32(-1), b, qint32(40)));
        h << payloadOf(buildFrame(Move::s_dealRiver, n(), G, qint32(-1), b, qint32(51)));
        h << payloadOf(buildFrame(Move::s_showdownStart, n(), G, qint32(-1), b));
        h << payloadOf(buildFrame(Move::s_exposeHand, n(), G, qint32(-1), b, qint32(1), qint32(3), qint32(4),
                                  qint32(-2), qint32(-2)));
        h << payloadOf(buildFrame(Move::s_awardPot, n(), G, qint32(-1), b, qint32(0), qint32(1), 300.0, 10200.0));
        h << payloadOf(buildFrame(Move::s_dealerChatMessage_awardPot, G, qint32(-1), b, QStringLiteral("ann"), 300.0));
        h << payloadOf(buildFrame(Move::s_endHand, n(), G, qint32(-1), b));
    }
    QList<QByteArray> stream;
    // Message i of each table goes out before message i + 1 of any, which keeps the order within a
    // table. The hands are equally long, so the first one's size bounds them all: 24 messages
    // times 8 tables make 192.
    for (qsizetype i = 0; i < hands[0].size(); ++i)
        for (const auto& h : hands)
            stream << h[i];
    return stream;
}

void BM_TableStream8Tables(benchmark::State& state)
{
    // The factory is shared by all runs, and the library may call this function several times
    // while it settles the iteration count, so each run starts by emptying it.
    TableControllerFactory::clear();
    const QString ip = QStringLiteral("127.0.0.1:1");
    ServerConnection connection(ip, "bench", ServerConnection::LOGIN_TYPE_MOBILE_DEV, "1.0");
    QList<std::shared_ptr<TableController>> tables;
    for (qint32 b = 0; b < TABLES; ++b) {
        // The address is the connection's, and G, -1 and b are the values the frames carry, so
        // each of the eight streams has its own controller.
        tables << std::make_shared<TableController>(ip, 1, -1, G, -1, b, 6, 2);
        TableControllerFactory::addController(tables.last());
    }
    const QList<QByteArray> stream = recordedStream();
    // Every message must decode: a dropped one would time only the error path.
    try {
        for (auto _ : state) {
            // The numbers in the stream start at 1 again on each pass, so the models go back to 0
            // first. This is timed too, but it is eight assignments beside 192 messages.
            for (const auto& t : tables)
                t->getTableModel()->eventNumber = 0; // each pass replays the same hands
            for (const QByteArray& p : stream)
                connection.worker().processEventReal(p);
        }
    } catch (const DecodeError& e) {
        // Marks the run as failed, then empties the factory here as well, because the early return
        // passes by the clear at the end and the rates.
        state.SkipWithError(e.what());
        TableControllerFactory::clear();
        return;
    }
    // Counts messages, not passes: 10 iterations give 1920 items.
    state.SetItemsProcessed(state.iterations() * stream.size());
    state.counters["messages/s"] = benchmark::Counter(double(state.iterations() * stream.size()),
                                                      benchmark::Counter::kIsRate);
    TableControllerFactory::clear();
}
BENCHMARK(BM_TableStream8Tables);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    // No ratios are asked for, as there is no baseline here; the reporter still supplies the
    // failure state for the exit code.
    felt::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.failed() ? 1 : 0;
}
