/*
 * Forwards the calls of the connection bus to one BroadcastRegistry, which holds the listeners and
 * delivers to them.
 */
#include "events/ConnectionEventDispatcher.h"

namespace felt {

namespace {
BroadcastRegistry& registry()
{
    // Built on first use, so a listener added during the static initialisation of another source
    // finds it ready.
    static BroadcastRegistry r;
    return r;
}
} // namespace

void ConnectionEventDispatcher::addListener(EventListener* listener)
{
    registry().add(listener);
}

void ConnectionEventDispatcher::removeListener(EventListener* listener)
{
    registry().remove(listener);
}

bool ConnectionEventDispatcher::hasListener(const EventListener* listener)
{
    return registry().contains(listener);
}

int ConnectionEventDispatcher::listenerCount()
{
    return registry().size();
}

void ConnectionEventDispatcher::dispatchEvent(const QString& event, const EventPayload& payload)
{
    registry().deliver(event, payload);
}

} // namespace felt
