#include "customBootstrap/ClientWindow.h"

#include "platform/Fonts.h"

#include <QFont>
#include <QGuiApplication>
#include <QQmlApplicationEngine>

namespace felt {

void loadClientWindow(QQmlApplicationEngine& engine)
{
    // A text that names no family takes the theme's: the system's default
    // family need not be installed, and then each such text looks for a fallback.
    QFont font = QGuiApplication::font();
    font.setFamilies({Fonts::FONT()});
    QGuiApplication::setFont(font);
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Felt/view/Main.qml")));
}

} // namespace felt
