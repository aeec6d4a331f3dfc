#pragma once

#include <QDebug>
#include <QHash>
#include <QList>
#include <QLoggingCategory>
#include <QString>

#include <any>
#include <functional>
#include <memory>

Q_DECLARE_LOGGING_CATEGORY(lcEvents)

namespace felt {

// The payload of an event: none, a record (std::shared_ptr<Record>), a basic value
// (qint32, double, bool, QString), a callback, or a small bundle struct.
using EventPayload = std::any;

// A receiver of bus events. Handlers are bound by event name; posting an event runs
// the handlers bound to that name, in binding order. A listener receives nothing
// until it is registered on a bus, and leaves every bus when it is destroyed, so no
// delivery can reach a destroyed listener.
class EventListener {
public:
    using Handler = std::function<void(const EventPayload&)>;

    EventListener() = default;
    virtual ~EventListener();
    EventListener(const EventListener&) = delete;
    EventListener& operator=(const EventListener&) = delete;

    void bind(const QString& event, Handler handler);
    // A handler without payload.
    void bindSimple(const QString& event, std::function<void()> handler);
    // A handler that takes the payload as T; a payload of another type is dropped
    // (logged at debug level) rather than thrown out of the delivery.
    template <class T, class F>
    void bindTyped(const QString& event, F&& handler)
    {
        bind(event, [event, h = std::function<void(const T&)>(std::forward<F>(handler))](const EventPayload& p) {
            if (const T* v = std::any_cast<T>(&p))
                h(*v);
            else
                qCDebug(lcEvents) << "payload of unexpected type for" << event;
        });
    }
    void unbind(const QString& event);
    bool hasHandler(const QString& event) const { return m_handlers.contains(event); }

    // Runs every handler bound to the event, in binding order.
    void post(const QString& event, const EventPayload& payload);

private:
    QHash<QString, QList<std::shared_ptr<Handler>>> m_handlers;
    // Cleared when the listener dies, so a handler that destroys its own listener
    // stops the handlers after it.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

// The registry of a broadcast bus: listeners in order of first registration, each
// held once. Delivery follows the bus rules: entries as they stand when it begins,
// skipping any removed since, each called at most once.
class BroadcastRegistry {
public:
    BroadcastRegistry();
    ~BroadcastRegistry();

    void add(EventListener* listener);
    void remove(EventListener* listener);
    bool contains(const EventListener* listener) const;
    int size() const;
    void deliver(const QString& event, const EventPayload& payload);

private:
    struct Entry {
        EventListener* listener;
        bool removed = false;
    };
    QList<std::shared_ptr<Entry>> m_entries;
    friend class EventListener;
    void forget(EventListener* listener) { remove(listener); }
};

namespace detail {
// Every registry that can hold a listener, so a dying listener can leave all of them.
void registerForgetter(void* owner, std::function<void(EventListener*)> forget);
void unregisterForgetter(void* owner);
} // namespace detail

} // namespace felt
