#pragma once

#include "wire/FrameWriter.h"

#include <QByteArray>
#include <QString>

#include <functional>

namespace felt {

class Nio;

// Framing shared by every send operation: each one builds its whole frame with
// buildFrame (the length is summed from the argument types) and writes it once.
struct MessageDispatcherBase {
    static constexpr qint32 INT = 4;
    static constexpr qint32 DOUBLE = 8;

    // Hands one whole frame to the transport; nothing when there is none.
    static void write(Nio* nio, const QByteArray& frame);
    // Sees every frame before it is written (tests and diagnostics); empty to remove.
    static void setTap(std::function<void(Nio*, const QByteArray&)> tap);

    template <class... A>
    static void send(Nio* nio, qint32 messageId, const A&... fields)
    {
        write(nio, buildFrame(messageId, fields...));
    }

    static qint32 getNumBytesUTF8(const QString& text) { return qint32(text.toUtf8().size()); }
    static qint32 booleanToInt(bool b) { return b ? 1 : 0; }

    // All-int frames: the id, then the values in argument order.
    static void singleIntHelper(Nio* nio, qint32 id, qint32 a) { send(nio, id, a); }
    static void playerIDHelper(Nio* nio, qint32 id, qint32 playerID) { send(nio, id, playerID); }
    static void playerIDInt(Nio* nio, qint32 id, qint32 playerID) { singleIntHelper(nio, id, playerID); }
    static void playerIDIntHelper(Nio* nio, qint32 id, qint32 a, qint32 b) { send(nio, id, a, b); }
    static void playerIDIntHelperTwo(Nio* nio, qint32 id, qint32 a, qint32 b, qint32 c) { send(nio, id, a, b, c); }
    static void playerIDIntHelperThree(Nio* nio, qint32 id, qint32 a, qint32 b, qint32 c, qint32 d)
    {
        send(nio, id, a, b, c, d);
    }
    static void playerIDIntHelperFour(Nio* nio, qint32 id, qint32 a, qint32 b, qint32 c, qint32 d, qint32 e)
    {
        send(nio, id, a, b, c, d, e);
    }
    static void playerIDIntHelperFive(Nio* nio, qint32 id, qint32 a, qint32 b, qint32 c, qint32 d, qint32 e, qint32 f)
    {
        send(nio, id, a, b, c, d, e, f);
    }
    static void playerIDIntHelperSix(Nio* nio, qint32 id, qint32 a, qint32 b, qint32 c, qint32 d, qint32 e, qint32 f,
        qint32 g)
    {
        send(nio, id, a, b, c, d, e, f, g);
    }
};

} // namespace felt
