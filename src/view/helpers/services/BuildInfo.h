#pragma once

#include "DevToolsConfig.h"

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace felt {

// What this build holds: screens load the developer entry only where it exists.
class BuildInfo : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool devTools READ devTools CONSTANT)
    Q_PROPERTY(QUrl devEntryUrl READ devEntryUrl CONSTANT)
public:
    static BuildInfo* create(QQmlEngine*, QJSEngine*) { return new BuildInfo; }
    static constexpr bool devTools() { return FELT_DEV_TOOLS_BUILT != 0; }
    // The developer screen's button, or nothing in a build without it.
    static QUrl devEntryUrl()
    {
        return devTools() ? QUrl(QStringLiteral("qrc:/qt/qml/Felt/view/_TEST/DevEntryButton.qml")) : QUrl();
    }
};

} // namespace felt
