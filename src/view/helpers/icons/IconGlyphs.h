#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace felt {

// The drawn glyphs of the icon set (24 by 24 outlines), by texture name.
class IconGlyphs : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static IconGlyphs* create(QQmlEngine*, QJSEngine*) { return new IconGlyphs; }
    Q_INVOKABLE QString path(const QString& name) const;
    Q_INVOKABLE bool has(const QString& name) const;
};

} // namespace felt
