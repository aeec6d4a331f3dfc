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
    if (m_initialized || m_disposed)
        return;
    m_initialized = true;
    LocListenerAdd(this);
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
    LocListenerRemove(this);
}

void ScreenLogic::setCurrentStateVesk(const QString& s)
{
    if (s == m_state)
        return;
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
    if (!hasHandler(LobbyEventDispatcher::REPLY_REFUSED))
        bindTyped<std::shared_ptr<RefusedReplyResponse>>(LobbyEventDispatcher::REPLY_REFUSED,
            [this](const std::shared_ptr<RefusedReplyResponse>& r) {
                if (r && !m_disposed)
                    replyRefused(*r);
            });
}

void ScreenLogic::replyRefused(const RefusedReplyResponse& r)
{
    if (currentStateVesk() == QLatin1String("loading") && !r.answers.isEmpty() && hasHandler(r.answers))
        NetworkHelper::showRefusedReply();
}

int ScreenLogic::later(double seconds, std::function<void()> fn)
{
    return FrameClock::instance()->delayedCall(seconds, [this, fn = std::move(fn)] {
        if (!m_disposed)
            fn();
    }, this);
}

} // namespace felt
