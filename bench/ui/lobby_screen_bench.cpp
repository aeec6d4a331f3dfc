// A push that replaces 5,000 ring rows while the lobby's ring list shows them: the cost
// of the list update with the view's delegates, and of the frame drawn after it. And
// the same from the wire: one of 8 servers (40,000 rows in all) pushes its 5,000
// rows, read by the decoder into the shown list, the same tables again or others.
#include "../BenchRatio.h"
#include "../RingListWire.h"

#include "controllers/Lobby.h"
#include "controllers/LobbyFactory.h"
#include "models/LobbyRingGameTableModel.h"
#include "network/ServerConnection.h"
#include "network/Worker.h"
#include "util/LocalizationHelper.h"
#include "view/helpers/Theme.h"
#include "view/lobby/LobbyGameFilter.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(FeltPlugin)

using namespace felt;

namespace {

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

struct Fixture {
    Fixture()
    {
        Theme::installFontSwitch();
        LocalizationHelper::init();
        lobby = LobbyFactory::createNewLobby(1, -1);
        filter.setList(&lobby->ring);
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        engine.setInitialProperties({ { QStringLiteral("rowsModel"), QVariant::fromValue<QObject*>(&filter) } });
        engine.loadData("import QtQuick\nimport QtQuick.Window\nimport Felt\n"
                        "Window { width: 400; height: 720; visible: true\n"
                        "  property var rowsModel\n"
                        "  ListView { anchors.fill: parent; model: rowsModel; reuseItems: true\n"
                        "    delegate: Item_LobbyRingGameTableModel_LYTA {} } }\n");
        window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
        lobby->ring.pushTables(QStringLiteral("127.0.0.1:9000"), rows(5000, 0));
        frame();
    }
    void frame()
    {
        QCoreApplication::processEvents();
        if (window)
            window->grabWindow();
    }
    std::shared_ptr<Lobby> lobby;
    LobbyGameFilter filter;
    QQmlApplicationEngine engine;
    QQuickWindow* window = nullptr;
};

Fixture& fixture()
{
    static Fixture f;
    return f;
}

void BM_ReplaceRingRowsUpdate(benchmark::State& state)
{
    Fixture& f = fixture();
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
    Fixture& f = fixture();
    int round = 1;
    for (auto _ : state) {
        state.PauseTiming();
        auto next = rows(5000, round++);
        state.ResumeTiming();
        f.lobby->ring.pushTables(QStringLiteral("127.0.0.1:9000"), next);
        f.frame();
    }
}
BENCHMARK(BM_ReplaceRingRowsFrame)->Unit(benchmark::kMillisecond);

// The lobby of the wire pushes: room 1:-1 as the bench servers send it, shown in
// its own window.
struct WireFixture {
    static constexpr int SERVERS = 8;
    static constexpr int EACH = 5000;
    WireFixture()
    {
        LobbyFactory::removeLobby(bench::ROOM_TYPE, bench::ROOM);
        lobby = LobbyFactory::createNewLobby(bench::ROOM_TYPE, bench::ROOM);
        filter.setList(&lobby->ring);
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        engine.setInitialProperties({ { QStringLiteral("rowsModel"), QVariant::fromValue<QObject*>(&filter) } });
        engine.loadData("import QtQuick\nimport QtQuick.Window\nimport Felt\n"
                        "Window { width: 400; height: 720; visible: true\n"
                        "  property var rowsModel\n"
                        "  ListView { anchors.fill: parent; model: rowsModel; reuseItems: true\n"
                        "    delegate: Item_LobbyRingGameTableModel_LYTA {} } }\n");
        window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
        handler = Worker::handlers().find(Move::s_pushRingGameTableList);
        for (int s = 0; s < SERVERS; ++s) {
            connections.push_back(std::make_unique<ServerConnection>(bench::serverAddress(s), QStringLiteral("bench"), 4,
                                                                     QStringLiteral("1")));
            bodies.push_back(bench::listBody(s, EACH, s * EACH));
            push(s);
        }
        QCoreApplication::processEvents();
        if (window)
            window->grabWindow();
    }
    void push(int s)
    {
        WireReader in(bodies[size_t(s)]);
        handler(connections[size_t(s)]->worker(), in);
    }
    std::shared_ptr<Lobby> lobby;
    LobbyGameFilter filter;
    QQmlApplicationEngine engine;
    QQuickWindow* window = nullptr;
    Worker::Handler handler = nullptr;
    std::vector<std::unique_ptr<ServerConnection>> connections;
    std::vector<QByteArray> bodies;
};

// Let go in main, before the application.
std::unique_ptr<WireFixture> wireFixture;

// On the UI thread: decode, list update, the filter and the view's delegates.
void BM_WirePushOneOfEightServers(benchmark::State& state)
{
    if (!wireFixture)
        wireFixture = std::make_unique<WireFixture>();
    WireFixture& f = *wireFixture;
    for (auto _ : state) {
        f.push(3);
        QCoreApplication::processEvents();
    }
    state.counters["rows"] = f.lobby->ring.count();
    state.counters["shown"] = f.filter.count();
}
BENCHMARK(BM_WirePushOneOfEightServers)->Unit(benchmark::kMillisecond);

// The same server lists 5,000 other tables each time (every row leaves, every new one
// is placed among the other servers' rows).
void BM_WirePushNewTablesOneOfEightServers(benchmark::State& state)
{
    if (!wireFixture)
        wireFixture = std::make_unique<WireFixture>();
    WireFixture& f = *wireFixture;
    QByteArray other = bench::listBody(3, WireFixture::EACH, 50000000);
    for (auto _ : state) {
        std::swap(other, f.bodies[3]);
        f.push(3);
        QCoreApplication::processEvents();
    }
    state.counters["rows"] = f.lobby->ring.count();
    state.counters["shown"] = f.filter.count();
}
BENCHMARK(BM_WirePushNewTablesOneOfEightServers)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    wireFixture.reset();
    return 0;
}
