// A push that replaces 5,000 ring rows while the lobby's ring list shows them: the cost
// of the list update with the view's delegates, and of the frame drawn after it.
#include "controllers/Lobby.h"
#include "controllers/LobbyFactory.h"
#include "models/LobbyRingGameTableModel.h"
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

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
