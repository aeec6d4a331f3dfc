/*
 * Turns geometry, visibility and parent changes along an item's chain of parents into one moved()
 * signal. Both setters end in rewire(), which drops the old connections and makes new ones only
 * while an item is set and the watch is active. The connections cover the item and each parent up
 * to the root.
 */
#include "view/helpers/textInput/SceneMoveWatch.h"

namespace felt {

SceneMoveWatch::SceneMoveWatch(QObject* parent)
    : QObject(parent)
{
}

SceneMoveWatch::~SceneMoveWatch() { unwire(); }

void SceneMoveWatch::setItem(QQuickItem* item)
{
    if (m_item == item)
        return;
    m_item = item;
    rewire();
    emit itemChanged();
}

void SceneMoveWatch::setActive(bool active)
{
    if (m_active == active)
        return;
    m_active = active;
    rewire();
    emit activeChanged();
}

void SceneMoveWatch::unwire()
{
    for (const QMetaObject::Connection& c : std::as_const(m_connections))
        disconnect(c);
    m_connections.clear();
}

void SceneMoveWatch::rewire()
{
    // Old connections go first, so a signal is never connected twice and one change does not send
    // moved() twice.
    unwire();
    if (!m_active || !m_item)
        return;
    const auto heard = [this] { emit moved(); };
    m_connections << connect(m_item, &QQuickItem::widthChanged, this, heard)
                  << connect(m_item, &QQuickItem::heightChanged, this, heard);
    for (QQuickItem* p = m_item; p; p = p->parentItem()) {
        m_connections << connect(p, &QQuickItem::xChanged, this, heard)
                      << connect(p, &QQuickItem::yChanged, this, heard)
                      << connect(p, &QQuickItem::visibleChanged, this, heard);
        // A new parent is a new road to the scene: listen along it instead.
        m_connections << connect(p, &QQuickItem::parentChanged, this, [this] {
            rewire();
            emit moved();
        });
    }
}

} // namespace felt
