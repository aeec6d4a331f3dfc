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
    // The third argument is not read: a binding passes the language's revision
    // so that it is written again in a new language's signs.
    Q_INVOKABLE static QString chips(double amount, bool thousands = true, int revision = 0);
    // An amount as a field takes it back: plain decimals, no groups ("12.50").
    Q_INVOKABLE static QString typed(double amount);
    // Days, hours, minutes and seconds with their unit texts; empty under a second.
    Q_INVOKABLE static QString duration(double ms);
    // The day in the shown language: "Wed Mar 5 2025" in English.
    Q_INVOKABLE static QString dateText(const QDateTime& date);
};

} // namespace felt
