#pragma once

#include <QMutex>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace felt::test {

// Records the QML binding loops reported while it lives. A loop is a layout that
// feeds itself: each change re-evaluates it over and over, and the warning is the
// only trace it leaves. Messages still reach the previous handler.
class BindingLoopWatch {
public:
    BindingLoopWatch()
    {
        QMutexLocker lock(&mutex());
        seen().clear();
        previous() = qInstallMessageHandler(&BindingLoopWatch::handle);
    }
    ~BindingLoopWatch() { qInstallMessageHandler(previous()); }
    BindingLoopWatch(const BindingLoopWatch&) = delete;
    BindingLoopWatch& operator=(const BindingLoopWatch&) = delete;

    // Each distinct loop once, as Qt words it (file, line and property).
    QStringList loops() const
    {
        QMutexLocker lock(&mutex());
        return seen();
    }

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (message.contains(QLatin1String("Binding loop detected"))) {
            QMutexLocker lock(&mutex());
            if (!seen().contains(message))
                seen().append(message);
        }
        if (QtMessageHandler p = previous())
            p(type, context, message);
    }
    static QMutex& mutex()
    {
        static QMutex m;
        return m;
    }
    static QStringList& seen()
    {
        static QStringList s;
        return s;
    }
    static QtMessageHandler& previous()
    {
        static QtMessageHandler p = nullptr;
        return p;
    }
};

} // namespace felt::test
