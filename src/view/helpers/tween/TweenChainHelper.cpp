/*
 * Keeps timed steps in a shared queue and plays them in order. playNextOf() takes the front step,
 * runs its action and has the frame clock call it again after that step's wait, until the queue is
 * empty. Adding a step starts nothing; play() does.
 */
#include "view/helpers/tween/TweenChainHelper.h"

#include "platform/FrameClock.h"

#include <QMetaObject>

namespace felt {

void TweenChainTween::play()
{
    if (tween)
        QMetaObject::invokeMethod(tween, "start");
}

TweenChainHelper::TweenChainHelper()
    : m_state(std::make_shared<State>())
{
}

TweenChainHelper& TweenChainHelper::addFunction(std::function<void()> fn, double waitSecs)
{
    m_state->list.push_back({std::make_unique<TweenChainFunction>(std::move(fn)), waitSecs});
    return *this;
}

TweenChainHelper& TweenChainHelper::addTween(QObject* tween, double waitSecs)
{
    m_state->list.push_back({std::make_unique<TweenChainTween>(tween), waitSecs});
    return *this;
}

TweenChainHelper& TweenChainHelper::addPause(double waitSecs)
{
    m_state->list.push_back({std::make_unique<TweenChainPause>(), waitSecs});
    return *this;
}

void TweenChainHelper::play()
{
    playNext();
}

void TweenChainHelper::playNext()
{
    playNextOf(m_state);
}

std::size_t TweenChainHelper::pending() const
{
    return m_state->list.size();
}

// With waits of 0.5 and 1 s on the first two steps, the second starts about 0.5 s after the first
// and the third about 1.5 s after it.
void TweenChainHelper::playNextOf(const std::shared_ptr<State>& state)
{
    if (state->list.empty())
        return;
    // The step leaves the queue before its action runs, so an action that calls playNext() moves
    // on instead of repeating itself.
    TweenChain step = std::move(state->list.front());
    state->list.pop_front();
    if (step.tweenChainPlayable)
        step.tweenChainPlayable->play();
    // The scheduled call holds the chain, so it runs to its end.
    FrameClock::instance()->delayedCall(step.executeNextSecs, [state] { playNextOf(state); });
}

void TweenChainHelperObject::addFunction(const QJSValue& fn, double waitSecs)
{
    QPointer<QObject> self(this);
    m_chain.addFunction(
        [fn]() mutable {
            if (fn.isCallable())
                fn.call();
        },
        waitSecs);
}

} // namespace felt
