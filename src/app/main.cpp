/*
 * Starts the client: sets up the application, loads its window into the QML engine and runs the
 * event loop.
 */
#include <QGuiApplication>
#include <QQmlApplicationEngine>

#include "customBootstrap/ClientWindow.h"
#include "customBootstrap/HeapArenas.h"
#include "view/QmlModules.h"

int main(int argc, char* argv[])
{
    felt::limitHeapArenas();
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("felt"));
    QGuiApplication::setOrganizationName(QStringLiteral("felt"));

    QQmlApplicationEngine engine;
    // Queued, because exit() has no effect before exec() runs; a failed load then ends with code
    // 1.
    QObject::connect(&engine, &QQmlApplicationEngine::objectCreated, &app,
        [](QObject* obj, const QUrl&) {
            if (!obj)
                QCoreApplication::exit(1);
        }, Qt::QueuedConnection);
    felt::loadClientWindow(engine);
    return app.exec();
}
