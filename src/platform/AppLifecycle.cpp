/*
 * Funnels platform reports and the simulate hooks into setActive, which drops repeats; on a
 * desktop system the platform reports stop before it.
 */
#include "platform/AppLifecycle.h"

namespace felt {

AppLifecycle* AppLifecycle::instance()
{
    static AppLifecycle* self = new AppLifecycle;
    return self;
}

void AppLifecycle::platformStateChanged(bool active)
{
    if (m_desktop)
        return;
    setActive(active);
}

void AppLifecycle::setActive(bool active)
{
    if (m_active == active)
        return;
    // Stored before the signals, so slots calling isActive() see the new state.
    m_active = active;
    emit activeChanged(active);
    if (active)
        emit activated();
    else
        emit deactivated();
}

} // namespace felt
