#pragma once

#include <QtGlobal>

namespace felt {

class Nio;

// The time that decoding what the game servers sent may take in one turn of
// the event loop, all connections together. Past it a connection stops
// between two payloads and waits for a later turn, so input, timers and
// frames get theirs in between; the waiting connections go on in turn, each
// until a turn's time is spent, so one that keeps its socket full can't starve
// the others. A payload that runs past the turn's time (one costly message) is
// followed by a pause as long as its overrun, up to REST_MAX_MS, before the
// waiting go on, so what it held back (a frame to draw) isn't held back again
// by the next one. A connection with nothing waiting decodes at once.
class DecodeTurns {
public:
    DecodeTurns() = delete;

    static constexpr qint64 TURN_BUDGET_MS = 4;
    static constexpr qint64 REST_MAX_MS = 8;

    // Whether decoding may go on now; the first call in a turn starts its time.
    static bool mayDecode();
    // The connection has more to decode: Nio::resume() is called at a later
    // turn, once however often it asks.
    static void wait(Nio* nio);
    // Connections waiting for their turn.
    static int waiting();
};

} // namespace felt
