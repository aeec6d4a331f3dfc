#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QtQml/qqmlextensionplugin.h>

#include "customBootstrap/HeapArenas.h"

Q_IMPORT_QML_PLUGIN(FeltPlugin)

int main(int argc, char* argv[])
{
    felt::limitHeapArenas();
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("felt"));
    QGuiApplication::setOrganizationName(QStringLiteral("felt"));

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QObject::connect(&engine, &QQmlApplicationEngine::objectCreated, &app,
        [](QObject* obj, const QUrl&) {
            if (!obj)
                QCoreApplication::exit(1);
        }, Qt::QueuedConnection);
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Felt/view/Main.qml")));
    return app.exec();
}
