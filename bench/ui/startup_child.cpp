// The client as the start-up benchmark starts it: its program links what the
// client's does (and the road tests' shown-item lookup), nothing of the
// benchmark library, and is linked as the client is.
#include "BenchProcess.h"
#include "ClientRoad.h"

#include "customBootstrap/HeapArenas.h"
#include "view/QmlModules.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <memory>

using namespace felt;

namespace {

using bench::HomeRoad;
using bench::currentTag;

// Starts as main() starts the client, and on the frame that shows what it
// measures (the chooser, or the logged-in home) prints
// "FRAME <resident kB> <CPU ms>" and quits, as the baseline windows do.
int run(const QString& mode, int argc, char** argv)
{
    const bool home = mode == QLatin1String("home");
    limitHeapArenas();
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    QQuickWindow* window = bench::startClient(engine, QStringLiteral("felt-startup-bench"));
    if (!window)
        return 2;
    const auto report = [] {
        benchprocess::copyMappings();
        std::printf("FRAME %ld %.3f\n", benchprocess::residentKb(), benchprocess::cpuMs());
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

} // namespace

// felt_startup_child chooser | home
int main(int argc, char** argv)
{
    benchprocess::drawOffscreen(true);
    if (argc != 2)
        return 2;
    return run(QString::fromLatin1(argv[1]), 1, argv);
}
