/*
 * Passes script callbacks on to the shared FrameClock and returns its ids, which cancel() takes
 * back. Whether a value is callable is checked when the call falls due, so anything else does
 * nothing then. Without a context, the Scheduler itself is the context.
 */
#include "view/helpers/Scheduler.h"

#include "platform/FrameClock.h"

namespace felt {

int Scheduler::delayedCall(double seconds, const QJSValue& fn, QObject* context)
{
    return FrameClock::instance()->delayedCall(
        seconds, [fn]() mutable { if (fn.isCallable()) fn.call(); }, context ? context : this);
}

int Scheduler::repeatingCall(double seconds, const QJSValue& fn, QObject* context)
{
    return FrameClock::instance()->repeatingCall(
        seconds, [fn]() mutable { if (fn.isCallable()) fn.call(); }, context ? context : this);
}

int Scheduler::addFrameHandler(const QJSValue& fn, QObject* context)
{
    return FrameClock::instance()->addFrameHandler(
        [fn](double seconds) mutable { if (fn.isCallable()) fn.call({QJSValue(seconds)}); }, context ? context : this);
}

void Scheduler::cancel(int id)
{
    FrameClock::instance()->cancel(id);
}

} // namespace felt
