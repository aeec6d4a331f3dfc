/*
 * Drives the alpha and visibility of a cover from per-frame callbacks. fadeOut() registers a frame
 * handler, frame() moves the alpha towards 0 and hides the cover at the end, and stopFade() must
 * drop the old handler before another starts.
 */
#include "view/table/ConnectingOverlay.h"

#include "platform/FrameClock.h"

#include <algorithm>

namespace felt {

ConnectingOverlay::ConnectingOverlay(QObject* parent)
    : QObject(parent)
{
}

ConnectingOverlay::~ConnectingOverlay() { stopFade(); }

void ConnectingOverlay::stopFade()
{
    if (m_frameHandler)
        FrameClock::instance()->cancel(m_frameHandler);
    m_frameHandler = 0;
}

void ConnectingOverlay::show()
{
    stopFade();
    setAlphaAndVisible(1, true);
}

void ConnectingOverlay::setAlphaAndVisible(double alpha, bool visible)
{
    if (alpha == m_alpha && visible == m_visible)
        return;
    m_alpha = alpha;
    m_visible = visible;
    emit changed();
}

void ConnectingOverlay::fadeOut(double seconds)
{
    stopFade();
    m_seconds = seconds > 0 ? seconds : 0;
    m_elapsed = 0;
    // Starts from the current alpha, so a fade that replaces a running one does not jump.
    m_from = m_alpha;
    m_frameHandler = FrameClock::instance()->addFrameHandler([this](double dt) { frame(dt); }, this);
    emit changed();
}

void ConnectingOverlay::frame(double seconds)
{
    m_elapsed += seconds;
    const double t = m_seconds > 0 ? std::min(1.0, m_elapsed / m_seconds) : 1.0;
    // Halfway, t = 0.5 gives 0.75, so a fade from 1 is already at 0.25. A zero duration gives t =
    // 1 on the first frame.
    const double eased = t * (2 - t); // quadratic ease-out
    const double before = m_alpha;
    const bool wasVisible = m_visible;
    m_alpha = m_from * (1 - eased);
    if (t >= 1) {
        stopFade();
        m_alpha = 0;
        m_visible = false;
    }
    // Every full redraw of a synchronised table fades again; a hidden overlay stays quiet.
    if (m_alpha != before || m_visible != wasVisible || t >= 1)
        emit changed();
}

} // namespace felt
