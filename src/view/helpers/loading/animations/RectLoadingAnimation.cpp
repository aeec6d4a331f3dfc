/*
 * Moves the loading bar's block by elapsed time and holds a repeating call on the frame clock only
 * while there is motion to show. Changes of width or running state go through updateHandler, which
 * takes or drops that call.
 */
#include "view/helpers/loading/animations/RectLoadingAnimation.h"

#include "platform/FrameClock.h"

namespace felt {

RectLoadingAnimation::RectLoadingAnimation(QObject* parent)
    : QObject(parent)
{
}

RectLoadingAnimation::~RectLoadingAnimation()
{
    if (m_handler)
        FrameClock::instance()->cancel(m_handler);
}

void RectLoadingAnimation::updateHandler()
{
    const bool moves = m_running && m_barWidth > 0;
    if (moves && !m_handler) {
        auto* clock = FrameClock::instance();
        m_handler = clock->repeatingCall(
            STEP_SECONDS,
            [this, clock] {
                const double now = clock->time();
                // The real time since the last step is used, so a late step moves the block
                // further and its speed holds.
                onFrame(now - m_lastStep);
                m_lastStep = now;
            },
            this);
        // Read once the call is held: a clock that slept has counted its sleep by then.
        m_lastStep = clock->time();
    } else if (!moves && m_handler) {
        FrameClock::instance()->cancel(m_handler);
        m_handler = 0;
    }
}

void RectLoadingAnimation::setBarWidth(double w)
{
    if (w == m_barWidth)
        return;
    m_barWidth = w;
    updateHandler();
    restart();
}

void RectLoadingAnimation::setRunning(bool r)
{
    if (r == m_running)
        return;
    m_running = r;
    updateHandler();
    if (r)
        restart();
    emit changed();
}

void RectLoadingAnimation::restart()
{
    m_blockWidth = m_barWidth * 0.6;
    m_x = -m_blockWidth;
    emit changed();
    emit moved();
}

void RectLoadingAnimation::onFrame(double seconds)
{
    if (!m_running || m_barWidth <= 0)
        return;
    m_x += seconds * m_speed;
    // A 500 wide bar has a 300 wide block that travels from -300 to 500, which takes 4 seconds at
    // 200 and 2 at 400.
    if (m_x > m_barWidth) {
        m_x = -m_blockWidth;
        m_speed = m_speed == SPEED ? SPEED_FAST : SPEED;
        emit changed();
    }
    emit moved();
}

} // namespace felt
