#include "customBootstrap/ClientWindow.h"

#include "platform/Fonts.h"

#include <QFont>
#include <QGuiApplication>
#include <QNetworkProxyFactory>
#include <QQmlAbstractUrlInterceptor>
#include <QQmlApplicationEngine>

namespace felt {

void loadClientWindow(QQmlApplicationEngine& engine)
{
    // The device's proxy settings, which some Qt builds leave off: on a network
    // that reaches the web service only through a proxy, they are what works.
    QNetworkProxyFactory::setUseSystemConfiguration(true);
    // A text that names no family takes the theme's: the system's default
    // family need not be installed, and then each such text looks for a fallback.
    // The default size is the chooser's body text: every Qt Quick text measures
    // the default font once at its first layout, and a size the first screen
    // already draws costs no face of its own.
    QFont font = QGuiApplication::font();
    font.setFamilies({Fonts::FONT()});
    font.setPixelSize(13);
    QGuiApplication::setFont(font);
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    // The client's texts are its own language files: no Qt catalogue is looked
    // for beside the first file (each name tried is a resource lookup).
    engine.setUiLanguage(QString());
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/FeltStart/view/Main.qml")));
    // The file selector the first load makes looks for "+name" variant folders
    // beside every file the engine loads; the client has none.
    for (QQmlAbstractUrlInterceptor* interceptor : engine.urlInterceptors())
        engine.removeUrlInterceptor(interceptor);
}

} // namespace felt
