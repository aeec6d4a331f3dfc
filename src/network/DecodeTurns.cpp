#include "network/DecodeTurns.h"

#include "network/Nio.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QList>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace felt {

namespace {

struct Turn {
    QElapsedTimer clock; // since the turn's first decoding
    bool open = false; // and its end posted
    qint64 restMs = 0; // the pause the turn's overrun earned
    QList<QPointer<Nio>> waiting;
    // The waiting go on from a timer, so timers due meanwhile come first (a
    // zero-time timer, not a posted call, which could run in the same turn).
    // While it runs nothing is decoded.
    QPointer<QTimer> resume; // made again for a later application
    bool holding = false; // for input, until the timer runs
    std::function<bool()> framePending;
};

void resumeWaiting();

Turn& turn()
{
    static Turn t;
    if (!t.resume && QCoreApplication::instance()) {
        t.resume = new QTimer(QCoreApplication::instance());
        t.resume->setSingleShot(true);
        QObject::connect(t.resume, &QTimer::timeout, t.resume, &resumeWaiting);
    }
    return t;
}

void resumeWaiting()
{
    Turn& t = turn();
    t.holding = false;
    t.waiting.removeIf([](const QPointer<Nio>& n) { return n.isNull(); });
    // Whoever waited longest goes first; one that spends the turn waits again at the back.
    while (!t.waiting.isEmpty() && DecodeTurns::mayDecode()) {
        const QPointer<Nio> next = t.waiting.takeFirst();
        if (next)
            next->resume();
    }
}

// A posted call runs at the start of the loop's next turn: there this turn ends,
// and the waiting go on once it is over (after a payload that ran past the
// turn's time, once what it held back, a frame to draw, has had as long).
void turnEnded()
{
    Turn& t = turn();
    t.open = false;
    qint64 rest = std::exchange(t.restMs, 0);
    // A frame that isn't on its way needs no pause.
    if (rest > 0 && t.framePending && !t.framePending())
        rest = 0;
    if (!t.waiting.isEmpty() && !t.resume->isActive())
        t.resume->start(int(rest));
}

} // namespace

bool DecodeTurns::mayDecode()
{
    if (!QCoreApplication::instance())
        return true; // no event loop to yield to
    Turn& t = turn();
    if (t.resume->isActive())
        return false; // the waiting go first
    if (!t.open) {
        t.open = true;
        t.clock.start();
        QMetaObject::invokeMethod(QCoreApplication::instance(), &turnEnded, Qt::QueuedConnection);
    }
    const qint64 overrunNs = t.clock.nsecsElapsed() - TURN_BUDGET_MS * 1000000;
    if (overrunNs < 0)
        return true;
    t.restMs = std::min(overrunNs / 1000000, REST_MAX_MS); // none for a cheap payload's overrun
    return false;
}

void DecodeTurns::wait(Nio* nio)
{
    Turn& t = turn();
    if (!t.waiting.contains(nio))
        t.waiting.append(nio);
    // Either a turn is open, whose end starts the timer, or the timer runs already.
}

int DecodeTurns::waiting()
{
    Turn& t = turn();
    t.waiting.removeIf([](const QPointer<Nio>& n) { return n.isNull(); });
    return int(t.waiting.size());
}

void DecodeTurns::setFramePending(std::function<bool()> framePending)
{
    turn().framePending = std::move(framePending);
}

void DecodeTurns::inputTaken()
{
    if (!QCoreApplication::instance())
        return;
    Turn& t = turn();
    // Input during a hold doesn't lengthen it: a finger that keeps moving over
    // something that draws nothing would hold decoding back for good.
    if (t.holding)
        return;
    t.holding = true;
    if (!t.resume->isActive() || t.resume->remainingTime() < INPUT_HOLD_MAX_MS)
        t.resume->start(int(INPUT_HOLD_MAX_MS));
}

void DecodeTurns::frameDrawn()
{
    if (!QCoreApplication::instance())
        return;
    Turn& t = turn();
    if (t.resume->isActive())
        t.resume->start(0);
}

} // namespace felt
