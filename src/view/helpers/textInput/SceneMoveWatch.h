#pragma once

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace felt {

// Tells when an item may have moved on the scene: it or an item above it moved,
// changed parent or was shown or hidden, or the item was resized. A scrolled
// list or form moves its content item, so whatever sits inside it is heard.
// Listens only while active.
class SceneMoveWatch : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* item READ item WRITE setItem NOTIFY itemChanged)
    Q_PROPERTY(bool active READ isActive WRITE setActive NOTIFY activeChanged)
public:
    explicit SceneMoveWatch(QObject* parent = nullptr);
    ~SceneMoveWatch() override;

    QQuickItem* item() const { return m_item; }
    void setItem(QQuickItem* item);
    bool isActive() const { return m_active; }
    void setActive(bool active);

signals:
    void moved();
    void itemChanged();
    void activeChanged();

private:
    void rewire();
    void unwire();

    QPointer<QQuickItem> m_item;
    bool m_active = false;
    QList<QMetaObject::Connection> m_connections;
};

} // namespace felt
