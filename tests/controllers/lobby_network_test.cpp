// The lobby registry hooked to real connections over loopback: a lost server's rows
// leave every lobby, and a logout notice empties the joined tournaments.
#include "constants/Move.h"
#include "controllers/LobbyFactory.h"
#include "models/JoinedTournaments.h"
#include "models/LocalPlayer.h"
#include "network/GameServerNetwork.h"
#include "network/ServerConnection.h"
#include "network/ServerConnectionManager.h"
#include "network/Timing.h"
#include "network/Worker.h"
#include "platform/ApplicationState.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/storage/SecretStore.h"
#include "support/ScriptedGameServer.h"

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace felt;
using felt::test::PayloadBuilder;
using felt::test::ScriptedGameServer;

namespace {

// Connects the client's static registries to scripted servers over real sockets and checks what a
// dropped connection or a logout message does to them. Each test opens its connections through the
// fixture, fills the registries by hand, makes a server act, and then runs the Qt event loop until
// the change shows. The registries outlive a test, so the fixture resets them on both sides of it.
const QString VERSION = QStringLiteral("1.0");

class LobbyNetworkTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Timing::setSource(&timing);
        LocalPlayer::reset();
        // LocalPlayer receives plain pointers to fixture members, which live for one test only.
        LocalPlayer::setStorage(&plain, &secrets);
        GameServerNetwork::reset();
        ApplicationState::instance().setActive(true);
        LobbyFactory::clearAll();
        JoinedTournaments::clear();
        LobbyFactory::installNetworkHooks();
    }

    void TearDown() override
    {
        // Connections go first, while the timing source and server list set up for them are still
        // in place.
        ServerConnectionManager::reset();
        ServerConnectionManager::setServerLostHandler({});
        setJoinedTournamentsClearer({});
        // Carries out pending deleteLater() calls now; otherwise those objects would linger into a
        // later test, after this fixture's members are gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        GameServerNetwork::reset();
        LocalPlayer::reset();
        Timing::setSource(nullptr);
        LobbyFactory::clearAll();
        JoinedTournaments::clear();
    }

    // A connected server that the server list doesn't mark running: losing it just forgets it.
    std::unique_ptr<ScriptedGameServer> connected(qint32 id)
    {
        auto server = std::make_unique<ScriptedGameServer>();
        // EXPECT_ rather than ASSERT_, because ASSERT_ returns without a value and this helper
        // returns a pointer.
        EXPECT_TRUE(server->listen());
        const QString key = server->addressKey();
        GameServerNetwork::GameServers.append(GameServer{id, QStringLiteral("server %1").arg(id), key, GameServer::SHUTTING_DOWN});
        ServerConnectionManager::createConnection(key, QStringLiteral("server %1").arg(id), 4, VERSION);
        EXPECT_TRUE(server->waitForConnections(1));
        // The client's first frame must be in before the greeting is sent on connection 0.
        EXPECT_TRUE(server->waitForFrames(1));
        server->sendPayload(0, PayloadBuilder(Move::s_connected).i32(id).str("a").str("b").str(VERSION).payload());
        EXPECT_TRUE(QTest::qWaitFor([&] {
            // Looks the connection up again on each poll, so a null result just means another
            // wait.
            const auto* c = ServerConnectionManager::getConnection(key);
            return c && c->isConnected;
        }));
        return server;
    }

    static std::shared_ptr<LobbyRingGameTableModel> ring(qint32 id, const QString& server)
    {
        auto r = std::make_shared<LobbyRingGameTableModel>();
        r->tableID = id;
        r->IP_Port = server;
        return r;
    }

    ManualTiming timing;
    MemoryKeyValueStore plain;
    MemorySecretStore secrets;
};

TEST_F(LobbyNetworkTest, LostServerTakesItsRowsOutOfEveryLobby)
{
    const auto a = connected(1);
    const auto b = connected(2);
    const auto pub = LobbyFactory::createNewLobby(1, -1);
    const auto room = LobbyFactory::createNewLobby(2, 7);
    for (const auto& lobby : {pub, room}) {
        lobby->ring.addTables({ring(1, a->addressKey()), ring(2, b->addressKey())});
        // This game is given no server address, unlike the ring rows.
        auto game = std::make_shared<SlotLotto_GameModel>();
        game->tableID = 3;
        lobby->slotLotto.add(game);
    }

    a->drop(0);
    // Only the public lobby is polled; the loop below checks once, so the other lobby must be
    // updated by then too.
    ASSERT_TRUE(QTest::qWaitFor([&] { return pub->ring.getTable(1) == nullptr; }));
    for (const auto& lobby : {pub, room}) {
        EXPECT_EQ(lobby->ring.getTable(1), nullptr);
        EXPECT_NE(lobby->ring.getTable(2), nullptr);
        // The lotto list empties although server 2 is still connected.
        EXPECT_EQ(lobby->slotLotto.count(), 0);
    }
}

TEST_F(LobbyNetworkTest, LogoutNoticeEmptiesTheJoinedTournaments)
{
    const auto a = connected(1);
    JoinedTournaments::add(13, 500);
    a->sendPayload(0, PayloadBuilder(Move::s_loggedOut).i32(1).i32(0).payload());
    // Membership is looked up by the same pair of numbers that was added.
    EXPECT_TRUE(QTest::qWaitFor([] { return !JoinedTournaments::isPlayerJoined(13, 500); }));
}

} // namespace
