#pragma once

#include "events/EventListener.h"

#include <QObject>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace felt {

struct RefusedReplyResponse;

// The behaviour of a pop-up, held by its view as `logic`: a look string that the view
// binds its groups to, and a close that removes and disposes the view.
class PopupLogic : public QObject, public EventListener {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a base")
    Q_PROPERTY(QString currentStateVesk READ currentStateVesk WRITE setCurrentStateVesk NOTIFY currentStateVeskChanged)
public:
    explicit PopupLogic(QObject* parent = nullptr);
    ~PopupLogic() override;

    QString currentStateVesk() const { return m_state; }
    void setCurrentStateVesk(const QString& s)
    {
        if (s == m_state)
            return;
        m_state = s;
        emit currentStateVeskChanged();
    }
    QQuickItem* view() const { return qobject_cast<QQuickItem*>(parent()); }
    // Sent once the pop-up is on the display.
    virtual void creationComplete() {}
    // The close X: the player closes the pop-up.
    Q_INVOKABLE virtual void close();

signals:
    void currentStateVeskChanged();

protected:
    // Removes the view from the pop-up layer and disposes it.
    void removeView();
    // A message the decoder dropped. A pop-up still waiting that bound the event
    // the message would have raised waits no longer: the error alert, and the
    // pop-up closes, as it would have nothing to show.
    virtual void replyRefused(const RefusedReplyResponse& r);
    // Whether the pop-up shows its loading look, waiting for a reply.
    virtual bool isWaiting() const { return m_state == QLatin1String("loading"); }

private:
    QString m_state;
    // Hears the refusals on the application bus, however the pop-up itself listens.
    std::unique_ptr<EventListener> m_refusals;
};

} // namespace felt
