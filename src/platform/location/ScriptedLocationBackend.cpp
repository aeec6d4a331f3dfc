/*
 * Plays a location service from preset answers: requests and starts are counted, and changes and
 * fixes go out as signals, at once or through the frame clock.
 */
#include "platform/location/ScriptedLocationBackend.h"

#include "platform/FrameClock.h"

namespace felt {

ScriptedLocationBackend::ScriptedLocationBackend(QObject* parent)
    : LocationBackend(parent)
{
}

void ScriptedLocationBackend::requestWhenInUse()
{
    ++m_requests;
    // Without a preset answer only the count changes.
    if (m_answer)
        changeAuthorisation(*m_answer);
}

bool ScriptedLocationBackend::startUpdates(double, int)
{
    ++m_starts;
    // A refused start also ends monitoring that was already running.
    m_monitoring = m_startResult;
    return m_startResult;
}

void ScriptedLocationBackend::changeAuthorisation(Authorisation a)
{
    // Status and monitoring are settled before the signal, so a receiver sees the new values.
    m_status = a;
    if (!isGranted(a))
        m_monitoring = false;
    emit authorisationChanged(a);
}

void ScriptedLocationBackend::sendFix(double latitude, double longitude)
{
    if (m_monitoring)
        emit positionUpdated(latitude, longitude);
}

void ScriptedLocationBackend::authorisationAt(double seconds, Authorisation a)
{
    FrameClock::instance()->delayedCall(seconds, [this, a] { changeAuthorisation(a); }, this);
}

void ScriptedLocationBackend::fixAt(double seconds, double latitude, double longitude)
{
    // Monitoring is checked when the fix falls due, not when it is scheduled.
    FrameClock::instance()->delayedCall(seconds, [this, latitude, longitude] { sendFix(latitude, longitude); }, this);
}

} // namespace felt
