/*
 * Stores handlers by event name in each listener, and keeps the listeners of a bus in a registry
 * that delivers events to them. Registries enter a shared list of forget callbacks, which a dying
 * listener runs to leave all of them. Delivery works on copies of its lists, so handlers may bind,
 * unbind, register or destroy listeners while an event is under way.
 */
#include "events/EventListener.h"

#include <algorithm>

Q_LOGGING_CATEGORY(lcEvents, "felt.events", QtWarningMsg)

namespace felt {

namespace detail {
namespace {
    struct Forgetter {
        void* owner;
        std::function<void(EventListener*)> forget;
    };
    QList<Forgetter>& forgetters()
    {
        static QList<Forgetter> list;
        return list;
    }
} // namespace

void registerForgetter(void* owner, std::function<void(EventListener*)> forget)
{
    forgetters().append({ owner, std::move(forget) });
}

// A registry must withdraw before it is gone, because its callback holds its address.
void unregisterForgetter(void* owner)
{
    forgetters().removeIf([owner](const Forgetter& f) { return f.owner == owner; });
}
} // namespace detail

EventListener::~EventListener()
{
    *m_alive = false;
    const auto list = detail::forgetters();
    for (const auto& f : list)
        f.forget(this);
}

void EventListener::bind(const QString& event, Handler handler)
{
    // Held by shared_ptr, so a handler that unbinds its own event stays alive until it returns:
    // post still holds a reference.
    m_handlers[event].append(std::make_shared<Handler>(std::move(handler)));
}

void EventListener::bindSimple(const QString& event, std::function<void()> handler)
{
    bind(event, [h = std::move(handler)](const EventPayload&) { h(); });
}

void EventListener::unbind(const QString& event)
{
    m_handlers.remove(event);
}

void EventListener::post(const QString& event, const EventPayload& payload)
{
    const auto it = m_handlers.constFind(event);
    if (it == m_handlers.cend())
        return;
    // A handler may bind or unbind while it runs; keep the list as it stood.
    const auto handlers = *it;
    // A local copy of the flag, because a handler may destroy this listener and m_alive with it.
    const auto alive = m_alive;
    for (const auto& h : handlers) {
        if (!*alive)
            return;
        (*h)(payload);
    }
}

BroadcastRegistry::BroadcastRegistry()
{
    detail::registerForgetter(this, [this](EventListener* l) { remove(l); });
}

BroadcastRegistry::~BroadcastRegistry()
{
    detail::unregisterForgetter(this);
}

void BroadcastRegistry::add(EventListener* listener)
{
    if (!listener || contains(listener))
        return;
    // Registering again after a removal makes a new entry at the end; the old one stays marked, so
    // a delivery already running does not call the listener again.
    m_entries.append(std::make_shared<Entry>(Entry { listener }));
}

void BroadcastRegistry::remove(EventListener* listener)
{
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i]->listener == listener) {
            m_entries[i]->removed = true;
            m_entries.removeAt(i);
            return;
        }
    }
}

bool BroadcastRegistry::contains(const EventListener* listener) const
{
    return std::any_of(m_entries.cbegin(), m_entries.cend(),
        [listener](const auto& e) { return e->listener == listener; });
}

int BroadcastRegistry::size() const
{
    return int(m_entries.size());
}

void BroadcastRegistry::deliver(const QString& event, const EventPayload& payload)
{
    // The copy shares its entries with m_entries, so a removal made meanwhile is seen through the
    // flag. With A, B and C registered, if A removes B and adds D, then C is called next, B is
    // skipped and D waits for the next event.
    const auto snapshot = m_entries;
    for (const auto& e : snapshot) {
        if (!e->removed)
            e->listener->post(event, payload);
    }
}

} // namespace felt
