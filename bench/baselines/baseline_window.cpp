// A window of Qt Quick alone, started as its own process by the start-up bench:
// on its first frame it prints "FRAME <resident kB> <CPU ms>" and quits. Built
// twice: a minimal window with one text, and a Qt Quick Controls window with a
// 200-row list (BASELINE_CONTROLS). Nothing of felt is linked.
#include "BenchProcess.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>

namespace {

#ifdef BASELINE_CONTROLS
const char* kWindow = "import QtQuick\nimport QtQuick.Controls\n"
                      "ApplicationWindow { width: 405; height: 720; visible: true\n"
                      "  ListView { anchors.fill: parent; model: 200\n"
                      "    delegate: ItemDelegate { width: ListView.view.width; text: 'Row ' + index } } }\n";
#else
const char* kWindow = "import QtQuick\nimport QtQuick.Window\n"
                      "Window { width: 405; height: 720; visible: true; color: '#262828'\n"
                      "  Text { anchors.centerIn: parent; text: 'Choose a language'; color: 'white' } }\n";
#endif


} // namespace

int main(int argc, char** argv)
{
    benchprocess::drawOffscreen(true);
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData(kWindow);
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
    if (!window)
        return 2;
    QObject::connect(window, &QQuickWindow::frameSwapped, &app, [] {
        benchprocess::copyMappings();
        std::printf("FRAME %ld %.3f\n", benchprocess::residentKb(), benchprocess::cpuMs());
        std::fflush(stdout);
        QCoreApplication::exit(0);
    });
    QTimer::singleShot(30000, &app, [] { QCoreApplication::exit(3); });
    return app.exec();
}
