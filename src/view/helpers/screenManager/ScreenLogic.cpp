/*
 * Carries a screen from its one-time initialization to disposal, along with the state string its
 * look follows. Refusals arrive through a listener of their own, while other bus events need a
 * call to listenOnBuses(). A refusal ends the wait only if the screen is loading and has a handler
 * for what was refused. The refusal handler and delayed calls test the disposed flag, so they do
 * nothing once it is set.
 */
#include "view/helpers/screenManager/ScreenLogic.h"

#include "events/ConnectionEventDispatcher.h"
#include "events/LobbyEventDispatcher.h"
#include "events/responses/RefusedReplyResponse.h"
#include "platform/FrameClock.h"
#include "view/helpers/network/NetworkHelper.h"
#include "view/helpers/screenManager/ScreenManager.h"

namespace felt {

ScreenLogic::ScreenLogic(QObject* parent)
    : QObject(parent)
{
}

ScreenLogic::~ScreenLogic()
{
    LocListenerRemove(this);
}

void ScreenLogic::initializeOnce()
{
    // A disposed screen can't be started again, and a repeated call binds nothing twice.
    if (m_initialized || m_disposed)
        return;
    m_initialized = true;
    LocListenerAdd(this);
    // Refusals are heard however the screen itself listens (on the bus, for
    // its game or room only, or not at all).
    m_refusals = std::make_unique<EventListener>();
    m_refusals->bindTyped<std::shared_ptr<RefusedReplyResponse>>(LobbyEventDispatcher::REPLY_REFUSED,
        [this](const std::shared_ptr<RefusedReplyResponse>& r) {
            if (r && !m_disposed)
                replyRefused(*r);
        });
    LobbyEventDispatcher::addListener(m_refusals.get());
    initialize();
}

void ScreenLogic::creationComplete()
{
    if (ScreenManager* sm = ScreenManager::instance())
        sm->removeScreenLoadingAnimation(tag());
}

void ScreenLogic::dispose()
{
    if (m_disposed)
        return;
    m_disposed = true;
    ConnectionEventDispatcher::removeListener(this);
    LobbyEventDispatcher::removeListener(this);
    m_refusals.reset();
    LocListenerRemove(this);
}

void ScreenLogic::setCurrentStateVesk(const QString& s)
{
    if (s == m_state)
        return;
    // The return above keeps "loading" itself from being recorded: after state1, loading, loading,
    // the look to go back to is still state1.
    if (s == QLatin1String("loading"))
        m_lookBeforeWait = m_state;
    m_state = s;
    emit currentStateVeskChanged();
}

void ScreenLogic::languageChanged()
{
    ++m_textRevision;
    emit textsChanged();
}

QQuickItem* ScreenLogic::view() const { return qobject_cast<QQuickItem*>(parent()); }

void ScreenLogic::listenOnBuses()
{
    ConnectionEventDispatcher::addListener(this);
    LobbyEventDispatcher::addListener(this);
}

void ScreenLogic::replyRefused(const RefusedReplyResponse& r)
{
    if (currentStateVesk() != QLatin1String("loading") || r.answers.isEmpty() || !hasHandler(r.answers))
        return;
    // Leaving the loading state first means a further refusal stops at the check above.
    endWait();
    NetworkHelper::showRefusedReply();
}

void ScreenLogic::endWait() { setCurrentStateVesk(m_lookBeforeWait); }

int ScreenLogic::later(double seconds, std::function<void()> fn)
{
    // The flag is tested when the delay ends, not when it is set, so a dispose() in between
    // cancels the effect of fn.
    return FrameClock::instance()->delayedCall(seconds, [this, fn = std::move(fn)] {
        if (!m_disposed)
            fn();
    }, this);
}

} // namespace felt
