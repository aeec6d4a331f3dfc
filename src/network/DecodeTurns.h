#pragma once

#include <QtGlobal>

namespace felt {

class Nio;

// The time that decoding what the game servers sent may take in one turn of
// the event loop, all connections together. Past it a connection stops
// between two payloads and waits for a later turn, so input, timers and
// frames get theirs in between; the waiting connections go on in turn, each
// until a turn's time is spent, so one that keeps its socket full can't starve
// the others. A connection with nothing waiting decodes at once.
class DecodeTurns {
public:
    DecodeTurns() = delete;

    static constexpr qint64 TURN_BUDGET_MS = 4;

    // Whether decoding may go on now; the first call in a turn starts its time.
    static bool mayDecode();
    // The connection has more to decode: Nio::resume() is called at a later
    // turn, once however often it asks.
    static void wait(Nio* nio);
    // Connections waiting for their turn.
    static int waiting();
};

} // namespace felt
