#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace felt {

// Ignores a repeated Enter or Done key: a press within `windowMs` of the last
// accepted one is dropped (and does not move the window). Measured on a
// monotonic clock, so a press a minute later is never lost.
class EnterFilter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int windowMs READ windowMs WRITE setWindowMs NOTIFY windowMsChanged)
public:
    // Text fields ignore a repeat within two seconds, amount fields within one.
    static constexpr int TEXT_WINDOW_MS = 2000;
    static constexpr int MONEY_WINDOW_MS = 1000;

    using Clock = std::function<qint64()>;
    explicit EnterFilter(QObject* parent = nullptr);

    int windowMs() const { return m_windowMs; }
    void setWindowMs(int ms);

    // True when the key passes (and is remembered).
    Q_INVOKABLE bool accept();

    // Milliseconds of a monotonic clock; tests install their own.
    static void setClock(Clock clock);
    static qint64 now();

signals:
    void windowMsChanged();

private:
    int m_windowMs = TEXT_WINDOW_MS;
    bool m_hasLast = false;
    qint64 m_last = 0;
};

} // namespace felt
