#include "customBootstrap/ClientWindow.h"

#include <QQmlApplicationEngine>

namespace felt {

void loadClientWindow(QQmlApplicationEngine& engine)
{
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Felt/view/Main.qml")));
}

} // namespace felt
