// A push that replaces 5,000 ring rows while the lobby's ring list shows them: the cost
// of the list update with the view's delegates, and of the frame drawn after it. And
// the same from the wire: one of 8 servers (40,000 rows in all) pushes its 5,000
// rows, read by the decoder into the shown list and drawn (software renderer,
// offscreen): the same tables again, or other tables each time. That server's rows
// are spread through the list, so some of them are always on screen; each push is
// checked to list the rows it pushed and to show them in the drawn frame.
#include "UiBench.h"

#include "../RingListWire.h"

#include "controllers/Lobby.h"
#include "controllers/LobbyFactory.h"
#include "models/LobbyRingGameTableModel.h"
#include "network/ServerConnection.h"
#include "network/Worker.h"
#include "view/lobby/LobbyGameFilter.h"

#include <QQuickItem>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(FeltPlugin)

using namespace felt;
using namespace felt::bench;

namespace {

// The lobby's ring list group with its real delegate, 400 x 720, over `filter`.
const QByteArray kListWindow = "Window { width: 400; height: 720; visible: true\n"
                               "  property var rowsModel\n"
                               "  property alias group: group\n"
                               "  LobbyListGroup { id: group; anchors.fill: parent; model: rowsModel; caption: 'Tables'; count: rowsModel.count\n"
                               "    delegate: Item_LobbyRingGameTableModel_LYTA {} } }\n";

QList<std::shared_ptr<LobbyRingGameTableModel>> rows(int n, int round)
{
    QList<std::shared_ptr<LobbyRingGameTableModel>> out;
    out.reserve(n);
    for (int i = 0; i < n; ++i) {
        auto r = std::make_shared<LobbyRingGameTableModel>();
        r->roomTypeID = 1;
        r->tableID = i;
        r->gameTypeID = 1;
        r->currencyID = i % 5;
        r->tableName = QStringLiteral("Table %1").arg(i);
        r->maxTablePlayers = 9;
        r->blind1 = 1 + (i % 50);
        r->blind2 = r->blind1 * 2;
        r->minBuyin = r->blind1 * 40;
        r->maxBuyin = r->blind1 * 200;
        r->numSeatedPlayers = (i + round) % 10;
        r->IP_Port = QStringLiteral("127.0.0.1:9000");
        r->updateText();
        out.append(r);
    }
    return out;
}

// One lobby's ring list and the filter the screen shows it through; made before
// the window, let go after it.
struct ListOfLobby {
    ListOfLobby(qint32 roomType, qint32 room)
    {
        LobbyFactory::removeLobby(roomType, room);
        lobby = LobbyFactory::createNewLobby(roomType, room);
        filter.setList(&lobby->ring);
    }
    std::shared_ptr<Lobby> lobby;
    LobbyGameFilter filter;
};

// A window over one lobby's ring list, as the lobby screen shows it.
struct ListWindow : ListOfLobby, UiWindow {
    ListWindow(qint32 roomType, qint32 room)
        : ListOfLobby(roomType, room)
        , UiWindow(kListWindow, {{QStringLiteral("rowsModel"), QVariant::fromValue<QObject*>(&filter)}})
    {
        if (window)
            list = window->property("group").value<QObject*>()->property("list").value<QQuickItem*>();
    }
    // The table ids of the rows the view shows, top to bottom.
    QList<qint32> shownTables() const
    {
        QList<qint32> ids;
        for (QQuickItem* row : shownDelegates(list))
            ids.append(row->property("tableID").toInt());
        return ids;
    }
    QQuickItem* list = nullptr;
};

struct Fixture : ListWindow {
    Fixture()
        : ListWindow(1, -1)
    {
        lobby->ring.pushTables(QStringLiteral("127.0.0.1:9000"), rows(5000, 0));
        frame();
    }
};

void BM_ReplaceRingRowsUpdate(benchmark::State& state)
{
    Fixture& f = fixture<Fixture>();
    int round = 1;
    for (auto _ : state) {
        state.PauseTiming();
        auto next = rows(5000, round++);
        state.ResumeTiming();
        f.lobby->ring.pushTables(QStringLiteral("127.0.0.1:9000"), next);
        QCoreApplication::processEvents();
    }
    state.counters["shown"] = f.filter.count();
}
BENCHMARK(BM_ReplaceRingRowsUpdate)->Unit(benchmark::kMillisecond);

void BM_ReplaceRingRowsFrame(benchmark::State& state)
{
    Fixture& f = fixture<Fixture>();
    int round = 1;
    for (auto _ : state) {
        state.PauseTiming();
        auto next = rows(5000, round++);
        state.ResumeTiming();
        f.lobby->ring.pushTables(QStringLiteral("127.0.0.1:9000"), next);
        f.frame();
    }
    if (f.shownTables().isEmpty())
        state.SkipWithError("the frame showed no rows");
}
BENCHMARK(BM_ReplaceRingRowsFrame)->Unit(benchmark::kMillisecond);

// The lobby of the wire pushes: room 1:-1 as the bench servers send it. Server
// PUSHER lists its first tables or, in turn, as many others; every server's stakes
// are spread, so the top of the list holds a row of each server.
struct WireFixture : ListWindow {
    static constexpr int SERVERS = 8;
    static constexpr int EACH = 5000;
    static constexpr int PUSHER = 3;
    WireFixture()
        : ListWindow(ROOM_TYPE, ROOM)
    {
        handler = Worker::handlers().find(Move::s_pushRingGameTableList);
        for (int s = 0; s < SERVERS; ++s) {
            connections.push_back(std::make_unique<ServerConnection>(serverAddress(s), QStringLiteral("bench"), 4,
                                                                     QStringLiteral("1")));
            bodies.push_back(listBody(s, EACH, s * EACH, Stakes::Spread));
            if (!push(s, bodies.back()))
                return;
        }
        otherBody = listBody(PUSHER, EACH, OTHER_TABLES, Stakes::Spread);
        frame();
        if (lobby->ring.count() != SERVERS * EACH)
            error = "the lobby does not hold every pushed row";
    }
    bool push(int s, const QByteArray& body)
    {
        try {
            WireReader in(body);
            handler(connections[size_t(s)]->worker(), in);
            return true;
        } catch (const DecodeError& e) {
            error = e.what();
            return false;
        }
    }
    const QByteArray& listed() const { return otherListed ? otherBody : bodies[PUSHER]; }
    int firstListed() const { return otherListed ? OTHER_TABLES : PUSHER * EACH; }
    int firstGone() const { return otherListed ? PUSHER * EACH : OTHER_TABLES; }
    // Once a push is drawn: the pusher's rows are the pushed ones, and some of them
    // are on screen.
    bool shows(benchmark::State& state)
    {
        if (!holdsPush(lobby->ring, firstListed(), EACH, firstGone())) {
            state.SkipWithError("the list does not hold the pushed tables");
            return false;
        }
        for (qint32 id : shownTables())
            if (id >= firstListed() && id < firstListed() + EACH)
                return true;
        state.SkipWithError("the frame shows none of the pushed tables");
        return false;
    }
    bool ready(benchmark::State& state)
    {
        if (error.empty() && window)
            return true;
        state.SkipWithError(error.empty() ? "the window did not load" : error.c_str());
        return false;
    }
    Worker::Handler handler = nullptr;
    std::vector<std::unique_ptr<ServerConnection>> connections;
    std::vector<QByteArray> bodies;
    QByteArray otherBody;
    bool otherListed = false;
    std::string error;
};

// The pusher's tables again, to the drawn frame: decode, the list update in place,
// the filter, the view's delegates and the frame.
void BM_WirePushOneOfEightServers(benchmark::State& state)
{
    WireFixture& f = fixture<WireFixture>();
    if (!f.ready(state))
        return;
    for (auto _ : state) {
        if (!f.push(WireFixture::PUSHER, f.listed()))
            break;
        f.frame();
    }
    if (!f.ready(state) || !f.shows(state))
        return;
    state.counters["rows"] = f.lobby->ring.count();
    state.counters["shown"] = f.filter.count();
}
BENCHMARK(BM_WirePushOneOfEightServers)->Unit(benchmark::kMillisecond);

// The pusher lists the other tables than those it listed last (every row of it
// leaves, every new one is placed among the other servers' rows), to the drawn frame.
void BM_WirePushNewTablesOneOfEightServers(benchmark::State& state)
{
    WireFixture& f = fixture<WireFixture>();
    if (!f.ready(state))
        return;
    for (auto _ : state) {
        f.otherListed = !f.otherListed;
        if (!f.push(WireFixture::PUSHER, f.listed()))
            break;
        f.frame();
        state.PauseTiming();
        const bool shown = f.shows(state);
        state.ResumeTiming();
        if (!shown)
            break;
    }
    if (!f.ready(state))
        return;
    state.counters["rows"] = f.lobby->ring.count();
    state.counters["shown"] = f.filter.count();
}
BENCHMARK(BM_WirePushNewTablesOneOfEightServers)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return runUiBenchmarks(argc, argv, true); }
