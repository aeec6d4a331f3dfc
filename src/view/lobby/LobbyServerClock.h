#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace felt {

// The server's clock as the lobby shows it: the server time at receipt plus the
// monotonic time since, so it stays right across a stay in the background (the
// frame clock stops there). The text is refreshed once a second.
class LobbyServerClock : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
    Q_PROPERTY(bool isSet READ isSet NOTIFY textChanged)
public:
    using Monotonic = std::function<qint64()>; // ms, never going back
    explicit LobbyServerClock(QObject* parent = nullptr);
    ~LobbyServerClock() override;

    Q_INVOKABLE void setup(double serverTimeMs);
    // The server time now, in ms since 1970.
    double now() const;
    QString text() const { return m_text; }
    bool isSet() const { return m_set; }
    void refresh();

    static void setMonotonic(Monotonic m);

signals:
    void textChanged();

private:
    double m_serverTimeAtReceipt = 0;
    qint64 m_receivedAt = 0;
    bool m_set = false;
    int m_tick = -1;
    QString m_text;
};

} // namespace felt
