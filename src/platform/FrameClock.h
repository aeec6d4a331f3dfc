#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <map>

namespace felt {

// The display's frame clock: per-frame handlers, delayed calls and repeating
// calls. It stops while the application is in the background (sockets and
// plain timers go on) and resumes where it was. A delayed call never runs in
// the frame that scheduled it. In manual mode nothing advances until a test
// calls advance(), so timed behaviour is exact and fast. Without frame handlers
// it wakes only when a call is due, so an idle client does not tick.
class FrameClock : public QObject {
    Q_OBJECT
public:
    using Call = std::function<void()>;
    using FrameHandler = std::function<void(double seconds)>;

    static FrameClock* instance();

    // Calls bound to a context object are dropped once it is destroyed.
    int delayedCall(double seconds, Call fn, QObject* context = nullptr);
    int repeatingCall(double seconds, Call fn, QObject* context = nullptr);
    int addFrameHandler(FrameHandler fn, QObject* context = nullptr);
    void cancel(int id);
    bool isScheduled(int id) const { return m_entries.count(id) != 0; }

    // Seconds of clock time passed while running (not while paused).
    double time() const { return double(m_timeUs) / 1e6; }
    qint64 frameCount() const { return m_frame; }

    bool isPaused() const { return m_paused; }
    void pause();
    void resume();

    // Manual mode for tests: the real-time ticker stops and each advance()
    // produces one frame of the given length (ignored while paused).
    void setManual(bool manual);
    bool isManual() const { return m_manual; }
    void advance(double seconds);
    void advanceFrames(int frames, double secondsPerFrame);
    // Drops every call and handler (tests start from a clean clock).
    void reset();

signals:
    void frame(double seconds);

private:
    static constexpr int FRAME_MS = 16;

    FrameClock();
    // The clock's time now, the time since the last tick included.
    qint64 nowUs() const;
    void tick(qint64 dtUs);
    void updateTicker();

    enum class Kind { Delayed, Repeating, Frame };
    struct Entry {
        Kind kind = Kind::Delayed;
        qint64 dueUs = 0;
        qint64 intervalUs = 0;
        qint64 createdFrame = 0;
        bool hasContext = false;
        QPointer<QObject> context;
        Call call;
        FrameHandler handler;
    };

    int add(Entry entry);

    std::map<int, Entry> m_entries;
    int m_nextId = 1;
    qint64 m_timeUs = 0;
    qint64 m_frame = 0;
    bool m_paused = false;
    bool m_manual = false;
    QTimer m_ticker;
    QElapsedTimer m_wall;
};

} // namespace felt
