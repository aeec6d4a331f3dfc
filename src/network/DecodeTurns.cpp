#include "network/DecodeTurns.h"

#include "network/Nio.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QList>
#include <QPointer>

namespace felt {

namespace {

struct Turn {
    QElapsedTimer clock; // since the turn's first decoding
    bool open = false;
    bool endPosted = false;
    QList<QPointer<Nio>> waiting;
};

Turn& turn()
{
    static Turn t;
    return t;
}

void turnEnded();

// A posted call runs at the start of the loop's next turn: that is where this
// turn ends and the waiting connections go on.
void postTurnEnd()
{
    Turn& t = turn();
    if (t.endPosted)
        return;
    t.endPosted = true;
    QMetaObject::invokeMethod(QCoreApplication::instance(), &turnEnded, Qt::QueuedConnection);
}

void turnEnded()
{
    Turn& t = turn();
    t.open = false;
    t.endPosted = false;
    t.waiting.removeIf([](const QPointer<Nio>& n) { return n.isNull(); });
    // Whoever waited longest goes first; one that spends the turn waits again at the back.
    while (!t.waiting.isEmpty() && DecodeTurns::mayDecode()) {
        const QPointer<Nio> next = t.waiting.takeFirst();
        if (next)
            next->resume();
    }
}

} // namespace

bool DecodeTurns::mayDecode()
{
    if (!QCoreApplication::instance())
        return true; // no event loop to yield to
    Turn& t = turn();
    if (!t.open) {
        t.open = true;
        t.clock.start();
        postTurnEnd();
    }
    return t.clock.nsecsElapsed() < TURN_BUDGET_MS * 1000000;
}

void DecodeTurns::wait(Nio* nio)
{
    Turn& t = turn();
    if (!t.waiting.contains(nio))
        t.waiting.append(nio);
    postTurnEnd();
}

int DecodeTurns::waiting()
{
    Turn& t = turn();
    t.waiting.removeIf([](const QPointer<Nio>& n) { return n.isNull(); });
    return int(t.waiting.size());
}

} // namespace felt
