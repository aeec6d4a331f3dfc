// The expanded chat sends the player's line on the table's own connection,
// seen by a scripted game server over loopback TCP; empty text and a missing
// login send nothing.
#include "support/LoopbackClient.h"
#include "constants/GameConstants.h"
#include "constants/Move.h"
#include "controllers/TableController.h"
#include "controllers/TableControllerFactory.h"
#include "network/ServerConnection.h"
#include "network/ServerConnectionManager.h"
#include "support/ScriptedGameServer.h"
#include "util/LocalizationHelper.h"
#include "view/helpers/network/NetworkHelper.h"
#include "view/table/chat/ChatExtraExpandedDialog.h"
#include "network/MessageDispatcher.h"

#include <QSignalSpy>
#include <QTest>
#include <QtEndian>
#include <gtest/gtest.h>

using namespace felt;
using felt::test::PayloadBuilder;
using felt::test::ScriptedGameServer;

namespace {

// Drives ChatExtraExpandedDialog::send against a scripted server and checks the result it returns,
// the chat frames that arrive and the error counters. The fixture registers one TableController
// under the server's address and sets up a ChatExtra box with the same ids, then hands the box to
// the dialog. NetworkHelper gets a fake connection source and two openers that only count, so a
// failed send shows as a number instead of a window. Those hooks and the controller list are
// global, so TearDown undoes them after each test.
constexpr int PLAYER = 7;

// The guard's view of the one test connection.
struct OneConnection : ConnectionSource {
    ServerConnection* c = nullptr;
    bool loggedIn = true;
    ServerConnection* anyConnection() override { return c; }
    // Logging out hides the connection here while anyConnection still returns it, so a test can
    // tell a missing login from a missing connection.
    ServerConnection* anyLoggedInConnection() override { return loggedIn ? c : nullptr; }
    bool isConnected(ServerConnection* x) override { return x && x->isConnected; }
    bool isPlayerLoggedIn() override { return loggedIn; }
};

class ChatSend : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A function-local static runs the initialisation once per process, however many tests use
        // the fixture.
        static const bool loaded = [] { LocalizationHelper::init(); return true; }();
        Q_UNUSED(loaded);
        // Controllers left by an earlier test would otherwise remain beside the one added below.
        TableControllerFactory::clear();
        NetworkHelper::setNetworkErrorOpener([this] { ++networkErrors; });
        NetworkHelper::setLoginDialogOpener([this] { ++logins; });
        ASSERT_TRUE(server.listen());
        connection = connectGreeted(server, PLAYER);
        ASSERT_TRUE(connection);
        source->c = connection;
        NetworkHelper::setSource(source);
        // Game, the -1 and table 42 must match box.setup below. With no controller registered,
        // send returns NoConnection.
        TableControllerFactory::addController(std::make_shared<TableController>(server.addressKey(), 1, -1,
            GameConstants::HOLDEM_NO_LIMIT, -1, 42, 6, 2));
        box.setup(GameConstants::HOLDEM_NO_LIMIT, -1, 42, server.addressKey(), true);
        // Comes after box.setup, because the dialog takes its table and its list from the box.
        dialog.setupFromBox(&box);
    }
    void TearDown() override
    {
        // The source holds a raw connection pointer and the openers capture this fixture, so all
        // three are dropped before the connections are reset and the fixture dies.
        NetworkHelper::setSource(nullptr);
        NetworkHelper::setNetworkErrorOpener({});
        NetworkHelper::setLoginDialogOpener({});
        TableControllerFactory::clear();
        ServerConnectionManager::reset();
    }
    // Proves every earlier frame arrived: a marker line on another table.
    int chatsAfterFlush()
    {
        const int before = int(server.messages(Move::c_chat).size());
        MessageDispatcher::chat(connection->nio, PLAYER, 0, 0, 0, QStringLiteral("marker"));
        EXPECT_TRUE(QTest::qWaitFor([&] { return server.messages(Move::c_chat).size() > before; }, 5000));
        return before;
    }

    ScriptedGameServer server;
    ServerConnection* connection = nullptr;
    // Kept as a member so that a test can flip loggedIn after NetworkHelper has received the
    // source.
    std::shared_ptr<OneConnection> source = std::make_shared<OneConnection>();
    ChatExtra box;
    ChatExtraExpandedDialog dialog;
    int networkErrors = 0;
    int logins = 0;
};

TEST_F(ChatSend, ALineGoesToTheTablesServerWithThePlayerID)
{
    // Two spaces are neither empty nor equal to the prompt, so they count as a line and go out
    // untrimmed.
    EXPECT_EQ(dialog.send(QStringLiteral("  "), QStringLiteral("Type a message")), ChatExtraExpandedDialog::Sent);
    EXPECT_EQ(dialog.send(QStringLiteral("nice hand <b>x</b>")), ChatExtraExpandedDialog::Sent);
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.messages(Move::c_chat).size() >= 2; }, 5000));
    // Index 1 is the second line sent; index 0 is the two spaces.
    const QByteArray p = server.messages(Move::c_chat).value(1).payload;
    // Reads a big-endian 32-bit field at a byte offset. The table's three ids lie at 4, 8 and 12,
    // and the player id follows at 16.
    auto at = [&](int o) { return qFromBigEndian<qint32>(p.constData() + o); };
    EXPECT_EQ(at(4), GameConstants::HOLDEM_NO_LIMIT);
    EXPECT_EQ(at(8), -1);
    EXPECT_EQ(at(12), 42);
    EXPECT_EQ(at(16), PLAYER);
    EXPECT_TRUE(p.contains("nice hand <b>x</b>"));
    EXPECT_TRUE(server.messages(Move::c_chat).value(0).payload.contains("  "));
    EXPECT_EQ(networkErrors + logins, 0);
}

TEST_F(ChatSend, EmptyTextPromptAndNoLoginSendNothing)
{
    struct Case {
        const char* name;
        QString text, prompt;
        bool loggedIn;
        int result, errors, logins;
        bool requiredError;
    };
    const Case cases[] = {
        {"empty", "", "Type a message", true, ChatExtraExpandedDialog::Refused, 0, 0, true},
        {"the prompt itself", "Type a message", "Type a message", true, ChatExtraExpandedDialog::Refused, 0, 0, true},
        {"logged out", "hi", "", false, ChatExtraExpandedDialog::NoConnection, 0, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The counters belong to the fixture, so they restart for each row and the expected
        // numbers stand alone.
        networkErrors = logins = 0;
        source->loggedIn = c.loggedIn;
        EXPECT_EQ(dialog.send(c.text, c.prompt), c.result);
        EXPECT_EQ(networkErrors, c.errors);
        EXPECT_EQ(logins, c.logins);
        // The rows share one dialog, so the logged-out row also shows that the error text left by
        // the row before it is cleared.
        EXPECT_EQ(dialog.errorText(), c.requiredError ? QStringLiteral("Please type a message") : QString());
    }
    EXPECT_EQ(chatsAfterFlush(), 0);
}

TEST_F(ChatSend, ATableWithoutItsOwnConnectionShowsTheNetworkError)
{
    TableControllerFactory::clear();
    // The source still offers a logged-in connection, yet send does not fall back on it: without
    // the table's controller it reports a network error.
    EXPECT_EQ(dialog.send(QStringLiteral("hi")), ChatExtraExpandedDialog::NoConnection);
    EXPECT_EQ(networkErrors, 1);
    EXPECT_EQ(chatsAfterFlush(), 0);
}

TEST_F(ChatSend, TheDialogShowsTheBoxsLongListAndScrollsOnLinesOfAnyTable)
{
    box.setIsDealerChat(false);
    // Repeated because SetUp already attached the dialog while the box showed dealer chat, and the
    // list is picked during this call.
    dialog.setupFromBox(&box);
    QSignalSpy scrolls(&dialog, &ChatExtraExpandedDialog::scrollToEndRequested);
    box.dealer(QStringLiteral("Ann wins"));
    box.player(QStringLiteral("Ann"), QStringLiteral("ty"), 1);
    // The dealer's line is kept out of the players' list, leaving only Ann's.
    EXPECT_EQ(dialog.lines().size(), 1);
    ChatExtra other;
    other.observer(QStringLiteral("rail"), QStringLiteral("gl"));
    // One request each for the dealer's line, Ann's line and the line in the other box, although
    // only one of them is in the list shown.
    EXPECT_EQ(scrolls.size(), 3);
    // The list is chosen once: a later flag change keeps it.
    box.setIsDealerChat(true);
    EXPECT_EQ(dialog.lines().size(), 1);
}

} // namespace
