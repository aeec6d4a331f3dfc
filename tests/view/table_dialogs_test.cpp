// The buy-in and add-chips amount rule, their sends, and the table defaults
// dialog's query and update, over loopback.
#include "support/LoopbackClient.h"
#include "constants/Move.h"
#include "events/LobbyEventDispatcher.h"
#include "events/responses/TableBlindSettingsReplyResponse.h"
#include "network/ServerConnection.h"
#include "network/ServerConnectionManager.h"
#include "support/ScriptedGameServer.h"
#include "util/LocalizationHelper.h"
#include "view/dialog/BuyInDialogLogic.h"
#include "view/dialog/TableBlindSettingsDialog.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QtEndian>

#include <cstring>

using namespace felt;
using namespace felt::test;

namespace {

// Checks the path from typed text to a chips message: the dialog reads the text strictly, compares
// it with its bounds, and either stays open with an error or sends the amount to the server named
// in its setup list. The first tests use setupTest and need no network. The loopback tests run two
// logged-in servers, so that a message reaching the wrong one, or only one of them, can be seen.
// The defaults dialog is covered there too: it asks one server and writes to both.
double doubleAt(const QByteArray& payload, qsizetype at)
{
    const quint64 bits = qFromBigEndian<quint64>(payload.constData() + at);
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return d;
}

TEST(BuyInAmount, StrictReadingWithinTheBoundsInHundredths)
{
    LocalizationHelper::init();
    RingGameAddChipsDialog d;
    // The bounds are whole units while results are hundredths, so the accepted range is 200 to
    // 20000, both ends included.
    d.setupTest(2, 200);
    struct Case {
        const char* text;
        // The value -1 stands for refused text. For example 12.34 gives 1234, while 1.99 would be
        // 199 and falls under the minimum of 200.
        qint64 hundredths;
    } cases[] = { { "2", 200 },    { "200", 20000 }, { "12.34", 1234 }, { " 50 ", 5000 }, { "1.99", -1 },
                  { "200.01", -1 }, { "", -1 },       { "   ", -1 },     { ".", -1 },     { "50abc", -1 },
                  { "nan", -1 },    { "1.2.3", -1 },  { "0x10", -1 } };
    for (const Case& c : cases)
        EXPECT_EQ(d.acceptedHundredths(QString::fromLatin1(c.text)), c.hundredths) << c.text;
    RingGameAddChipsDialog zero;
    zero.setupTest(0, 10);
    EXPECT_EQ(zero.acceptedHundredths(QStringLiteral("0")), -1) << "zero is refused even when allowed by the bounds";
}

TEST(BuyInAmount, RefusalStaysOpenWithTheErrorAndTheTestEntrySendsNothing)
{
    LocalizationHelper::init();
    RingGameAddChipsDialog d;
    d.setupTest(10000, 500000);
    // The slider starts at the lower bound.
    EXPECT_DOUBLE_EQ(d.sliderValue(), 10000);
    // A false result means the dialog stays open; 5 is far below the minimum of 10000.
    EXPECT_FALSE(d.ok(QStringLiteral("5"), false));
    EXPECT_FALSE(d.errorString().isEmpty());
    EXPECT_TRUE(d.ok(QStringLiteral("20000"), false)) << "no server: closes, sends nothing";
    // The field moves the slider only inside the bounds.
    d.textEdited(QStringLiteral("30000"));
    EXPECT_DOUBLE_EQ(d.sliderValue(), 30000);
    d.textEdited(QStringLiteral("3"));
    // The text 3 is below the minimum, so the slider keeps the 30000 from the edit before and the
    // error is shown.
    EXPECT_DOUBLE_EQ(d.sliderValue(), 30000);
    EXPECT_FALSE(d.errorString().isEmpty());
}

// Two servers with one connection each, for players 40 and 41, so that a test can name the server
// a message should reach.
class DialogsOverLoopback : public ::testing::Test {
protected:
    void SetUp() override
    {
        LocalizationHelper::init();
        for (int i = 0; i < 2; ++i) {
            ASSERT_TRUE(servers[i].listen());
            connections[i] = connectGreeted(servers[i], 40 + i);
            ServerConnection* c = connections[i];
            ASSERT_TRUE(c);
            // Set by hand, so the tests do not depend on a login exchange.
            c->isLoggedIn = true;
        }
    }
    void TearDown() override { ServerConnectionManager::reset(); }

    ScriptedGameServer servers[2];
    ServerConnection* connections[2] = {};
};

TEST_F(DialogsOverLoopback, AmountDialogsSendOnTheServerThatAsked)
{
    RingGameAddChipsDialog ring;
    // Names the second server on purpose: a dialog that simply took the first connection would
    // fail the checks below.
    ring.setupFromList({ servers[1].addressKey(), 1, -1, 42, 3, 20.0, 200.0, 0.0, 0.0, 0, true });
    ASSERT_TRUE(ring.ok(QStringLiteral("150"), true));
    ASSERT_TRUE(servers[1].waitForMessage(Move::c_ringGame_addChips));
    const QByteArray add = servers[1].messages(Move::c_ringGame_addChips)[0].payload;
    EXPECT_EQ(qFromBigEndian<qint32>(add.constData() + 20), 3) << "the seat";
    // The amount follows the four-byte seat at 20 and travels as a double in hundredths, so 150
    // becomes 15000.
    EXPECT_DOUBLE_EQ(doubleAt(add, 24), 15000);
    EXPECT_TRUE(servers[0].messages(Move::c_ringGame_addChips).isEmpty());

    FastPokerJoinGameDialog join;
    join.setupFromList({ servers[0].addressKey(), 4, 12, QStringLiteral("Pool"), 40.0, 10.0, 0.0, 0.0, false });
    EXPECT_FALSE(join.ok(QStringLiteral("41"), false)) << "the player's own maximum bounds the buy-in";
    // The limit itself is accepted, so the bound of 40 is inclusive.
    ASSERT_TRUE(join.ok(QStringLiteral("40"), false));
    ASSERT_TRUE(servers[0].waitForMessage(Move::c_fastPoker_joinGame));

    FastPokerAddChipsDialog more;
    more.setupFromList({ servers[0].addressKey(), 4, 12, QStringLiteral("Pool"), 95.0, 5.0, true, 0.0, 0.0, 1, false });
    // The sitting-out state comes from the setup list, not from a later message.
    EXPECT_TRUE(more.isSittingOut);
    ASSERT_TRUE(more.ok(QStringLiteral("5"), false, true));
    ASSERT_TRUE(servers[0].waitForMessage(Move::c_fastPoker_addChips));
}

TEST_F(DialogsOverLoopback, DefaultsAreReadFromOneServerAndWrittenToAll)
{
    TableBlindSettingsDialog d;
    // Opening the dialog is what sends the query; no button is pressed.
    d.creationComplete();
    ASSERT_TRUE(servers[0].waitForMessage(Move::c_getTableBlindSettings));
    EXPECT_TRUE(servers[1].messages(Move::c_getTableBlindSettings).isEmpty());
    auto reply = std::make_shared<TableBlindSettingsReplyResponse>();
    reply->isWaitForBB = true;
    reply->isAutoTopOff = true;
    // The reply is dispatched in process instead of being sent by the server, so this step tests
    // only the dialog's listener.
    LobbyEventDispatcher::dispatch_TABLE_BLIND_SETTINGS_REPLY(reply);
    EXPECT_TRUE(d.property("isLoaded").toBool());
    EXPECT_TRUE(d.isWaitForBB);
    // The reply left this flag alone, so the box stays off while the two that were set come on.
    EXPECT_FALSE(d.isAutoPostBlinds);
    // Unlike the query, the update goes out once for each connected server.
    d.ok(true, false, true, false, true);
    ASSERT_TRUE(servers[0].waitForMessage(Move::c_updateTableBlindGlobalSettings));
    ASSERT_TRUE(servers[1].waitForMessage(Move::c_updateTableBlindGlobalSettings));
}

} // namespace
