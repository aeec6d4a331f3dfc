#pragma once

#include "platform/FrameClock.h"

#include <functional>

namespace felt {

// A one-second repeating tick on the frame clock, stopped and restarted by its
// owner; bound to the owner so no tick outlives it.
class NoticeTimer {
public:
    NoticeTimer(QObject* owner, std::function<void()> tick)
        : m_owner(owner)
        , m_tick(std::move(tick))
    {
    }
    ~NoticeTimer() { stop(); }
    NoticeTimer(const NoticeTimer&) = delete;
    NoticeTimer& operator=(const NoticeTimer&) = delete;

    void start()
    {
        stop();
        m_id = FrameClock::instance()->repeatingCall(1.0, m_tick, m_owner);
    }
    void stop()
    {
        if (m_id)
            FrameClock::instance()->cancel(m_id);
        m_id = 0;
    }
    bool isRunning() const { return m_id && FrameClock::instance()->isScheduled(m_id); }

private:
    QObject* m_owner;
    std::function<void()> m_tick;
    int m_id = 0;
};

} // namespace felt
