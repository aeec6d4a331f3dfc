#pragma once

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace felt {

// Row helpers for the lobby views.
class LobbyRules : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static LobbyRules* create(QQmlEngine*, QJSEngine*) { return new LobbyRules; }
    // The picture addresses of a row's icon ids: each legend entry once, in order of
    // first mention; unknown ids and addresses that may not be loaded are left out.
    Q_INVOKABLE static QStringList iconURLs(const QVariantList& iconKeys);
};

} // namespace felt
