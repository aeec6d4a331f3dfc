#pragma once

#include <QJSValue>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace felt {

// The frame clock's delayed and repeating calls for QML.
class Scheduler : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static Scheduler* create(QQmlEngine*, QJSEngine*) { return new Scheduler; }
    Q_INVOKABLE int delayedCall(double seconds, const QJSValue& fn, QObject* context = nullptr);
    Q_INVOKABLE int repeatingCall(double seconds, const QJSValue& fn, QObject* context = nullptr);
    // fn(seconds) once per frame while the clock runs, until cancelled.
    Q_INVOKABLE int addFrameHandler(const QJSValue& fn, QObject* context = nullptr);
    Q_INVOKABLE void cancel(int id);
};

} // namespace felt
