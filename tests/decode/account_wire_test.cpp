/*
 * Checks the account messages in both directions. The encoder test compares the bytes each
 * MessageDispatcher call writes with fields listed by hand; the decode tests hand payloads to the
 * worker and read the resulting records back from the events it raised. Most money travels as
 * hundredths in a double, so 250 on the wire is 2.5 in the program, and the cases that stay
 * unscaled are pinned as well. Some replies also write to the static LocalPlayer, which is why the
 * fixture resets it around each test.
 */
#include "DecodeFixture.h"

#include "constants/GameConstants.h"
#include "constants/Move.h"
#include "events/responses/BuyPlayMoneyForGoldBuyResponse.h"
#include "events/responses/ChangePassword_Response.h"
#include "events/responses/DailyBonusResponse.h"
#include "events/responses/GetFundsResponse.h"
#include "events/responses/GetMyAccountResponse.h"
#include "events/responses/InsufficientGoldTourneyResponse.h"
#include "events/responses/LEADERBOARD_LAST_MONTH_response.h"
#include "events/responses/LeaderboardGetResponse.h"
#include "events/responses/MiniStatsResponse.h"
#include "events/responses/MonetizationAndroidLoadProductsResponse.h"
#include "events/responses/MonetizationIOSTransactionFulfillResponse.h"
#include "events/responses/RUBY_CASHOUT_HISTORY_Response.h"
#include "events/responses/RubiesCashoutResponse.h"
#include "events/responses/SignupIsFree_Username_Response.h"
#include "models/AndroidConfig.h"
#include "models/AndroidProductModel.h"
#include "models/CurrencyModel.h"
#include "models/DailyBonusModel.h"
#include "models/LeaderboardPlayerModel.h"
#include "models/LocalPlayer.h"
#include "models/RubyCashoutHistoryModel.h"
#include "models/SatelliteTicketModel.h"
#include "models/SatelliteTicketPlayerWithParentTicketModel.h"

using namespace felt;
using namespace felt::test;

// Each row gives a name, the call, the message id, the fields after the id and the payload length.
// The ids are literal numbers, so renumbering a constant by accident fails here.
TEST(AccountEncoder, Frames)
{
    // One distinct text per argument, so two swapped arguments change the bytes.
    const QString nine[] = { "p", "x", "e", "c", "m", "s", "t", "r", "st" };
    // The second text is sent as "x" but expected as an empty string. The length is 4 for the
    // message id, 4 for the player, 9 string prefixes of 4 and 8 for the double, which makes 52,
    // plus 9 characters: seven single letters and the two of "st".
    const QByteArray fulfillFields = I(7) + S("p") + S("") + S("e") + S("c") + S("m") + S("s") + S("t") + S("r") + S("st") + D(1.7e12);
    // String lengths count UTF-8 bytes, not characters: the new password has three letters but
    // takes 4 bytes, as its accented letter needs two. Booleans take a full 4-byte integer, so
    // saveSettings is 12 bytes either way. Amounts are multiplied by 100 before sending: 2.5 gold
    // goes out as 250 and 12.5 rubies as 1250.
    checkSendCases({
        { "getFunds", [] { MessageDispatcher::getFunds(nullptr, 7); }, 7, I(7), 8 },
        { "settings", [] { MessageDispatcher::settings(nullptr, 7); }, 20, I(7), 8 },
        { "saveSettings on", [] { MessageDispatcher::saveSettings(nullptr, 7, true); }, 21, I(7) + I(1), 12 },
        { "saveSettings off", [] { MessageDispatcher::saveSettings(nullptr, 7, false); }, 21, I(7) + I(0), 12 },
        { "getMyAccount", [] { MessageDispatcher::getMyAccount(nullptr, 7); }, 91, I(7), 8 },
        { "avatarWasUpdated", [] { MessageDispatcher::avatarWasUpdated(nullptr, 7); }, 92, I(7), 8 },
        { "dailyBonusQuery", [] { MessageDispatcher::dailyBonusQuery(nullptr, 7); }, 97, I(7), 8 },
        { "miniStats", [] { MessageDispatcher::miniStats(nullptr, 7); }, 98, I(7), 8 },
        { "buy query", [] { MessageDispatcher::buyPlayMoneyForGold_Query(nullptr, 7); }, 99, I(7), 8 },
        { "buy 2.5 gold", [] { MessageDispatcher::buyPlayMoneyForGold_Buy(nullptr, 7, 2.5); }, 100, I(7) + D(250), 16 },
        { "password change", [] { MessageDispatcher::account_passwordChange(nullptr, 7, "old", "n\u00E9w", "n\u00E9w"); },
            105, I(7) + S("old") + S("n\u00E9w") + S("n\u00E9w"), 20 + 3 + 4 + 4 },
        { "leaderboard get", [] { MessageDispatcher::leaderboard_get(nullptr, 7, 1, 2, 3); }, 108, I(7) + I(1) + I(2) + I(3), 20 },
        { "username free?", [] { MessageDispatcher::signupIsFree_username(nullptr, 7, "alice"); }, 115, I(7) + S("alice"), 12 + 5 },
        { "nickname free?", [] { MessageDispatcher::signupIsFree_nickname(nullptr, 7, "Al"); }, 116, I(7) + S("Al"), 12 + 2 },
        { "android products", [] { MessageDispatcher::monetization_android_loadProducts(nullptr, 7); }, 117, I(7), 8 },
        { "android fulfill, second text always empty",
            [&] { MessageDispatcher::monetization_android_transaction_fulfill(nullptr, 7, nine[0], nine[1], nine[2], nine[3],
                      nine[4], nine[5], nine[6], nine[7], nine[8], 1.7e12); },
            119, fulfillFields, 52 + 9 },
        { "android cancel",
            [&] { MessageDispatcher::monetization_android_transaction_cancel(nullptr, 7, nine[0], nine[1], nine[2], nine[3],
                      nine[4], nine[5], nine[6], nine[7], nine[8], 1.7e12); },
            120, fulfillFields, 52 + 9 },
        { "ios products", [] { MessageDispatcher::monetization_ios_loadProducts(nullptr, 7); }, 122, I(7), 8 },
        { "ios fulfill", [] { MessageDispatcher::monetization_ios_transaction_fulfill(nullptr, 7, "rcpt"); }, 123, I(7) + S("rcpt"), 12 + 4 },
        { "rubies query", [] { MessageDispatcher::rubies_cashout_query(nullptr, 7); }, 130, I(7), 8 },
        { "cash out 12.5 rubies", [] { MessageDispatcher::rubies_cashout(nullptr, 7, 12.5, "a@b.c"); }, 131, I(7) + D(1250) + S("a@b.c"), 20 + 5 },
        { "ruby history", [] { MessageDispatcher::ruby_cashout_history(nullptr, 7); }, 132, I(7), 8 },
        { "leaderboard this month", [] { MessageDispatcher::leaderboard_currentMonth(nullptr, 7); }, 134, I(7), 8 },
        { "leaderboard last month", [] { MessageDispatcher::leaderboard_lastMonth(nullptr, 7); }, 135, I(7), 8 },
    });
}

namespace {

// Adds the account events and a clean LocalPlayer to the shared decode fixture.
class AccountDecode : public DecodeTest {
protected:
    void SetUp() override
    {
        // The base fixture is set up first and torn down last, so the steps here run while it is
        // in place.
        DecodeTest::SetUp();
        LocalPlayer::reset();
        // An event that a test below asks for by name has to be in this list; a new reply needs
        // its name added here too.
        watch({ "SETTINGS_LOADED", "GET_FUNDS", "GET_MY_ACCOUNT", "DAILY_BONUS", "MINI_STATS",
            "BUY_PLAY_MONEY_FOR_GOLD_QUERY", "BUY_PLAY_MONEY_FOR_GOLD_BUY", "INSUFFICIENT_GOLD_TOURNEY",
            "CHANGE_PASSWORD", "LEADERBOARD_GET", "SIGNUP_IS_FREE__USERNAME", "SIGNUP_IS_FREE__NICKNAME",
            "MONETIZATION_ANDROID_LOAD_PRODUCTS", "MONETIZATION_ANDROID_TRANSACTION_FULFILL",
            "MONETIZATION_IOS_LOAD_PRODUCTS", "MONETIZATION_IOS_TRANSACTION_FULFILL", "RUBIES_CASHOUT_QUERY",
            "RUBIES_CASHOUT_RESPONSE", "RUBY_CASHOUT_HISTORY", "LEADERBOARD_CURRENT_MONTH", "LEADERBOARD_LAST_MONTH" });
    }
    void TearDown() override
    {
        // The settings, account and mini-stats tests change the static player, and later tests in
        // the same process would see those values.
        LocalPlayer::reset();
        DecodeTest::TearDown();
    }
};

// A player's ticket of kind `kind`, then the same layout for a kind definition.
PayloadBuilder& playerTicket(PayloadBuilder& b, qint32 id, qint32 kind)
{
    // Only the first two numbers matter to the tests: the ticket's own id, then the id of its
    // kind, which is the key for the join. The builder is returned so calls can be chained.
    return b.i32(id).i32(kind).i32(5).boolean(false).f64(0).f64(0).str("").i32(1).i32(-1);
}
PayloadBuilder& ticketKind(PayloadBuilder& b, qint32 id, const QString& name)
{
    // Here the first number is the kind's id, matched against the second number of a player's
    // ticket. The name is the third of the four texts, and the closing 500 is the exchange amount
    // in hundredths, read back as 5.0.
    return b.i32(id).i32(1).i32(-1).f64(0).f64(0).str("").str("").str(name).str("").boolean(true).i32(0).f64(500);
}

} // namespace

TEST_F(AccountDecode, SettingsWriteTheSessionAndOnlyWhenPresent)
{
    // The first flag says whether settings follow. The zero after it would turn sound off if it
    // were read as the sound flag, so sound staying on shows that the decoder stopped at the first
    // flag; no event is raised either.
    worker.processEvent(PayloadBuilder(Move::s_settings).boolean(false).i32(0).payload());
    EXPECT_TRUE(LocalPlayer::sound);
    EXPECT_TRUE(seen.isEmpty());
    // With the flag set, the next boolean is the sound setting, and it reaches LocalPlayer as well
    // as the bus.
    worker.processEvent(PayloadBuilder(Move::s_settings).boolean(true).boolean(false).payload());
    EXPECT_FALSE(LocalPlayer::sound);
    EXPECT_EQ(eventNames(), QStringList { "SETTINGS_LOADED" });
}

TEST_F(AccountDecode, AccountJoinsTicketsToTheirKinds)
{
    // Starts from a known avatar, so the null found later must have been written by the reply and
    // is not just the reset value.
    LocalPlayer::avatar = QStringLiteral("old");
    PayloadBuilder b(Move::s_getMyAccount);
    b.str("Nick").str("user").i32(0); // no avatar
    // Two currencies, each as id, available and table amount: id 1 with 12345 and 50 gives 123.45
    // and 0.5, id 4 with 250 and 0 gives 2.5 and 0.
    b.i32(2).i32(1).f64(12345).f64(50).i32(4).f64(250).f64(0); // chips and rubies
    b.i32(2);
    // Ticket 100 is of kind 7, which the list of kinds below leaves out; ticket 101 is of kind 9,
    // which is there.
    playerTicket(b, 100, 7);
    playerTicket(b, 101, 9);
    b.i32(2);
    // Kind 4 belongs to no ticket, and kind 9 comes first while its ticket comes second, so a join
    // by position instead of by id would fail.
    ticketKind(b, 9, "Nine");
    ticketKind(b, 4, "Four");
    worker.processEvent(b.payload());

    const auto r = last<GetMyAccountResponse>("GET_MY_ACCOUNT");
    // Stops the test when no such event arrived, since the lines below dereference the pointer.
    ASSERT_TRUE(r);
    EXPECT_EQ(r->nickname, "Nick");
    EXPECT_EQ(r->username, "user");
    EXPECT_FALSE(r->avatar.has_value());
    // Null, not merely empty: QString tells the two apart, and the mini-stats test expects the
    // other one.
    EXPECT_TRUE(LocalPlayer::avatar.isNull());
    ASSERT_EQ(r->currencies.size(), 2);
    // Exact comparison of doubles works because dividing 12345 by 100 rounds to the same double as
    // the literal 123.45. Scaling by 0.01 instead could miss by the last bit.
    EXPECT_EQ(r->currencies[0]->available, 123.45);
    EXPECT_EQ(r->currencies[0]->table, 0.5);
    EXPECT_EQ(r->currencies[1]->currencyName, GameConstants::getCurrencyIDString(4));
    ASSERT_EQ(r->satelliteTickets.size(), 2);
    EXPECT_EQ(r->satelliteTickets[0]->id, 100);
    // A ticket whose kind is unknown is kept in the list, with a null model and no name, so
    // callers must test for both.
    EXPECT_FALSE(r->satelliteTickets[0]->satelliteTicketModel);
    EXPECT_FALSE(r->satelliteTickets[0]->name().has_value());
    ASSERT_TRUE(r->satelliteTickets[1]->satelliteTicketModel);
    EXPECT_EQ(r->satelliteTickets[1]->name(), QString("Nine"));
    EXPECT_EQ(r->satelliteTickets[1]->satelliteTicketModel->exchangeAmount, 5.0);
}

TEST_F(AccountDecode, MiniStatsSetTheAvatarToTheEmptyText)
{
    // The zero after the name gives an empty avatar, where the account reply turns a zero in the
    // same position into a null one. The amounts 150, 2 and 99 become 1.5, 0.02 and 0.99; the 1
    // before the rubies would show up as 0.01 if the wrong field were read.
    worker.processEvent(PayloadBuilder(Move::s_miniStats).f64(150).f64(2).str("N").i32(0).f64(1).f64(99).payload());
    const auto r = last<MiniStatsResponse>("MINI_STATS");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->chips, 1.5);
    EXPECT_EQ(r->gold, 0.02);
    EXPECT_EQ(r->rubies, 0.99);
    EXPECT_FALSE(LocalPlayer::avatar.isNull());
    EXPECT_TRUE(LocalPlayer::avatar.isEmpty());
}

TEST_F(AccountDecode, RepliesToRecords)
{
    // One reply per row: the payload to feed, the single event it must raise, and a check of the
    // decoded record. The check takes the fixture as an argument because the lambdas capture
    // nothing.
    struct Case {
        const char* name;
        QByteArray payload;
        QString event;
        std::function<void(const AccountDecode&)> check;
    };
    // Where a reply is built with compressedPayload() the decoder expects a compressed body, so a
    // new row has to use the form that belongs to its message id.
    const QList<Case> cases = {
        { "funds", PayloadBuilder(Move::s_getFunds).i32(1).i32(1).f64(1000).f64(0).payload(), "GET_FUNDS",
            [](const AccountDecode& t) {
                // One currency, id 1, with 1000 hundredths available. The name is not in the
                // payload; it is looked up from the id.
                const auto r = t.last<GetFundsResponse>("GET_FUNDS");
                ASSERT_EQ(r->currencies.size(), 1);
                EXPECT_EQ(r->currencies[0]->available, 10.0);
                EXPECT_EQ(r->currencies[0]->currencyName, GameConstants::getCurrencyIDString(1));
            } },
        { "daily bonus", PayloadBuilder(Move::s_dailyBonus).f64(100).f64(200).f64(300).f64(400).payload(), "DAILY_BONUS",
            [](const AccountDecode& t) {
                // The four amounts all differ, so reading a neighbouring field is caught: gold is
                // the second, 200, and rubies the fourth, 400.
                const auto r = t.last<DailyBonusResponse>("DAILY_BONUS");
                EXPECT_EQ(r->model->gold, 2.0);
                EXPECT_EQ(r->model->rubies, 4.0);
            } },
        { "bought chips", PayloadBuilder(Move::s_buyPlayMoneyForGold_Buy).boolean(true).f64(900).f64(100).f64(1000000).payload(),
            "BUY_PLAY_MONEY_FOR_GOLD_BUY",
            [](const AccountDecode& t) {
                const auto r = t.last<BuyPlayMoneyForGoldBuyResponse>("BUY_PLAY_MONEY_FOR_GOLD_BUY");
                EXPECT_TRUE(r->isSuccess);
                // 900, 100 and 1000000 hundredths arrive as 9, 1 and 10000.
                EXPECT_EQ(r->goldAvailable, 9.0);
                EXPECT_EQ(r->goldBuyAmount, 1.0);
                EXPECT_EQ(r->playMoney, 10000.0);
            } },
        { "tournament needs gold", PayloadBuilder(Move::s_goldInsufficientTourney).i32(1).i32(2).i32(3).i32(2).i32(8).f64(500).f64(120).payload(),
            "INSUFFICIENT_GOLD_TOURNEY",
            [](const AccountDecode& t) {
                const auto r = t.last<InsufficientGoldTourneyResponse>("INSUFFICIENT_GOLD_TOURNEY");
                // The tournament id is the second integer, the game type the third and the room
                // the fifth. The fourth repeats the value 2 and is not checked.
                EXPECT_EQ(r->tournamentID, 2);
                EXPECT_EQ(r->gameTypeID, 3);
                EXPECT_EQ(r->roomID, 8);
                EXPECT_EQ(r->gold, 5.0);
                EXPECT_EQ(r->hisAvailableGold, 1.2);
            } },
        { "password refused", PayloadBuilder(Move::s_account_passwordChange).boolean(false).i32(2).payload(), "CHANGE_PASSWORD",
            [](const AccountDecode& t) {
                const auto r = t.last<ChangePassword_Response>("CHANGE_PASSWORD");
                EXPECT_FALSE(r->isSuccess);
                EXPECT_EQ(r->errorMessageID(), 2);
                // The payload carries only the code 2 and no text, so the message must be produced
                // on the client from that code.
                EXPECT_FALSE(r->errorMessage.isEmpty());
            } },
        { "leaderboard (compressed)",
            PayloadBuilder(Move::s_leaderboard_get).i32(0).i32(10).i32(3).i32(1).i32(1).str("Top").str("").f64(123456).compressedPayload(),
            "LEADERBOARD_GET",
            [](const AccountDecode& t) {
                const auto r = t.last<LeaderboardGetResponse>("LEADERBOARD_GET");
                EXPECT_EQ(r->limit, 10);
                // The amount is a field of its own and not the length of the list: it says 3 while
                // one row follows.
                EXPECT_EQ(r->amount, 3);
                ASSERT_EQ(r->list.size(), 1);
                EXPECT_EQ(r->list[0]->nickname, "Top");
                EXPECT_EQ(r->list[0]->chips, 1234.56);
            } },
        { "last month's leaderboard, empty", PayloadBuilder(Move::s_leaderboard_lastMonth).i32(0).compressedPayload(),
            "LEADERBOARD_LAST_MONTH",
            [](const AccountDecode& t) { EXPECT_TRUE(t.last<LEADERBOARD_LAST_MONTH_response>("LEADERBOARD_LAST_MONTH")->list.isEmpty()); } },
        { "user name taken", PayloadBuilder(Move::s_signupIsFree_username).boolean(false).str("alice").payload(),
            "SIGNUP_IS_FREE__USERNAME",
            [](const AccountDecode& t) {
                // The name comes back with the answer, so a reply can be matched to the text it
                // was asked about.
                const auto r = t.last<SignupIsFree_Username_Response>("SIGNUP_IS_FREE__USERNAME");
                EXPECT_FALSE(r->isFree);
                EXPECT_EQ(r->username, "alice");
            } },
        { "android products keep gold and price unscaled",
            PayloadBuilder(Move::s_monetization_android_loadProducts).str("r1").str("dk").str("r2").str("KEY").i32(1)
                .i32(3).str("gold_5000").f64(5000).f64(4.99).str("Pile").str("of gold").compressedPayload(),
            "MONETIZATION_ANDROID_LOAD_PRODUCTS",
            [](const AccountDecode& t) {
                const auto r = t.last<MonetizationAndroidLoadProductsResponse>("MONETIZATION_ANDROID_LOAD_PRODUCTS");
                EXPECT_EQ(r->androidConfig->googleAppKey, "KEY");
                ASSERT_EQ(r->list.size(), 1);
                EXPECT_EQ(r->list[0]->productID, "gold_5000");
                // Sent as 5000 and 4.99 and kept that way. Dividing by 100 here, as most other
                // amounts need, would give 50 gold for 0.0499.
                EXPECT_EQ(r->list[0]->amount, 5000.0);
                EXPECT_EQ(r->list[0]->costUSD, 4.99);
            } },
        { "ios fulfilment", PayloadBuilder(Move::s_monetization_ios_transaction_fulfill).boolean(false).str("ERROR_SIGNATURE").f64(50).payload(),
            "MONETIZATION_IOS_TRANSACTION_FULFILL",
            [](const AccountDecode& t) {
                const auto r = t.last<MonetizationIOSTransactionFulfillResponse>("MONETIZATION_IOS_TRANSACTION_FULFILL");
                EXPECT_EQ(r->errorString, MonetizationIOSTransactionFulfillResponse::ERROR_SIGNATURE);
                // Already in dollars on the wire, so 50 stays 50.
                EXPECT_EQ(r->goldInDollars, 50.0);
            } },
        { "ruby cash-out", PayloadBuilder(Move::s_rubies_cashout).f64(1250).f64(0).f64(500).boolean(false).boolean(true).boolean(false).payload(),
            "RUBIES_CASHOUT_RESPONSE",
            [](const AccountDecode& t) {
                const auto r = t.last<RubiesCashoutResponse>("RUBIES_CASHOUT_RESPONSE");
                EXPECT_EQ(r->available, 12.5);
                EXPECT_EQ(r->cashoutAmount, 5.0);
                // Of the three closing flags only the second is true, so a shift by one position
                // would set the wrong reason.
                EXPECT_TRUE(r->isFailBecause_minCashoutConstraint);
                EXPECT_FALSE(r->isFailBecause_insufficient);
            } },
        { "ruby history (compressed)",
            PayloadBuilder(Move::s_ruby_cashout_history).i32(1).i32(1).i32(5).f64(700).f64(1.6e12).f64(0).f64(0)
                .str("N").str("a@b").boolean(false).compressedPayload(),
            "RUBY_CASHOUT_HISTORY",
            [](const AccountDecode& t) {
                const auto r = t.last<RUBY_CASHOUT_HISTORY_Response>("RUBY_CASHOUT_HISTORY");
                ASSERT_EQ(r->list.size(), 1);
                // 700 hundredths, while the 1.6e12 after it is not an amount in this record's
                // checks.
                EXPECT_EQ(r->list[0]->amount, 7.0);
                EXPECT_EQ(r->list[0]->contactInfo, "a@b");
            } },
    };
    for (const Case& c : cases) {
        // All rows share one fixture, so the events of the row before must go first or the exact
        // comparison below would see two.
        seen.clear();
        worker.processEvent(c.payload);
        // Compares the whole list, so an extra event fails as well as a missing one. It must be
        // fatal and come before the check, which dereferences the record without testing it.
        ASSERT_EQ(eventNames(), QStringList { c.event }) << c.name;
        c.check(*this);
    }
}
