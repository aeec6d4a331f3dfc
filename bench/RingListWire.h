#pragma once

// Ring-table list pushes as a game server sends them, for the benchmarks; and
// any body as a compressed payload.

#include "constants/Move.h"
#include "wire/FrameWriter.h"

#include <QByteArray>
#include <QString>

#include <zlib.h>

namespace felt::bench {

constexpr qint32 ROOM_TYPE = 1;
constexpr qint32 ROOM = -1;

inline QString serverAddress(int s)
{
    return QStringLiteral("10.0.%1.1:9000").arg(s);
}

// How a list's stakes run: in eight tiers that many tables share (0.25 to 32), or
// spread, each row its own (row i of every server next to row i of the others, so
// a server's rows are spread through the whole sorted list, the top of it too).
enum class Stakes { Tiers, Spread };

// One ring row as the server writes it, in room ROOM_TYPE:`room`: row i of a server
// whose tables start at `firstID`.
inline void writeRow(WireWriter& w, int server, int id, int i, Stakes stakes, qint32 room = ROOM)
{
    w.writeInt(ROOM_TYPE);
    w.writeInt(room);
    w.writeInt(1);  // game type
    w.writeInt(id); // table
    w.writeInt(1);  // currency
    w.writeString(QStringLiteral("Table %1").arg(id));
    w.writeInt(6 + id % 4);
    const double blind = stakes == Stakes::Tiers ? double(25 << (id % 8)) : 100.0 * (i + 1) + server;
    w.writeDouble(blind);
    w.writeDouble(blind * 2);
    w.writeDouble(2.5);
    w.writeDouble(300);
    w.writeDouble(blind * 40);
    w.writeDouble(id % 3 ? blind * 200 : 0);
    w.writeInt(15);
    w.writeInt(30);
    w.writeBool(true);
    w.writeString(serverAddress(server));
    w.writeInt(60 + id % 30);
    w.writeInt(id % 50);
    w.writeDouble(1234.0 * (id % 17));
    w.writeInt(id % 6);
    w.writeDouble(0);
    w.writeDouble(0);
    w.writeDouble(75);
    w.writeBool(id % 2);
}

// One server's ring list body (what the handler reads once inflated).
inline QByteArray listBody(int server, int rows, int firstID, Stakes stakes = Stakes::Tiers, qint32 room = ROOM)
{
    QByteArray body;
    WireWriter w(body);
    w.writeInt(ROOM_TYPE);
    w.writeInt(room);
    w.writeInt(rows);
    for (int i = 0; i < rows; ++i)
        writeRow(w, server, firstID + i, i, stakes, room);
    return body;
}

// One new table of a server, as its addition's body.
inline QByteArray additionBody(int server, int id, qint32 room = ROOM)
{
    QByteArray body;
    WireWriter w(body);
    writeRow(w, server, id, 0, Stakes::Tiers, room);
    return body;
}

// The first table id of a server's other list, for pushes of tables not listed before.
constexpr int OTHER_TABLES = 50000000;

// Whether a ring list holds the `rows` tables of a push whose ids start at
// `firstID`, and none of the push whose ids start at `goneID`.
template <class List>
bool holdsPush(const List& ring, int firstID, int rows, int goneID)
{
    return ring.getTable(firstID) && ring.getTable(firstID + rows - 1) && !ring.getTable(goneID)
        && !ring.getTable(goneID + rows - 1);
}

// The whole payload as the server sends it: id, then a zlib stream of the body.
inline QByteArray compressedPayload(const QByteArray& body, qint32 id = Move::s_pushRingGameTableList)
{
    uLongf n = compressBound(uLong(body.size()));
    QByteArray z(qsizetype(n), Qt::Uninitialized);
    compress2(reinterpret_cast<Bytef*>(z.data()), &n, reinterpret_cast<const Bytef*>(body.constData()),
              uLong(body.size()), 6);
    z.resize(qsizetype(n));
    QByteArray payload;
    WireWriter w(payload);
    w.writeInt(id);
    payload += z;
    return payload;
}

} // namespace felt::bench
