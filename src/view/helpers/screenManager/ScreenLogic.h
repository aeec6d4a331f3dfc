#pragma once

#include "events/EventListener.h"
#include "Loc.h"

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace felt {

struct RefusedReplyResponse;

// The behaviour of a screen, held by its view as the property `logic`. The
// screen manager calls initialize() when the screen first enters the display,
// creationComplete() at the next turn of the event loop, and dispose() before
// it destroys the view. Bus registrations and timers bound to this object end
// with dispose().
class ScreenLogic : public QObject, public EventListener, public LocListener {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a base")
    Q_PROPERTY(QString currentStateVesk READ currentStateVesk WRITE setCurrentStateVesk NOTIFY currentStateVeskChanged)
    Q_PROPERTY(int textRevision READ textRevision NOTIFY textsChanged)
public:
    explicit ScreenLogic(QObject* parent = nullptr);
    ~ScreenLogic() override;

    virtual QString tag() const = 0;
    virtual QString groupName() const = 0;

    void initializeOnce();
    virtual void creationComplete();
    virtual void dispose();
    bool isDisposed() const { return m_disposed; }

    QString currentStateVesk() const { return m_state; }
    void setCurrentStateVesk(const QString& s);
    int textRevision() const { return m_textRevision; }
    void languageChanged() override;

    QQuickItem* view() const;

signals:
    void currentStateVeskChanged();
    void textsChanged();

protected:
    virtual void initialize() {}
    // Registers this screen on both buses (the handlers it bound stay with it).
    void listenOnBuses();
    // A message the decoder dropped. A screen still loading that bound the event
    // the message would have raised waits no longer: it ends its wait and tells
    // the player.
    virtual void replyRefused(const RefusedReplyResponse& r);
    // Leaves the loading look for the look shown before it (the content a
    // refresh started from, or the bare screen with its header's way out).
    virtual void endWait();
    // Delayed calls on the frame clock that end with this screen.
    int later(double seconds, std::function<void()> fn);

private:
    bool m_initialized = false;
    bool m_disposed = false;
    QString m_state;
    QString m_lookBeforeWait;
    int m_textRevision = 0;
    // Hears the refusals on the application bus from initialize() to dispose().
    std::unique_ptr<EventListener> m_refusals;
};

} // namespace felt
