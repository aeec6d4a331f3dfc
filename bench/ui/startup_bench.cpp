// Start-up: the time from starting the process to the language chooser's first
// frame, and the resident memory then, against two baselines started the same
// way: a minimal Qt Quick window, and a Qt Quick Controls window with a 200-row
// list. Each iteration starts a fresh process (this program, in a child mode),
// so loading the libraries counts. Offscreen, software renderer.
#include "../BenchRatio.h"

#include "view/helpers/screenManager/ScreenManager.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>

Q_IMPORT_QML_PLUGIN(FeltPlugin)

using namespace felt;

namespace {

long residentKb()
{
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> parts = f.readAll().split(' ');
    return parts.size() > 1 ? parts[1].toLong() * 4 : 0;
}

const char* kMinimal = "import QtQuick\nimport QtQuick.Window\n"
                       "Window { width: 405; height: 720; visible: true; color: '#262828'\n"
                       "  Text { anchors.centerIn: parent; text: 'Choose a language'; color: 'white' } }\n";

const char* kControls = "import QtQuick\nimport QtQuick.Controls\n"
                        "ApplicationWindow { width: 405; height: 720; visible: true\n"
                        "  ListView { anchors.fill: parent; model: 200\n"
                        "    delegate: ItemDelegate { width: ListView.view.width; text: 'Row ' + index } } }\n";

// The child: loads one window, and on the frame that shows what it measures
// prints "FRAME <resident kB>" and quits.
int child(const QString& mode, int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    QGuiApplication::setApplicationName(QStringLiteral("felt-startup-bench"));
    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    const bool felt = mode == QLatin1String("felt");
    if (felt)
        engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Felt/view/Main.qml")));
    else
        engine.loadData(mode == QLatin1String("controls") ? kControls : kMinimal);
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
    if (!window)
        return 2;
    QObject::connect(window, &QQuickWindow::frameSwapped, &app, [&] {
        if (felt && !(ScreenManager::instance() && ScreenManager::instance()->currentTag() == QLatin1String("LanguageScreen")))
            return;
        std::printf("FRAME %ld\n", residentKb());
        std::fflush(stdout);
        QCoreApplication::exit(0);
    });
    QTimer::singleShot(30000, &app, [] { QCoreApplication::exit(3); });
    return app.exec();
}

QString self;

void startOne(benchmark::State& state, const char* mode)
{
    long rss = 0;
    for (auto _ : state) {
        QProcess p;
        QElapsedTimer t;
        t.start();
        p.start(self, {QStringLiteral("--child"), QString::fromLatin1(mode)});
        if (!p.waitForReadyRead(30000)) {
            state.SkipWithError("the child drew no frame");
            p.kill();
            p.waitForFinished();
            return;
        }
        const double seconds = double(t.nsecsElapsed()) / 1e9;
        const QByteArray line = p.readLine().trimmed();
        p.waitForFinished(30000);
        if (!line.startsWith("FRAME ")) {
            state.SkipWithError("the child did not report its frame");
            return;
        }
        rss = line.mid(6).toLong();
        state.SetIterationTime(seconds);
    }
    state.counters["rss_kb"] = double(rss);
}

void BM_StartMinimalQuick(benchmark::State& state) { startOne(state, "minimal"); }
void BM_StartControlsList(benchmark::State& state) { startOne(state, "controls"); }
void BM_StartToChooser(benchmark::State& state) { startOne(state, "felt"); }
BENCHMARK(BM_StartMinimalQuick)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartControlsList)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartToChooser)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QSG_RHI_BACKEND"))
        qputenv("QSG_RHI_BACKEND", "software");
    if (argc == 3 && qstrcmp(argv[1], "--child") == 0)
        return child(QString::fromLatin1(argv[2]), 1, argv);
    QCoreApplication app(argc, argv);
    self = QCoreApplication::applicationFilePath();
    benchmark::Initialize(&argc, argv);
    using R = felt::bench::RatioReporter::Ratio;
    felt::bench::RatioReporter reporter({
        R{"BM_StartToChooser/iterations:10/manual_time", "BM_StartMinimalQuick/iterations:10/manual_time", {}, "<= 2"},
    });
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.failed() ? 1 : 0;
}
