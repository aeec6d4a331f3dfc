/*
 * Keeps one process-wide active flag and emits activeChanged only when a call really changes it.
 */
#include "platform/ApplicationState.h"

namespace felt {

ApplicationState& ApplicationState::instance()
{
    static ApplicationState state;
    return state;
}

void ApplicationState::setActive(bool active)
{
    if (m_active == active)
        return;
    m_active = active;
    emit activeChanged(active);
}

} // namespace felt
