#pragma once

#include "support/ScriptedGameServer.h"

#include <QString>

namespace felt::test {

// One ring row of the public lobby, hosted by `server`, named "T<id>" unless
// named otherwise. A fast-fold pool row is the same without the last (ranked) flag.
inline PayloadBuilder& ringRow(PayloadBuilder& b, qint32 tableID, const QString& server, double blind1 = 1,
                               qint32 seats = 6, bool isPool = false, const QString& name = QString())
{
    b.i32(1).i32(-1).i32(1).i32(tableID).i32(0).str(name.isNull() ? "T" + QString::number(tableID) : name).i32(seats);
    b.money(blind1).money(blind1 * 2).f64(5).money(3).money(40).money(200).i32(15).i32(30).boolean(true);
    b.str(server).i32(60).i32(35).money(12).i32(4).money(0).money(0).money(0);
    return isPool ? b : b.boolean(false);
}

} // namespace felt::test
