#pragma once

// Baselines for the benchmarks, built apart from the project: this library links
// Qt Core and zlib only and includes nothing of felt, so what it measures is what
// a plain program spends on the same bytes.

#include <QByteArray>
#include <QString>

#include <vector>

namespace plainbase {

// The fields of one ring-table row of a list push, as plain values.
struct PlainRow {
    qint32 ints[14];
    double doubles[10];
    QString tableName;
    QString IP_Port;
};

// A ring list body (room type, room, count, rows) read by a plain bounds-checked
// big-endian reader into plain rows, texts included. Throws std::runtime_error
// when the body is shorter than its fields.
std::vector<PlainRow> readRingList(const QByteArray& body);

// A compressed payload (4-byte id, 2-byte zlib header, raw DEFLATE) inflated by
// zlib alone. Throws std::runtime_error when it does not inflate.
QByteArray inflatePayload(const QByteArray& payload);

} // namespace plainbase
