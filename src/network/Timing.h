#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

#include <memory>

namespace felt {

// A timer the network layer starts and stops; tests swap in a manual source so
// time-outs and the ping cadence run exactly and without waiting.
class Timer : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual void start(int intervalMs) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
    virtual void setSingleShot(bool singleShot) = 0;

signals:
    void timeout();
};

// Where timers and the wall clock come from.
class TimingSource {
public:
    virtual ~TimingSource() = default;
    virtual Timer* createTimer(QObject* parent) = 0;
    // Milliseconds since 1 January 1970.
    virtual qint64 nowMs() const = 0;
};

class Timing {
public:
    static Timer* createTimer(QObject* parent);
    static qint64 nowMs();
    // Not owned; nullptr returns to the system clock and QTimer.
    static void setSource(TimingSource* source);
};

// A source whose clock moves only when told: advance() fires every due timer in
// deadline order, moving the clock to each deadline first.
class ManualTiming : public TimingSource {
public:
    explicit ManualTiming(qint64 startMs = 1'700'000'000'000);
    ~ManualTiming() override;

    Timer* createTimer(QObject* parent) override;
    qint64 nowMs() const override { return m_now; }
    void advance(qint64 ms);
    int activeTimers() const;

private:
    class ManualTimer;
    qint64 m_now;
    QList<QPointer<ManualTimer>> m_timers;
    quint64 m_sequence = 0;
};

} // namespace felt
