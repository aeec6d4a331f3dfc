#pragma once

// The dev rooms on their own, the dev account logged in: each request's
// replies are kept, and the new ring tables are real scripted tables.
#include "support/DevRooms.h"

#include "constants/Move.h"
#include "network/Worker.h"
#include "wire/WireReader.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace felt::test {

struct DevRoomsCapture {
    QList<QByteArray> sent;
    DevAccount account { QStringLiteral("dev"), QStringLiteral("dev"), QStringLiteral("Dev"), 1001 };
    DevWallets wallets;
    std::vector<std::unique_ptr<DevTable>> tables;
    DevRooms rooms { 1, account, [] { return QStringLiteral("127.0.0.1:1"); },
        [this](int, const QByteArray& p) { sent.append(p); },
        [this](const DevTableSetup& s) {
            tables.push_back(std::make_unique<DevTable>(s, account, DevPacing {}, [](int, const QByteArray&) {}));
            return tables.back().get();
        },
        [this]() -> DevWallets& { return wallets; } };

    void request(const PayloadBuilder& p)
    {
        ScriptedGameServer::Frame f;
        f.payload = p.payload();
        ASSERT_TRUE(rooms.handle(0, f));
    }
    qint32 lastId() const { return WireReader(sent.last()).readInt(); }
    // The last reply's body, inflated where the message is compressed.
    WireReader last() const
    {
        const QByteArray p = sent.last();
        return WireReader(Move::isCompressed(lastId()) ? Worker::uncompress(p) : p.mid(4));
    }
};

} // namespace felt::test
