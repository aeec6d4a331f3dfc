#pragma once

#include <QtGlobal>

#include <functional>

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
// by the next one. Where an interface says what it has to do, the pause comes
// only while it has a frame on its way and ends once the frame is drawn, and
// input holds decoding back until the frame after it. A connection with
// nothing waiting decodes at once.
class DecodeTurns {
public:
    DecodeTurns() = delete;

    static constexpr qint64 TURN_BUDGET_MS = 4;
    static constexpr qint64 REST_MAX_MS = 8;
    // The longest input holds decoding back when no frame follows it.
    static constexpr qint64 INPUT_HOLD_MAX_MS = 32;

    // Whether decoding may go on now; the first call in a turn starts its time.
    static bool mayDecode();
    // The connection has more to decode: Nio::resume() is called at a later
    // turn, once however often it asks.
    static void wait(Nio* nio);
    // Connections waiting for their turn.
    static int waiting();

    // The interface's part (none by default): whether it has a frame on its
    // way, asked after a costly payload; an empty function removes it.
    static void setFramePending(std::function<bool()> framePending);
    // The interface took input: nothing is decoded until it has drawn the
    // frame after it, or INPUT_HOLD_MAX_MS went by.
    static void inputTaken();
    // The interface drew a frame: a pause or hold for it ends.
    static void frameDrawn();
};

} // namespace felt
