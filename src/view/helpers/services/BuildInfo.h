#pragma once

#include <QObject>
#include <QString>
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
    // Whether the program links the developer screens' module (FeltDev).
    static bool devTools();
    // The developer screen's button, or nothing in a build without it.
    static QUrl devEntryUrl();
    // The imports a type named in code is looked up under: the developer
    // screens' module too where it is linked.
    static QString imports();
};

} // namespace felt
