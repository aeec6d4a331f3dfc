/*
 * Checks plain records that carry account, session and administration replies, built by their
 * constructors and not read from the wire. The tests cover the equality of the three-id table
 * identity, the text that follows an error id, the pairing of satellite tickets with their kinds,
 * the difference between a null and an empty text, and the values that records start with. They
 * don't depend on each other; the password test alone sets up texts for the record to look up.
 */
#include "events/responses/AdminCancelTournamentResponse.h"
#include "events/responses/AdminConnectedPlayersListResponse.h"
#include "events/responses/AdminIsTourneyOnGameServerResponse.h"
#include "events/responses/BuyPlayMoneyForGoldBuyResponse.h"
#include "events/responses/BuyPlayMoneyForGoldQueryResponse.h"
#include "events/responses/ChangePassword_Response.h"
#include "events/responses/ConnectedPlayersResponse.h"
#include "events/responses/DailyBonusResponse.h"
#include "events/responses/GameIDResponse.h"
#include "events/responses/GameServerStateChangeResponse.h"
#include "events/responses/GetFundsResponse.h"
#include "events/responses/GetMyAccountResponse.h"
#include "events/responses/HAND_HISTORY_FOR_PERIOD_Response.h"
#include "events/responses/HandHistoryResponse.h"
#include "events/responses/LEADERBOARD_CURRENT_MONTH_response.h"
#include "events/responses/LEADERBOARD_LAST_MONTH_response.h"
#include "events/responses/LeaderboardGetResponse.h"
#include "events/responses/LoggedInResponse.h"
#include "events/responses/LoggedOutResponse.h"
#include "events/responses/MiniStatsResponse.h"
#include "events/responses/MonetizationAndroidLoadProductsResponse.h"
#include "events/responses/MonetizationAndroidTransactionFulfillResponse.h"
#include "events/responses/MonetizationIOSLoadProductsResponse.h"
#include "events/responses/MonetizationIOSTransactionFulfillResponse.h"
#include "events/responses/RUBY_CASHOUT_HISTORY_Response.h"
#include "events/responses/RubiesCashoutQueryResponse.h"
#include "events/responses/RubiesCashoutResponse.h"
#include "events/responses/SignupIsFree_Nickname_Response.h"
#include "events/responses/SignupIsFree_Username_Response.h"

#include "support/TestTexts.h"

#include <gtest/gtest.h>

using namespace felt;

TEST(TableIdentity, MatchesOnlyWhenAllThreeIdsAreEqual)
{
    // The cases change one id at a time, so each of the three comparisons is shown to matter:
    // tableID 8 for 7, gameTourneyID 5 for -1, gameTypeID 4 for 3.
    const GameIDResponse table(3, -1, 7);
    struct Case {
        GameIDResponse other;
        bool match;
    } cases[] = {
        { { 3, -1, 7 }, true }, { { 3, -1, 8 }, false }, { { 3, 5, 7 }, false }, { { 4, -1, 7 }, false },
        { { -1, -1, -1 }, false }, // -1 is no wildcard
    };
    for (const Case& c : cases)
        EXPECT_EQ(table.isMatch(c.other), c.match)
            << c.other.gameTypeID << "," << c.other.gameTourneyID << "," << c.other.tableID;
    // An identity built without arguments names no table: with tableID -1 it can't equal the
    // identity of table 7 above.
    const GameIDResponse fresh;
    EXPECT_EQ(fresh.tableID, -1);
    EXPECT_EQ(fresh.gameTourneyID, -1);

    // A record that extends the identity matches by it.
    const HandHistoryResponse hand(3, -1, 7, true, 1234567, 0, 1234566, QStringLiteral("..."));
    EXPECT_TRUE(hand.isMatch(table));
    EXPECT_TRUE(hand.isFound);
    EXPECT_EQ(hand.handNumber, 1234567);
    EXPECT_EQ(hand.handNumberNext, 0);
    EXPECT_EQ(hand.handNumberPrevious, 1234566);
}

TEST(SessionRecords, PasswordChangeErrorTexts)
{
    // The texts are keyed by the names of the constants and have to be in place before an id is
    // set, as setting the id fills errorMessage from them.
    test::TestTexts texts({ { "ERROR_MESSAGE____NEW_PASSWORDS_DONT_MATCH", "The new passwords don't match." },
        { "ERROR_MESSAGE____OLD_PASS_DOESNT_MATCH", "The old password is wrong." } });
    struct Case {
        qint32 id;
        const char* text;
    } cases[] = {
        { ChangePassword_Response::ERROR_MESSAGE____NEW_PASSWORDS_DONT_MATCH,
            "The new passwords don't match." },
        { ChangePassword_Response::ERROR_MESSAGE____OLD_PASS_DOESNT_MATCH, "The old password is wrong." },
        { 3, "" },
        { 0, "" },
        { -1, "" },
    };
    for (const Case& c : cases) {
        ChangePassword_Response m;
        // Sets a known text first, so that the ids 3, 0 and -1 have something to clear. Without
        // this step their empty result could be just the text that a new record starts with.
        m.errorMessageID(ChangePassword_Response::ERROR_MESSAGE____OLD_PASS_DOESNT_MATCH);
        m.errorMessageID(c.id); // a later id replaces the earlier text
        // The id is kept even when it has no text: after 3, errorMessageID() returns 3 and
        // errorMessage is empty.
        EXPECT_EQ(m.errorMessageID(), c.id);
        EXPECT_EQ(m.errorMessage, QString::fromLatin1(c.text));
    }
}

namespace {
// Stand-ins with the fields the join reads.
struct Kind {
    qint32 id = 0;
    QString name;
};
struct Ticket {
    qint32 id = 0;
    // Matched against Kind::id; the ticket's own id takes no part in the pairing.
    qint32 satelliteTicketID = 0;
};
// The result type of the join, which builds it from a ticket and the kind found for it. The kind
// is shared with the input list, and is null when none matches.
struct Joined {
    Joined(const Ticket& t, std::shared_ptr<Kind> k)
        : ticketID(t.id)
        , kind(std::move(k))
    {
    }
    qint32 ticketID;
    std::shared_ptr<Kind> kind;
};
} // namespace

TEST(SessionRecords, AccountTicketsArePairedWithTheFirstMatchingKind)
{
    const QList<std::shared_ptr<Ticket>> tickets {
        std::make_shared<Ticket>(Ticket { 1, 10 }),
        std::make_shared<Ticket>(Ticket { 2, 99 }), // no such kind
        std::make_shared<Ticket>(Ticket { 3, 20 }),
        std::make_shared<Ticket>(Ticket { 4, 10 }),
    };
    const QList<std::shared_ptr<Kind>> kinds {
        std::make_shared<Kind>(Kind { 20, QStringLiteral("B") }),
        std::make_shared<Kind>(Kind { 10, QStringLiteral("A") }),
        std::make_shared<Kind>(Kind { 10, QStringLiteral("A again") }),
    };
    // Ticket 1 asks for 10 and gets kinds[1], ticket 2 asks for 99 and gets null, ticket 3 asks
    // for 20 and gets kinds[0]. The result keeps the order of the tickets, not that of the kinds.
    const auto joined = GetMyAccountResponse::joinSatelliteTickets<Joined>(tickets, kinds);
    ASSERT_EQ(joined.size(), 4);
    EXPECT_EQ(joined[0]->ticketID, 1);
    // Compares pointers, so another kind object with the same id, such as kinds[2], would fail
    // here.
    EXPECT_EQ(joined[0]->kind, kinds[1]);
    EXPECT_EQ(joined[1]->ticketID, 2);
    EXPECT_EQ(joined[1]->kind, nullptr);
    EXPECT_EQ(joined[2]->kind, kinds[0]);
    EXPECT_EQ(joined[3]->kind, kinds[1]); // the first of two matches

    // Even with no kinds to search, the first ticket is kept and has a null kind.
    EXPECT_TRUE(
        GetMyAccountResponse::joinSatelliteTickets<Joined>(tickets, QList<std::shared_ptr<Kind>>())[0]->kind
        == nullptr);
}

TEST(SessionRecords, NoneDiffersFromEmpty)
{
    // The account's avatar can be none; the mini statistics hold the empty text.
    const GetMyAccountResponse account;
    EXPECT_FALSE(account.avatar.has_value());
    EXPECT_TRUE(account.satelliteTickets.isEmpty());
    const MiniStatsResponse mini;
    EXPECT_TRUE(mini.avatar.isEmpty());

    // A default QString is null, and isNull() is false for a text that is merely empty, so the
    // check shows that the constructor passes the missing nickname on unchanged.
    const LoggedOutResponse noNickname(QString(), QStringLiteral("10.0.0.1:9000"), 1, QStringLiteral("Main"));
    EXPECT_TRUE(noNickname.nickname.isNull());
    EXPECT_EQ(noNickname.IP_PORT, QStringLiteral("10.0.0.1:9000"));
    EXPECT_EQ(noNickname.logoutCodeID, 1);
    EXPECT_EQ(noNickname.gameServerName, QStringLiteral("Main"));
    const LoggedOutResponse withNickname(QStringLiteral("Mia"), QString(), 0, QString());
    EXPECT_EQ(withNickname.nickname, QStringLiteral("Mia"));
}

TEST(SessionRecords, BuiltRecordsStartCleared)
{
    const ConnectedPlayersResponse stats;
    EXPECT_EQ(stats.ringGameTablesRunning + stats.connectedPlayers + stats.connectedRealPlayers
            + stats.fastPokerRingGameTablesRunning + stats.sitnGoes + stats.tournaments + stats.totalTables
            + stats.slotLottoGames,
        0);

    // The numbers 1 to 5 all differ, so the check of fastPokRingGameTables below ties it to the
    // seventh argument, 3, and not to a neighbour.
    const ConnectedPlayersListModel row(
        7, QStringLiteral("u"), QStringLiteral("n"), 1, true, 2, 3, 4, 5, 60000);
    // make_shared copies the row, so the list holds an entry of its own. The third argument, 20,
    // is the one that ends up in limit2.
    const AdminConnectedPlayersListResponse list(
        40, 10, 20, { std::make_shared<ConnectedPlayersListModel>(row) });
    EXPECT_EQ(list.totalNumPlayers, 40);
    EXPECT_EQ(list.limit2, 20);
    ASSERT_EQ(list.list.size(), 1);
    EXPECT_EQ(list.list[0]->fastPokRingGameTables, 3);
    EXPECT_EQ(list.list[0]->sessionLength, 60000);

    const AdminIsTourneyOnGameServerResponse onServer(12, true);
    EXPECT_TRUE(onServer.isTournamentOnGameServer);
    const AdminCancelTournamentResponse cancel(12, QStringLiteral("done"), false);
    EXPECT_EQ(cancel.message, QStringLiteral("done"));
    EXPECT_FALSE(cancel.isCancelledSuccess);

    // The fulfilment failure texts equal their names.
    EXPECT_EQ(MonetizationAndroidTransactionFulfillResponse::ERROR_DEVELOPER_PAYLOAD_1,
        QStringLiteral("ERROR_DEVELOPER_PAYLOAD_1"));
    EXPECT_EQ(MonetizationIOSTransactionFulfillResponse::ERROR_PRODUCT_DOESNT_EXIST,
        QStringLiteral("ERROR_PRODUCT_DOESNT_EXIST"));
}
