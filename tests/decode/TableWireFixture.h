/*
 * Lets table tests push hand-built messages into a Worker and see what they do to controllers and
 * their view, with no socket involved. A test opens a controller, which registers it in
 * TableControllerFactory, then feeds a payload built with the helpers above the fixture. The
 * factory and LocalPlayer are static state shared by the whole process, so they are set before
 * each test and cleared after it.
 */
#pragma once

#include "constants/GameConstants.h"
#include "constants/Move.h"
#include "controllers/FastPokerTableController.h"
#include "controllers/TableControllerFactory.h"
#include "controllers/TableTestSupport.h"
#include "controllers/TournamentTableController.h"
#include "models/LocalPlayer.h"
#include "network/ServerConnection.h"
#include "network/Worker.h"
#include "network/decode/HoleCards.h"
#include "support/ScriptedGameServer.h"

#include <gtest/gtest.h>

namespace felt::test {

inline constexpr qint32 RING = GameConstants::HOLDEM_NO_LIMIT;
inline constexpr qint32 TOURNEY = GameConstants::TOURNAMENT_HOLDEM_NO_LIMIT;
inline constexpr qint32 SNG = GameConstants::SIT_N_GO_HOLDEM_NO_LIMIT;
inline constexpr qint32 FAST = GameConstants::FAST_HOLDEM_NO_LIMIT;

// A numbered table message: event number, then the three ids.
inline PayloadBuilder numbered(qint32 id, qint32 eventNumber, qint32 g, qint32 t, qint32 b)
{
    PayloadBuilder p(id);
    p.i32(eventNumber).i32(g).i32(t).i32(b);
    return p;
}

inline PayloadBuilder table(qint32 id, qint32 g, qint32 t, qint32 b)
{
    PayloadBuilder p(id);
    p.i32(g).i32(t).i32(b);
    return p;
}

// Appends the five digests of the given cards (offset 5) for the logged-in player.
inline PayloadBuilder& digests(PayloadBuilder& p, std::array<int, 4> cards, int offset = 5)
{
    // The digest of the bare offset goes first, then one per card at offset + c: with offset 5,
    // card 12 is digest 17. A negative card becomes 64 'f' bytes, a text that stands for no digest
    // made here.
    p.raw(HoleCards::digest(LocalPlayer::username, LocalPlayer::password, offset));
    for (int c : cards)
        p.raw(c < 0 ? QByteArray(64, 'f') : HoleCards::digest(LocalPlayer::username, LocalPlayer::password, offset + c));
    return p;
}

// One decoder on a connection that is not connected; controllers of its server.
class TableWireTest : public ::testing::Test {
protected:
    static constexpr const char* IP = "127.0.0.1:1";

    void SetUp() override
    {
        // Controllers left by an earlier test would otherwise still be registered under the same
        // ids.
        TableControllerFactory::clear();
        LocalPlayer::username = QStringLiteral("alice");
        LocalPlayer::password = QStringLiteral("s3cret");
    }
    void TearDown() override
    {
        TableControllerFactory::clear();
        LocalPlayer::reset();
    }

    template <class C = TableController>
    std::shared_ptr<C> open(qint32 g, qint32 t, qint32 b, int seats = 6, const QString& ip = IP)
    {
        // The default ip is the connection's own; passing another one gives a controller that
        // belongs to a different server.
        auto c = std::make_shared<C>(ip, 1, -1, g, t, b, seats, 2);
        TableControllerFactory::addController(c);
        c->setTableView(&view);
        return c;
    }
    void feed(const PayloadBuilder& p) { worker.processEvent(p.payload()); }
    void feedCompressed(const PayloadBuilder& p) { worker.processEvent(p.compressedPayload()); }

    ServerConnection connection{IP, "test", ServerConnection::LOGIN_TYPE_MOBILE_DEV, "1.0"};
    // Refers into connection, so it must stay declared after it.
    Worker& worker = connection.worker();
    RecordingTableView view;
    RecordingRequests requests;
};

} // namespace felt::test
