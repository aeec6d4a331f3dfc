#pragma once

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace felt {

// Which avatar addresses may be loaded: an absolute https address with a
// host, or http to a loopback host (the test servers). Anything else counts
// as no avatar.
class AvatarPolicy : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static AvatarPolicy* create(QQmlEngine*, QJSEngine*) { return new AvatarPolicy; }
    Q_INVOKABLE static bool isLoadable(const QString& address);
};

} // namespace felt
