#pragma once

#include <QObject>
#include <QDateTime>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace felt {

// The session core's formatters as the labels use them.
class Formats : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static Formats* create(QQmlEngine*, QJSEngine*) { return new Formats; }

    // 0 gives "0", a whole amount no decimals, any other exactly two.
    Q_INVOKABLE static QString chips(double amount, bool thousands = true);
    // Days, hours, minutes and seconds with their unit texts; empty under a second.
    Q_INVOKABLE static QString duration(double ms);
    // "Wed Mar 5 2025": English weekday and month, no leading zero.
    Q_INVOKABLE static QString dateText(const QDateTime& date);
};

} // namespace felt
