// Start-up: the time from starting the process to the language chooser's first
// frame, its CPU time and the resident memory then, against two baselines
// started the same way, programs of Qt alone built apart (bench/baselines): a
// minimal Qt Quick window, and a Qt Quick Controls window with a 200-row list.
// Each iteration starts a fresh process (felt is this program in a child mode),
// so loading the libraries counts. Offscreen, software renderer.
// Then the resident memory at the logged-in home: the child taps through the
// chooser and the login against felt-devserver on loopback, as a person would.
#include "../BenchRatio.h"
#include "BenchProcess.h"

#include "RoadHelpers.h"
#include "customBootstrap/HeapArenas.h"
#include "models/LocalPlayer.h"
#include "view/helpers/PopupManager.h"
#include "view/helpers/screenManager/ScreenManager.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>

Q_IMPORT_QML_PLUGIN(FeltPlugin)

using namespace felt;

namespace {

using benchprocess::cpuMs;
using benchprocess::residentKb;

QString currentTag()
{
    return ScreenManager::instance() ? ScreenManager::instance()->currentTag() : QString();
}

// A tap in the middle of an item, delivered to the window as a pointer would.
bool tap(QQuickWindow* window, QQuickItem* item)
{
    if (!item)
        return false;
    const QPointF at = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(type, at, at, window->mapToGlobal(at), Qt::LeftButton,
            type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &e);
    }
    return true;
}

// The road to the logged-in home: the chooser's OK, then on home the login with
// the dev server's account; once logged in and the home's lists in, a frame.
class HomeRoad : public QObject {
public:
    HomeRoad(QQuickWindow* window, std::function<void()> atHome)
        : m_window(window)
        , m_atHome(std::move(atHome))
    {
        m_poll.setInterval(20);
        QObject::connect(&m_poll, &QTimer::timeout, this, [this] { step(); });
        m_poll.start();
    }

private:
    void step()
    {
        QQuickItem* root = m_window->contentItem();
        switch (m_stage) {
        case 0:
            if (currentTag() == QLatin1String("LanguageScreen") && tap(m_window, test::visibleIn(root, QStringLiteral("okButton"))))
                m_stage = 1;
            break;
        case 1:
            if (currentTag() == QLatin1String("HomeScreen") && tap(m_window, test::visibleIn(root, QStringLiteral("loginGroup"))))
                m_stage = 2;
            break;
        case 2: {
            QQuickItem* dialog = PopupManager::instance()->topPopUp();
            QQuickItem* user = dialog ? test::visibleIn(dialog, QStringLiteral("usernameInput")) : nullptr;
            QQuickItem* password = dialog ? test::visibleIn(dialog, QStringLiteral("passwordInput")) : nullptr;
            if (!user || !password)
                break;
            user->setProperty("text", qEnvironmentVariable("FELT_DEV_USER"));
            password->setProperty("text", qEnvironmentVariable("FELT_DEV_PASSWORD"));
            if (tap(m_window, test::visibleIn(dialog, QStringLiteral("loginButton"))))
                m_stage = 3;
            break;
        }
        case 3:
            if (LocalPlayer::isLoggedIn) {
                m_stage = 4;
                // The replies after the login (statistics, bonus, lobby lists) come in
                // meanwhile; what pops up over home is closed, as a person would.
                QTimer::singleShot(1500, this, [this] {
                    PopupManager::instance()->removeAllPopUps();
                    m_poll.stop();
                    m_atHome();
                });
            }
            break;
        default:
            break;
        }
    }

    QQuickWindow* m_window;
    std::function<void()> m_atHome;
    QTimer m_poll;
    int m_stage = 0;
};

// The felt child: starts as main() starts it, and on the frame that shows what
// it measures (the chooser, or the logged-in home) prints
// "FRAME <resident kB> <CPU ms>" and quits, as the baseline windows do.
int child(const QString& mode, int argc, char** argv)
{
    const bool home = mode == QLatin1String("home");
    limitHeapArenas();
    QGuiApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    QGuiApplication::setApplicationName(QStringLiteral("felt-startup-bench"));
    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Felt/view/Main.qml")));
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
    if (!window)
        return 2;
    const auto report = [] {
        // A copy of the mappings at the measured frame, to see where the memory is.
        const QString smaps = qEnvironmentVariable("FELT_STARTUP_SMAPS");
        if (!smaps.isEmpty()) {
            QFile in(QStringLiteral("/proc/self/smaps"));
            QFile out(smaps);
            // The file reports no size: read it until it ends.
            if (in.open(QIODevice::ReadOnly | QIODevice::Unbuffered) && out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
                char chunk[65536];
                qint64 n;
                while ((n = in.read(chunk, sizeof chunk)) > 0)
                    out.write(chunk, n);
            }
        }
        std::printf("FRAME %ld %.3f\n", residentKb(), cpuMs());
        std::fflush(stdout);
        QCoreApplication::exit(0);
    };
    std::unique_ptr<HomeRoad> road;
    bool atHome = false;
    if (home)
        road = std::make_unique<HomeRoad>(window, [&] {
            atHome = true;
            window->update();
        });
    QObject::connect(window, &QQuickWindow::frameSwapped, &app, [&] {
        if (home ? !atHome : currentTag() != QLatin1String("LanguageScreen"))
            return;
        report();
    });
    QTimer::singleShot(30000, &app, [] { QCoreApplication::exit(3); });
    const int rc = app.exec();
    road.reset();
    return rc;
}

QString self;
std::map<std::string, long> residentAtFrame; // kB, by child mode
QProcessEnvironment childEnvironment = QProcessEnvironment::systemEnvironment();

// One process per iteration, timed from its start to the "FRAME" line it prints;
// its CPU time to then goes to the counter child_cpu_ms, which the ratios use.
void startOne(benchmark::State& state, const char* mode, const QString& program, const QStringList& args)
{
    long rss = 0;
    double cpu = 0;
    for (auto _ : state) {
        QProcess p;
        p.setProcessEnvironment(childEnvironment);
        QElapsedTimer t;
        t.start();
        p.start(program, args);
        if (!p.waitForReadyRead(30000)) {
            state.SkipWithError("the child drew no frame");
            p.kill();
            p.waitForFinished();
            return;
        }
        const double seconds = double(t.nsecsElapsed()) / 1e9;
        const QList<QByteArray> line = p.readLine().trimmed().split(' ');
        p.waitForFinished(30000);
        if (line.size() != 3 || line[0] != "FRAME") {
            state.SkipWithError("the child did not report its frame");
            return;
        }
        rss = line[1].toLong();
        cpu += line[2].toDouble();
        state.SetIterationTime(seconds);
    }
    state.counters["rss_kb"] = double(rss);
    state.counters["child_cpu_ms"] = cpu / double(std::max<benchmark::IterationCount>(1, state.iterations()));
    residentAtFrame[mode] = rss;
}

void startFelt(benchmark::State& state, const char* mode)
{
    startOne(state, mode, self, {QStringLiteral("--child"), QString::fromLatin1(mode)});
}

// felt-devserver on loopback, for the road to home: its list address goes to the children.
class DevServer {
public:
    bool start()
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("FELT_DEV_USER"), QStringLiteral("bench"));
        env.insert(QStringLiteral("FELT_DEV_PASSWORD"), QStringLiteral("bench-password"));
        m_process.setProcessEnvironment(env);
        m_process.setProcessChannelMode(QProcess::SeparateChannels);
        m_process.setStandardErrorFile(QProcess::nullDevice());
        m_process.start(QStringLiteral(FELT_DEVSERVER_PATH), {QStringLiteral("--servers"), QStringLiteral("1")});
        QString listUrl;
        while (m_process.waitForReadyRead(10000)) {
            while (m_process.canReadLine()) {
                const QString line = QString::fromUtf8(m_process.readLine()).trimmed();
                if (line.startsWith(QLatin1String("list-url ")))
                    listUrl = line.mid(9);
                if (line == QLatin1String("ready") && !listUrl.isEmpty()) {
                    childEnvironment.insert(QStringLiteral("FELT_SERVER_LIST_URL"), listUrl);
                    childEnvironment.insert(QStringLiteral("FELT_FIXED_LOCATION"), QStringLiteral("48.8566,2.3522"));
                    childEnvironment.insert(QStringLiteral("FELT_DEV_USER"), QStringLiteral("bench"));
                    childEnvironment.insert(QStringLiteral("FELT_DEV_PASSWORD"), QStringLiteral("bench-password"));
                    return true;
                }
            }
        }
        return false;
    }
    ~DevServer()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.terminate();
            if (!m_process.waitForFinished(5000)) {
                m_process.kill();
                m_process.waitForFinished();
            }
        }
    }

private:
    QProcess m_process;
};

void BM_StartToLoggedInHome(benchmark::State& state)
{
    DevServer server;
    if (!server.start()) {
        state.SkipWithError("felt-devserver did not get ready");
        for (auto _ : state) {
        }
        return;
    }
    startFelt(state, "home");
}

void BM_StartMinimalQuick(benchmark::State& state)
{
    startOne(state, "minimal", QStringLiteral(FELT_BASELINE_MINIMAL_PATH), {});
}
void BM_StartControlsList(benchmark::State& state)
{
    startOne(state, "controls", QStringLiteral(FELT_BASELINE_CONTROLS_PATH), {});
}
void BM_StartToChooser(benchmark::State& state) { startFelt(state, "felt"); }
BENCHMARK(BM_StartMinimalQuick)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartControlsList)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartToChooser)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartToLoggedInHome)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    benchprocess::drawOffscreen(true);
    if (argc == 3 && qstrcmp(argv[1], "--child") == 0)
        return child(QString::fromLatin1(argv[2]), 1, argv);
    QCoreApplication app(argc, argv);
    self = QCoreApplication::applicationFilePath();
    benchmark::Initialize(&argc, argv);
    using R = felt::bench::RatioReporter::Ratio;
    felt::bench::RatioReporter reporter({
        R{"BM_StartToChooser/iterations:10/manual_time", "BM_StartMinimalQuick/iterations:10/manual_time", {}, "<= 1.5"},
    });
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // Memory against the Controls window with its 200-row list.
    const long controls = residentAtFrame["controls"];
    const auto memory = [&](const char* mode, const char* what, const char* goal) {
        const long kb = residentAtFrame[mode];
        if (controls > 0 && kb > 0)
            std::printf("ratio resident %s / (Controls window, 200 rows) = %.3f   (%ld kB / %ld kB)%s%s\n", what,
                double(kb) / double(controls), kb, controls, goal[0] ? "   goal " : "", goal);
    };
    memory("felt", "at the chooser", "");
    memory("home", "at the logged-in home", "<= 1.3");
    std::fflush(stdout);
    return reporter.failed() ? 1 : 0;
}
