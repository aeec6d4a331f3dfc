/*
 * Checks both directions of the tournament protocol: the frames that MessageDispatcher sends, and
 * the responses and events that the worker makes of lobby views, pushes, query replies and
 * registration outcomes. Helper functions build whole messages field by field, and the tests share
 * them, some also unpacking a body to damage it and pack it again. The registration tests also
 * follow JoinedTournaments, a static set that outlives a message and a test, which is why the
 * fixture empties it on both sides. Since the expected values follow from the order and numbers in
 * the helpers, changing a helper means checking every test that uses it.
 */
#include "DecodeFixture.h"

#include "constants/GameConstants.h"
#include "constants/Move.h"
#include "events/responses/PushT_Lobby_BlindsLevelResponse.h"
#include "events/responses/PushT_Lobby_ChipsResponse.h"
#include "events/responses/PushT_Lobby_PlayersResponse.h"
#include "events/responses/PushT_Lobby_PrizePoolResponse.h"
#include "events/responses/PushT_Lobby_PrizeScheduleResponse.h"
#include "events/responses/PushT_Lobby_Tables_DetailResponse.h"
#include "events/responses/PushT_Lobby_Tables_RemoveResponse.h"
#include "events/responses/PushT_Lobby_BreakingResponse.h"
#include "events/responses/T_CloseIfThisTournamentStateResponse.h"
#include "events/responses/T_Lobby_ViewANNOUNCEDResponse.h"
#include "events/responses/T_Lobby_ViewCOMPLETEDResponse.h"
#include "events/responses/T_Lobby_ViewInfoResponse.h"
#include "events/responses/T_Lobby_ViewMTTGridBuddyResponse.h"
#include "events/responses/T_Lobby_ViewRUNNINGResponse.h"
#include "events/responses/T_Lobby_ViewSitnGoGridBuddyResponse.h"
#include "events/responses/T_ReentryPlayerBustedOutResponse.h"
#include "events/responses/T_RegisterQueryResponse.h"
#include "events/responses/T_RegisterUnregisterResponse.h"
#include "events/responses/T_UnregisterQueryResponse.h"
#include "events/EventBundles.h"
#include "models/BountyResultModel.h"
#include "models/BuddyPlayerPlacementModel.h"
#include "models/JoinedTournaments.h"
#include "models/LobbyTournamentInfoModel.h"
#include "models/TableDetailGridModel.h"
#include "models/TableGridModel.h"

using namespace felt;
using namespace felt::test;

namespace {

// Tournament and ring game types, as the lookups of GameConstants see them.
qint32 tourneyGameType()
{
    // The first id that is a tournament but not a sit-and-go is taken, since both lookups are
    // asked and the tests need a type that is plainly one kind.
    for (qint32 g = 0; g < 200; ++g)
        if (GameConstants::isTournamentStructure(g) && !GameConstants::isSitnGoStructure(g))
            return g;
    // None of the ids 0 to 199 fits; Pushes asserts against this value before it builds a message
    // with it.
    return -1;
}
qint32 ringGameType()
{
    // A ring type is found by exclusion: the first id that neither lookup claims.
    for (qint32 g = 0; g < 200; ++g)
        if (!GameConstants::isTournamentStructure(g) && !GameConstants::isSitnGoStructure(g))
            return g;
    return -1;
}

// Sub-records in their smallest forms.
PayloadBuilder& freeroll(PayloadBuilder& b, qint32 row) { return b.i32(4).i32(row).f64(0).i32(1).i32(-1); }
// Appends one player entry: the entry id, a second id ten times as large, the nickname, the avatar
// and the chips. With avatarCount 0 the avatar is a bare zero, which the reader turns into no
// avatar; with 3 it is the text "aaa".
PayloadBuilder& player(PayloadBuilder& b, qint32 entry, const QString& nick, qint32 avatarCount, double chips)
{
    b.i32(entry).i32(entry * 10).str(nick);
    if (avatarCount == 0)
        b.i32(0);
    else
        b.str(QString(avatarCount, u'a'));
    return b.i32(0).f64(chips).boolean(true);
}

// Starts and ends each test with an empty joined set. The set is static, so a tournament
// registered in one test would otherwise still be joined in the next and make its checks pass or
// fail by test order.
class TournamentDecode : public DecodeTest {
protected:
    void SetUp() override
    {
        DecodeTest::SetUp();
        JoinedTournaments::clear();
        // Several pushes exist in a lobby and a plain form, such as PUSHT_LOBBY_CHIPS and
        // PUSHT_CHIPS. Both names are watched, so a test can tell which of the two was raised.
        watch({ "T_LOBBY_VIEW_ANNOUNCED", "T_LOBBY_VIEW_REGISTERING", "T_LOBBY_VIEW_RUNNING", "T_LOBBY_VIEW_COMPLETED",
            "T_LOBBY_VIEW_INFO", "T_LOBBY_VIEW_SITNGO_GRIDBUDDY", "T_LOBBY_VIEW_MTT_GRIDBUDDY",
            "T_CLOSE_IF_THIS_TOURNAMENTSTATE", "LOBBY_DIALOG", "PUSHT_LOBBY_BREAKING", "PUSHT_LOBBY_PRIZE_SCHEDULE",
            "PUSHT_LOBBY_PRIZE_POOL", "PUSHT_LOBBY_PLACEMENT_PAID_LIST", "PUSHT_LOBBY_REMAINING_ENTRANTS_AND_TABLES",
            "PUSHT_LOBBY_BLINDS_AND_LEVEL", "PUSHT_LOBBY_PLAYERS", "PUSHT_PLAYERS", "PUSHT_LOBBY_CHIPS", "PUSHT_CHIPS",
            "PUSHT_LOBBY_BUSTOUT_SET_PLACEMENT", "PUSHT_BUSTOUT_SET_PLACEMENT", "PUSHT_LOBBY_TABLES_ADD",
            "PUSHT_LOBBY_TABLES_REMOVE", "PUSHT_LOBBY_TABLES_UPDATE", "PUSHT_LOBBY_TABLES_UPDATEMORETHANONE",
            "PUSHT_LOBBY_TABLE_DETAIL", "T_REGISTER_QUERY", "T_UNREGISTER_QUERY", "T_REGISTER_UNREGISTER",
            "T_REENTRY_QUERY", "T_REENTRY_PLAYER_BUSTED_OUT_DIALOG", "REENTRY_BUTTON_VISIBLE_QUERY" });
    }
    void TearDown() override
    {
        JoinedTournaments::clear();
        DecodeTest::TearDown();
    }
};

// The announced view of tournament 7 with `goldWire` as its last amount.
QByteArray announcedView(double goldWire)
{
    // The identity leads the body: tournament type 2, tournament 7, room type 1, room -1, game
    // type 50. The other full views start in the same way, while the query replies further down
    // send only the tournament and the game type.
    PayloadBuilder b(Move::s_t_lobby_viewANNOUNCED);
    b.i32(2).i32(7).i32(1).i32(-1).i32(50).str("Sunday").str("big one").f64(1.6e12).f64(1.7e12).f64(600000);
    b.i32(2).i32(90).i32(9).f64(1500);
    b.i32(1).f64(1.7e12); // starts at a date
    b.i32(0).i32(1); // standard end
    b.boolean(true).i32(3).boolean(false).i32(0); // no prize schedules
    // Money goes out in hundredths: the guaranteed pool 1000000 is read as 10000.0 and the pool
    // 250 as 2.5.
    b.f64(1000000).f64(250).boolean(true).i32(0).i32(0);
    // The count has to match the options written after it. One too many and the reader would take
    // the unregistration fields for another option.
    b.i32(2);
    freeroll(b, 11);
    freeroll(b, 12);
    b.boolean(true).f64(30).i32(0).i32(0); // unregistration, constraints, no re-entry
    // The first value is the number of entries allowed, which the announced view test expects to
    // be 1.
    b.i32(1).i32(0).i32(0).f64(0).i32(0).f64(0).i32(0).i32(0).f64(0);
    b.i32(0); // no rebuy kinds
    b.f64(goldWire).boolean(true);
    return b.compressedPayload();
}

QByteArray runningView()
{
    // Room type 3 and room 44 differ from the other views' 1 and -1 on purpose of the table check:
    // the table records below don't carry a room, so these values can only reach them from this
    // header.
    PayloadBuilder b(Move::s_t_lobby_viewRUNNING);
    b.i32(2).i32(7).i32(3).i32(44).i32(50).str("Sunday").str("").f64(1.6e12);
    // The order here is the reverse of the breaking push and of the table info dialog, which send
    // the next break first and the time left second.
    b.boolean(true).i32(4).f64(111).f64(222); // break time left, then next break
    b.i32(90).i32(80).i32(9).i32(95).i32(85);
    // The current level, a flag, then the next level and the time until it. Each level is its
    // number and three amounts with the big blind last, so the next big blind is 300.
    b.i32(2).i32(5).f64(50).f64(100).f64(200).boolean(true).i32(6).f64(75).f64(150).f64(300).f64(60000);
    b.f64(9000).f64(100).f64(1500);
    // Each table is its id, two stacks and its number of players, with the count of tables in
    // front. The second one is table 102 with 8 players.
    b.i32(2).i32(101).f64(9000).f64(500).i32(9).i32(102).f64(4000).f64(100).i32(8); // tables
    b.i32(0); // players
    b.i32(9).f64(1000000).f64(250).boolean(false);
    b.i32(0); // paid places
    b.i32(0).i32(0).boolean(false).i32(1).boolean(true).i32(0);
    // The view's gold. Here 250 stays 250.0, while the announced and completed views read the same
    // number as 2.5.
    b.f64(250).boolean(false);
    return b.compressedPayload();
}

QByteArray completedView()
{
    PayloadBuilder b(Move::s_t_lobby_viewCOMPLETED);
    b.i32(2).i32(7).i32(1).i32(-1).i32(50).str("Sunday").str("").f64(1.6e12).f64(1.61e12).i32(9).i32(9).i32(1).boolean(true);
    b.i32(0); // prize schedules
    // Ann has a name and no avatar, the second player an avatar and no name, so each of the two
    // fields is seen both present and empty.
    b.i32(2);
    player(b, 1, "ann", 0, 0);
    player(b, 2, "", 3, 0);
    b.i32(2); // bounty results
    // The first result is worth 1500, shared as 1000 for bob and 500 for cy; the second is 700
    // with eve as its single share. A result's shares follow it directly, led by their own count,
    // so a wrong count would run one result into the next.
    b.f64(1500).str("ann").i32(0).i32(2).f64(1000).str("bob").i32(0).f64(500).str("cy").i32(0);
    b.f64(700).str("dee").i32(0).i32(1).f64(700).str("eve").i32(0);
    b.f64(100000).f64(90000).boolean(true);
    b.i32(1).i32(1).i32(1).i32(10).str("ann").i32(0).i32(0); // one paid place with no prizes
    // After the gold of 250 come two flags with different values; the first one is the ranked
    // flag, which the test expects to be true.
    b.i32(0).f64(250).boolean(true).boolean(false);
    return b.compressedPayload();
}

QByteArray infoView()
{
    PayloadBuilder b(Move::s_t_lobby_viewInfo);
    b.i32(2).i32(7).i32(1).i32(-1).i32(50).str("Sunday").str("").i32(15).i32(30).boolean(true);
    b.i32(2).i32(90).i32(9).f64(1500);
    b.i32(0).i32(2); // sit-and-go start at two players
    // The last three integers are the number of constraints (4), a zero, and the number of entries
    // allowed (3). The announced view has the same run, so a field added to one probably touches
    // both helpers' readers.
    b.boolean(false).f64(0).i32(4).i32(0).i32(3);
    b.i32(0).i32(1); // end
    b.boolean(true).i32(20).i32(0).i32(0); // hand for hand; no breaks; no bounty
    b.i32(0).i32(0).f64(0).i32(0).f64(0).i32(0).i32(0).f64(0);
    b.i32(0);
    // A level here is its number, small blind, big blind, ante and duration. The ante comes after
    // the blinds, so level 2 has a big blind of 40 and an ante of 5.
    b.i32(2).i32(1).f64(10).f64(20).f64(0).f64(600).i32(2).f64(20).f64(40).f64(5).f64(600); // two levels
    b.boolean(false).i32(0).boolean(false).i32(0);
    b.i32(0); // no time bank
    b.f64(0).f64(0).boolean(false).i32(0);
    b.i32(1);
    freeroll(b, 3);
    b.f64(150).boolean(true).boolean(false);
    return b.compressedPayload();
}

// An entrance option list of two freerolls and their flags, then the rest of a query reply.
QByteArray queryReply(qint32 id, qint32 optionFlag2, qint32 totalEntries)
{
    // Tournament first, then game type. The flags are not stored with their options: both options
    // are written in full and the two flags follow as a block, so the reader has to pair them by
    // position.
    PayloadBuilder b(id);
    b.i32(7).i32(50).i32(2);
    freeroll(b, 11);
    freeroll(b, 12);
    b.i32(1).i32(optionFlag2).str("Sunday").i32(3).i32(totalEntries);
    // The entries get the ids 900, 901 and so on. Each names the option it was made with by kind 4
    // and row 11, which is the first freeroll above. With totalEntries 0 the entry count is the
    // last thing in the message, which a test below relies on.
    for (qint32 i = 0; i < totalEntries; ++i)
        b.i32(900 + i).i32(4).i32(11);
    return b.payload();
}

QByteArray successReply(qint32 id, qint32 totalEntries)
{
    // The fifth integer is the number of entries the player has after the operation. An
    // unregistration that leaves 1 keeps the tournament joined, and one that leaves 0 removes it.
    // The option is the last part of the body.
    PayloadBuilder b(id);
    b.i32(7).i32(50).i32(1).i32(1).i32(totalEntries).boolean(false).i32(3).f64(150);
    return freeroll(b, 11).payload();
}

} // namespace

// A table of outgoing messages. No answer is read here, so only the encoding of the arguments is
// at stake.
TEST(TournamentEncoder, Frames)
{
    // Each row holds a label, the call, the message id, the expected body and the size. The size
    // counts four bytes for the id in front of the body: three integers give 4 + 12 = 16, and the
    // hand history's four integers and one double give 4 + 16 + 8 = 28. A new argument therefore
    // changes the last two columns together. The body normally opens with the player id 7; the
    // hand history is the exception, with the player fourth.
    checkSendCases({
        { "subscribe ring", [] { MessageDispatcher::updateViewSubscription_RingGames(nullptr, 7, 1, -1); }, 37, I(7) + I(1) + I(-1), 16 },
        { "subscribe fast", [] { MessageDispatcher::updateViewSubscription_FastPokerRingGames(nullptr, 7, 1, -1); }, 47, I(7) + I(1) + I(-1), 16 },
        { "subscribe sit-and-go", [] { MessageDispatcher::updateViewSubscription_SitnGoes(nullptr, 7, 2, 5); }, 48, I(7) + I(2) + I(5), 16 },
        { "subscribe tournaments", [] { MessageDispatcher::updateViewSubscription_Tournaments(nullptr, 7, 3, 9); }, 49, I(7) + I(3) + I(9), 16 },
        { "subscribe lottery", [] { MessageDispatcher::updateViewSubscription_SlotLottoGames(nullptr, 7, 1, -1); }, 13005, I(7) + I(1) + I(-1), 16 },
        { "remove subscriptions", [] { MessageDispatcher::removeViewSubscriptions(nullptr, 7, 2, 5); }, 10026, I(7) + I(2) + I(5), 16 },
        { "icon keys", [] { MessageDispatcher::t_lobby_tournamentIconKeys(nullptr, 7); }, 59, I(7), 8 },
        { "ring long press", [] { MessageDispatcher::ringGame_longPress(nullptr, 7, 1, -1, 3, 42); }, 104, I(7) + I(1) + I(-1) + I(3) + I(42), 24 },
        { "play now", [] { MessageDispatcher::playNowRequest(nullptr, 7, -123); }, 107, I(7) + I(-123), 12 },
        { "view lobby", [] { MessageDispatcher::t_lobby_viewLobby(nullptr, 7, 11, 6); }, 50, I(7) + I(11) + I(6), 16 },
        { "create subscription", [] { MessageDispatcher::t_lobby_viewLobby_createSubscription(nullptr, 7, 11); }, 67, I(7) + I(11), 12 },
        { "close subscription", [] { MessageDispatcher::t_lobby_viewLobby_closeSubscription(nullptr, 7, 11); }, 52, I(7) + I(11), 12 },
        { "view info", [] { MessageDispatcher::t_lobby_viewInfo(nullptr, 7, 11); }, 53, I(7) + I(11), 12 },
        { "sit-and-go buddy", [] { MessageDispatcher::t_lobby_viewSitnGoGridBuddy(nullptr, 7, 11); }, 51, I(7) + I(11), 12 },
        { "tournament buddy", [] { MessageDispatcher::t_lobby_viewMTTGridBuddy(nullptr, 7, 11); }, 60, I(7) + I(11), 12 },
        { "close tournament buddy", [] { MessageDispatcher::t_lobby_closeMTTGridBuddy(nullptr, 7, 11); }, 61, I(7) + I(11), 12 },
        { "table detail", [] { MessageDispatcher::t_lobby_viewTableGridDetail(nullptr, 7, 11, 4); }, 66, I(7) + I(11) + I(4), 16 },
        { "register query", [] { MessageDispatcher::t_register_query(nullptr, 7, 11); }, 54, I(7) + I(11), 12 },
        { "unregister query", [] { MessageDispatcher::t_unregister_query(nullptr, 7, 11); }, 55, I(7) + I(11), 12 },
        { "register", [] { MessageDispatcher::t_register(nullptr, 7, 11, 0, 3, 2); }, 56, I(7) + I(11) + I(0) + I(3) + I(2), 24 },
        { "unregister", [] { MessageDispatcher::t_unregister(nullptr, 7, 11, 1, 4, 1); }, 57, I(7) + I(11) + I(1) + I(4) + I(1), 24 },
        { "re-entry query", [] { MessageDispatcher::t_reentry_query(nullptr, 7, 11); }, 62, I(7) + I(11), 12 },
        { "re-entry", [] { MessageDispatcher::t_reentry(nullptr, 7, 11, 4, 9); }, 63, I(7) + I(11) + I(4) + I(9), 20 },
        { "re-entry button?", [] { MessageDispatcher::t_rentry_button_visible_query(nullptr, 7, 11); }, 139, I(7) + I(11), 12 },
        { "re-entry options", [] { MessageDispatcher::t_rentry_options_dialog_query(nullptr, 7, 11); }, 140, I(7) + I(11), 12 },
        { "view ticket", [] { MessageDispatcher::viewSatelliteTicket(nullptr, 7, 5); }, 95, I(7) + I(5), 12 },
        { "view my ticket", [] { MessageDispatcher::viewPlayersSatelliteTicket(nullptr, 7, 80, 5, 2, 9); }, 96, I(7) + I(80) + I(5) + I(2) + I(9), 24 },
        { "exchange ticket", [] { MessageDispatcher::exchangeSatelliteTicket(nullptr, 7, 80, 2, 9); }, 93, I(7) + I(80) + I(2) + I(9), 20 },
        { "tourneys for ticket", [] { MessageDispatcher::getTourneysWSatelliteTicketAsEntranceType(nullptr, 7, 5); }, 94, I(7) + I(5), 12 },
        { "table info dialog", [] { MessageDispatcher::t_tourneyTableInfoDialog(nullptr, 7, 50, 11); }, 65, I(7) + I(50) + I(11), 16 },
        { "hand history: player id fourth", [] { MessageDispatcher::handHistory(nullptr, 7, 3, -1, 42, 123456789.0); },
            68, I(3) + I(-1) + I(42) + I(7) + D(123456789.0), 28 },
        { "hand history for a period: player id first, seconds", [] { MessageDispatcher::handHistoryForPeriod(nullptr, 7, 1.6e9, 1.7e9, 2, 9); },
            69, I(7) + D(1.6e9) + D(1.7e9) + I(2) + I(9), 32 },
    });
}

TEST_F(TournamentDecode, AnnouncedViewScalesItsGoldAndKeepsTheIdentity)
{
    // The 250 passed in is the gold at the very end of the body, so reading 2.5 below also shows
    // that everything before it was consumed at the right length.
    worker.processEvent(announcedView(250));
    const auto r = last<T_Lobby_ViewANNOUNCEDResponse>("T_LOBBY_VIEW_ANNOUNCED");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->gameTypeID, 50);
    EXPECT_EQ(r->gameTourneyID, 7);
    EXPECT_EQ(r->tableID, -1);
    EXPECT_EQ(r->tournamentTypeID, 2);
    EXPECT_EQ(r->maxPlayersPerTable, 9);
    EXPECT_EQ(r->startingChips, 1500.0);
    EXPECT_EQ(r->startCondition->startDateTime, 1.7e12);
    EXPECT_EQ(r->guaranteedPrizePool, 10000.0);
    EXPECT_EQ(r->prizePool, 2.5);
    ASSERT_EQ(r->entranceTypesAllowed.size(), 2);
    EXPECT_EQ(r->entranceTypesAllowed[1]->entranceTypeRowID, 12);
    EXPECT_EQ(r->numEntriesAllowed, 1);
    // Scaled by a hundred like the prize pool, unlike the gold of the running view.
    EXPECT_EQ(r->gold, 2.5);
    EXPECT_TRUE(r->isGPS);
}

TEST_F(TournamentDecode, RunningViewKeepsGoldUnscaledAndStampsTables)
{
    worker.processEvent(runningView());
    const auto r = last<T_Lobby_ViewRUNNINGResponse>("T_LOBBY_VIEW_RUNNING");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->breakingForAmountOfTimeMS, 111.0);
    EXPECT_EQ(r->nextBreakTimeUntil, 222.0);
    EXPECT_EQ(r->remainingTables, 9);
    EXPECT_EQ(r->remainingEntries, 85);
    EXPECT_EQ(r->nextBigBlind, 300.0);
    EXPECT_EQ(r->averageStack, 1500.0);
    ASSERT_EQ(r->numTables, 2);
    ASSERT_EQ(r->tables.size(), 2);
    // The second table is checked, as it would be misread if the first record were taken with a
    // wrong length.
    const TableGridModel& t = *r->tables[1];
    // The table record brings only 102 and the 8 players; the room, game type and tournament come
    // from the view's header.
    EXPECT_EQ(std::tuple(t.roomTypeID, t.roomID, t.gameTypeID, t.gameTourneyID, t.tableID, t.numPlayers),
        std::tuple(3, 44, 50, 7, 102, 8));
    EXPECT_TRUE(r->players.isEmpty());
    EXPECT_EQ(r->playersPerTable, 9);
    EXPECT_EQ(r->prizePool, 2.5);
    EXPECT_EQ(r->currentPrizeScheduleID, 1);
    EXPECT_EQ(r->gold, 250.0);
    // The body has no address. The response gets that of the connection the message came in on.
    EXPECT_EQ(r->IP_Port, connection.IP_Port);
}

TEST_F(TournamentDecode, CompletedViewBuildsEachBountyLabelFromItsOwnShares)
{
    worker.processEvent(completedView());
    const auto r = last<T_Lobby_ViewCOMPLETEDResponse>("T_LOBBY_VIEW_COMPLETED");
    ASSERT_TRUE(r);
    ASSERT_EQ(r->players.size(), 2);
    // Row numbers are not sent: they are the positions in the list, counted from 0.
    EXPECT_EQ(r->players[0]->rowNum, 0);
    EXPECT_EQ(r->players[1]->rowNum, 1);
    EXPECT_FALSE(r->players[0]->avatar.has_value());
    EXPECT_EQ(r->players[1]->avatar, QString("aaa"));
    EXPECT_TRUE(r->players[1]->nickname().isEmpty());
    ASSERT_EQ(r->bountyResults.size(), 2);
    EXPECT_EQ(r->bountyResults[0]->totalBountyAmount, 15.0);
    // The label is the shares' own labels joined with a comma and a space, in the order of the
    // shares. The second result has one share, so its label has no separator.
    EXPECT_EQ(r->bountyResults[0]->wonBountyLabel, r->bountyResults[0]->bountySharePlayerList[0]->shareLabel + ", "
            + r->bountyResults[0]->bountySharePlayerList[1]->shareLabel);
    EXPECT_TRUE(r->bountyResults[0]->wonBountyLabel.contains("bob"));
    // Eve belongs to the second result. Her name in the first label would mean that shares were
    // collected across results.
    EXPECT_FALSE(r->bountyResults[0]->wonBountyLabel.contains("eve"));
    EXPECT_EQ(r->bountyResults[1]->wonBountyLabel, r->bountyResults[1]->bountySharePlayerList[0]->shareLabel);
    ASSERT_EQ(r->placementPaidList.size(), 1);
    EXPECT_EQ(r->placementPaidList[0]->nickname, "ann");
    EXPECT_EQ(r->gold, 2.5);
    EXPECT_TRUE(r->isRanked);
}

TEST_F(TournamentDecode, InfoViewReadsBlindLevelsByTheirStoredCount)
{
    worker.processEvent(infoView());
    const auto r = last<T_Lobby_ViewInfoResponse>("T_LOBBY_VIEW_INFO");
    ASSERT_TRUE(r && r->model);
    const LobbyTournamentInfoModel& m = *r->model;
    EXPECT_EQ(r->gameTourneyID, 7);
    EXPECT_EQ(m.playerTimeoutSeconds2, 30);
    EXPECT_EQ(m.startCondition->players, 2);
    // Four constraints are announced, but no constraint records follow in the body. The number is
    // a plain value, not a list count.
    EXPECT_EQ(m.numContraints, 4);
    EXPECT_EQ(m.numEntriesAllowed, 3);
    EXPECT_TRUE(m.isDoesHandForHand);
    EXPECT_EQ(m.handForHandRemainingEntrantsThreshold, 20);
    ASSERT_EQ(m.blindSchedules.size(), 2);
    EXPECT_EQ(m.blindSchedules[1]->bigBlind, 40.0);
    EXPECT_EQ(m.blindSchedules[1]->ante, 5.0);
    ASSERT_EQ(m.entranceTypesAllowed.size(), 1);
    EXPECT_EQ(m.gold, 1.5);
    EXPECT_TRUE(m.isRanked);

    // A level count the body can't hold drops the message.
    seen.clear();
    // The body is unpacked so that it can be edited, then packed again below. Changing the
    // compressed bytes would only test the unpacking.
    QByteArray bad = PayloadBuilder(Move::s_t_lobby_viewInfo).raw(Worker::uncompress(infoView())).fields();
    // A search for the number 2 alone would hit the tournament type at the front. The pattern of
    // count 2, level number 1 and small blind 10 picks out the level count.
    const qsizetype countAt = bad.indexOf(I(2) + I(1) + D(10));
    // indexOf gives -1 when the pattern is gone, for instance after infoView has been changed, and
    // the replacement needs a real position.
    ASSERT_GT(countAt, 0);
    // Only the four bytes of the count change. Two levels are still there, so the reader is asked
    // for 100000 with data for 2 and the fields after them.
    bad.replace(countAt, 4, I(100000));
    worker.processEvent(PayloadBuilder(Move::s_t_lobby_viewInfo).raw(bad).compressedPayload());
    EXPECT_TRUE(seen.isEmpty());
}

TEST_F(TournamentDecode, SmallViewsAndClosing)
{
    // This view has no tournament type in front: it starts directly with tournament 7.
    PayloadBuilder sng(Move::s_t_lobby_viewSitnGoGridBuddy);
    sng.i32(7).i32(1).i32(-1).i32(50).i32(1);
    player(sng, 5, "ann", 2, 1500);
    worker.processEvent(sng.compressedPayload());
    const auto s = last<T_Lobby_ViewSitnGoGridBuddyResponse>("T_LOBBY_VIEW_SITNGO_GRIDBUDDY");
    ASSERT_TRUE(s);
    EXPECT_EQ(std::tuple(s->gameTypeID, s->gameTourneyID, s->tableID), std::tuple(50, 7, -1));
    ASSERT_EQ(s->players.size(), 1);
    EXPECT_EQ(s->players[0]->chips, 1500.0);

    // The two dates and the two numbers differ, to fix their order: registration opens at the
    // second date, 1.6e12, and the entries are the second number, 44.
    worker.processEvent(PayloadBuilder(Move::s_t_lobby_viewMTTGridBuddy).i32(2).i32(7).i32(1).i32(-1).i32(50)
            .i32(0).f64(1.7e12).f64(1.6e12).i32(40).i32(44).str("Sunday").str("d").compressedPayload());
    const auto m = last<T_Lobby_ViewMTTGridBuddyResponse>("T_LOBBY_VIEW_MTT_GRIDBUDDY");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->registationOpensDateTime, 1.6e12);
    EXPECT_EQ(m->entries, 44);
    EXPECT_EQ(m->tournamentDescription, "d");

    // The body is the tournament, the game type and two states. There is no table in it, hence the
    // -1 in the response.
    worker.processEvent(PayloadBuilder(Move::s_t_tournamentLobbyCloseIfThisTournamentState).i32(7).i32(50).i32(0).i32(1).payload());
    const auto c = last<T_CloseIfThisTournamentStateResponse>("T_CLOSE_IF_THIS_TOURNAMENTSTATE");
    ASSERT_TRUE(c);
    EXPECT_EQ(std::tuple(c->gameTypeID, c->gameTourneyID, c->tableID, c->tournamentState, c->openTournamentState),
        std::tuple(50, 7, -1, 0, 1));

    // Not found: a close for every screen of the tournament, then the dialog, nothing else.
    seen.clear();
    worker.processEvent(PayloadBuilder(Move::s_t_lobby_viewLobby_tourneyNotFound).i32(7).i32(0).payload());
    EXPECT_EQ(eventNames(), (QStringList { "T_CLOSE_IF_THIS_TOURNAMENTSTATE", "LOBBY_DIALOG" }));
    const auto nf = last<T_CloseIfThisTournamentStateResponse>("T_CLOSE_IF_THIS_TOURNAMENTSTATE");
    // The message doesn't say which game type the tournament had, so the response carries -1 there
    // and for the table and the state to open. Only the tournament id is left to pick out the
    // screens.
    EXPECT_EQ(std::tuple(nf->gameTypeID, nf->gameTourneyID, nf->tableID, nf->tournamentState, nf->openTournamentState),
        std::tuple(-1, 7, -1, 0, -1));
    EXPECT_FALSE(std::any_cast<QString>(seen[1].payload).isEmpty());
}

TEST_F(TournamentDecode, Pushes)
{
    const qint32 tourney = tourneyGameType();
    const qint32 ring = ringGameType();
    ASSERT_GE(tourney, 0);
    ASSERT_GE(ring, 0);
    // The same bytes apart from the game type, so a difference between the two results can only
    // come from the type.
    const auto blinds = [](qint32 gameType) {
        return PayloadBuilder(Move::s_pushT_lobby_blindsLevel).i32(7).i32(1).i32(-1).i32(gameType).i32(2).i32(3)
            .f64(25).f64(150).f64(300).boolean(true).i32(4).f64(50).f64(200).f64(400).f64(90000).payload();
    };
    worker.processEvent(blinds(tourney));
    auto b = last<PushT_Lobby_BlindsLevelResponse>("PUSHT_LOBBY_BLINDS_AND_LEVEL");
    ASSERT_TRUE(b);
    EXPECT_EQ(b->smallBlind, 150.0);
    EXPECT_EQ(b->nextBigBlind, 400.0);
    EXPECT_EQ(b->nextLevelTimeUntil, 90000.0);
    EXPECT_EQ(b->roomTypeID, 1);
    // For a ring game type the amounts are money and come in hundredths, so 150 becomes 1.5; for a
    // tournament they are chips and stay 150. The time until the next level is never an amount and
    // stays 90000 in both.
    worker.processEvent(blinds(ring));
    b = last<PushT_Lobby_BlindsLevelResponse>("PUSHT_LOBBY_BLINDS_AND_LEVEL");
    EXPECT_EQ(b->smallBlind, 1.5);
    EXPECT_EQ(b->nextLevelTimeUntil, 90000.0);

    worker.processEvent(PayloadBuilder(Move::s_pushT_lobby_prizeSchedule).i32(7).i32(50).i32(3).payload());
    const auto ps = last<PushT_Lobby_PrizeScheduleResponse>("PUSHT_LOBBY_PRIZE_SCHEDULE");
    ASSERT_TRUE(ps);
    EXPECT_EQ(std::tuple(ps->gameTypeID, ps->gameTourneyID, ps->currentPrizeScheduleID), std::tuple(50, 7, 3));

    worker.processEvent(PayloadBuilder(Move::s_pushT_lobby_prizePool).i32(7).i32(1).i32(-1).i32(50).f64(1000000).f64(250).payload());
    const auto pp = last<PushT_Lobby_PrizePoolResponse>("PUSHT_LOBBY_PRIZE_POOL");
    ASSERT_TRUE(pp);
    EXPECT_EQ(pp->guaranteedPrizePool, 10000.0);
    EXPECT_EQ(pp->prizePool, 2.5);

    // Next break first, then the time left. The running view sends these two the other way round,
    // so the readers can't share one order.
    worker.processEvent(PayloadBuilder(Move::s_pushT_lobby_breaking).i32(7).i32(1).i32(-1).i32(50).boolean(true).i32(4).f64(111).f64(222).payload());
    const auto br = last<PushT_Lobby_BreakingResponse>("PUSHT_LOBBY_BREAKING");
    ASSERT_TRUE(br);
    EXPECT_EQ(br->nextBreakTimeUntil, 111.0);
    EXPECT_EQ(br->breakingForAmountOfTimeMS, 222.0);

    // Chips with no entries still carry the stacks.
    worker.processEvent(PayloadBuilder(Move::s_pushT_chips).i32(7).i32(1).i32(-1).i32(50).f64(900).f64(100).f64(500).i32(0).compressedPayload());
    const auto ch = last<PushT_Lobby_ChipsResponse>("PUSHT_CHIPS");
    ASSERT_TRUE(ch);
    EXPECT_EQ(ch->smallestStack, 100.0);
    EXPECT_TRUE(ch->entryIDsArray.isEmpty());
    EXPECT_TRUE(ch->chipsArray.isEmpty());
    // The entries are sent as pairs, (1, 900) and (2, 100), and split into two lists of equal
    // length. A position in one list belongs to the same position in the other.
    worker.processEvent(PayloadBuilder(Move::s_pushT_lobby_chips).i32(7).i32(1).i32(-1).i32(50).f64(900).f64(100).f64(500)
            .i32(2).i32(1).f64(900).i32(2).f64(100).compressedPayload());
    const auto lch = last<PushT_Lobby_ChipsResponse>("PUSHT_LOBBY_CHIPS");
    ASSERT_TRUE(lch);
    EXPECT_EQ(lch->entryIDsArray, (QList<qint32> { 1, 2 }));
    EXPECT_EQ(lch->chipsArray, (QList<double> { 900, 100 }));

    // The two players pushes: one body, equal records, two events.
    PayloadBuilder players(0);
    // This builder only collects the fields. Its id of 0 is never sent, as each of the two
    // messages below wraps the same fields under its own id.
    players.i32(7).i32(1).i32(-1).i32(50).i32(2);
    player(players, 1, "ann", 0, 10);
    player(players, 2, "bob", 0, 20);
    seen.clear();
    worker.processEvent(PayloadBuilder(Move::s_pushT_players).raw(players.fields()).compressedPayload());
    worker.processEvent(PayloadBuilder(Move::s_pushT_lobby_players).raw(players.fields()).compressedPayload());
    EXPECT_EQ(eventNames(), (QStringList { "PUSHT_PLAYERS", "PUSHT_LOBBY_PLAYERS" }));
    const auto p1 = last<PushT_Lobby_PlayersResponse>("PUSHT_PLAYERS");
    const auto p2 = last<PushT_Lobby_PlayersResponse>("PUSHT_LOBBY_PLAYERS");
    ASSERT_EQ(p1->players.size(), 2);
    ASSERT_EQ(p2->players.size(), 2);
    EXPECT_EQ(p1->players[1]->nickname(), p2->players[1]->nickname());
    EXPECT_EQ(p2->players[1]->rowNum, 1);

    // No tables to remove is still a message: the event comes with an empty list.
    worker.processEvent(PayloadBuilder(Move::s_pushT_lobby_tables_remove).i32(7).i32(1).i32(-1).i32(50).i32(0).payload());
    const auto rm = last<PushT_Lobby_Tables_RemoveResponse>("PUSHT_LOBBY_TABLES_REMOVE");
    ASSERT_TRUE(rm);
    EXPECT_TRUE(rm->tablesIDs.isEmpty());

    // The player records here are shorter than those of player(): the integer before the chips and
    // the flag after them are missing, so that helper can't be used. The 4 before the count is the
    // table the details are for.
    worker.processEvent(PayloadBuilder(Move::s_pushT_lobby_tables_detail).i32(7).i32(1).i32(-1).i32(50).i32(4)
            .i32(1).i32(11).i32(110).str("ann").i32(0).f64(1500).compressedPayload());
    const auto d = last<PushT_Lobby_Tables_DetailResponse>("PUSHT_LOBBY_TABLE_DETAIL");
    ASSERT_TRUE(d);
    EXPECT_EQ(d->tableDetailTableID, 4);
    ASSERT_EQ(d->players.size(), 1);
    EXPECT_FALSE(d->players[0]->avatar.has_value());
}

// Entries keep their nicknames inside the record when short ASCII: every other
// name (longer, wider, over its bound) must still come back as a name is read.
TEST_F(TournamentDecode, EntryNicknamesComeBackWhateverTheirLengthOrScript)
{
    // An over-long name keeps 63 characters and an ellipsis in its 64.
    const QString cut = QString(63, u'm') + QChar(0x2026);
    // Pairs of the name sent and the name expected. Only the 70 letters come back changed, as 63
    // of them and the ellipsis; the names of 31 and 32 letters, those in other scripts and the
    // empty one must be equal to what was sent.
    const QList<std::pair<QString, QString>> names {
        { "Marisolkoba1", "Marisolkoba1" },
        { QString(31, u'a'), QString(31, u'a') },
        { QString(32, u'b'), QString(32, u'b') },
        { QString::fromUtf8("Zoë Ærøskøbing"), QString::fromUtf8("Zoë Ærøskøbing") },
        { QString::fromUtf8("جميلة"), QString::fromUtf8("جميلة") },
        { QString(70, u'm'), cut },
        { "", "" },
    };
    PayloadBuilder players(0);
    players.i32(7).i32(1).i32(-1).i32(50).i32(qint32(names.size()));
    // The names go out in one message, so a name read with a wrong length would also spoil the
    // entries after it.
    for (int i = 0; i < names.size(); ++i)
        player(players, i + 1, names[i].first, 0, 10);
    worker.processEvent(PayloadBuilder(Move::s_pushT_lobby_players).raw(players.fields()).compressedPayload());
    const auto r = last<PushT_Lobby_PlayersResponse>("PUSHT_LOBBY_PLAYERS");
    ASSERT_TRUE(r);
    // Stops the test on a wrong size, since the loop below indexes both lists with the same
    // number.
    ASSERT_EQ(r->players.size(), names.size());
    for (int i = 0; i < names.size(); ++i)
        EXPECT_EQ(r->players[i]->nickname(), names[i].second) << "entry " << i;
}

TEST_F(TournamentDecode, QueryRepliesPairOptionsWithFlags)
{
    // The first flag is always 1 and the second is the 2 passed here, so the options must come out
    // different. Only a 1 counts as allowed.
    worker.processEvent(queryReply(Move::s_t_register_query, 2, 2));
    const auto r = last<T_RegisterQueryResponse>("T_REGISTER_QUERY");
    ASSERT_TRUE(r);
    EXPECT_EQ(std::tuple(r->gameTypeID, r->gameTourneyID, r->tableID), std::tuple(50, 7, -1));
    ASSERT_EQ(r->entranceTypesAllowedList.size(), 2);
    EXPECT_TRUE(r->entranceTypesAllowedList[0]->isOptionAllowedForPlayer);
    EXPECT_FALSE(r->entranceTypesAllowedList[1]->isOptionAllowedForPlayer); // 2 is not true
    EXPECT_EQ(r->entranceTypesAllowedList[1]->entranceTypeModel->entranceTypeRowID, 12);
    EXPECT_TRUE(r->entranceTypesAllowedList[0]->isRegister);
    EXPECT_EQ(r->tournamentName, "Sunday");
    EXPECT_EQ(r->numEntriesAllowed, 3);
    ASSERT_EQ(r->hisEntryList.size(), 2);
    // Entry ids start at 900, so the second one is 901.
    EXPECT_EQ(r->hisEntryList[1]->entryID, 901);
    EXPECT_EQ(r->IP_Port, connection.IP_Port);

    // The same body under the unregister id. The register mark on the options comes from the
    // message's id, not from its bytes.
    worker.processEvent(queryReply(Move::s_t_unregister_query, 1, 0));
    const auto u = last<T_UnregisterQueryResponse>("T_UNREGISTER_QUERY");
    ASSERT_TRUE(u);
    ASSERT_EQ(u->entranceTypesAllowedList.size(), 2);
    EXPECT_FALSE(u->entranceTypesAllowedList[0]->isRegister);
    EXPECT_TRUE(u->hisEntryList.isEmpty());

    // An entry count the body can't hold, and a body cut before the flags, are dropped.
    seen.clear();
    // Two options are announced and the body ends there.
    QByteArray noFlags = PayloadBuilder(Move::s_t_register_query).i32(7).i32(50).i32(2).payload();
    PayloadBuilder cut(Move::s_t_register_query);
    cut.i32(7).i32(50).i32(2);
    freeroll(cut, 11);
    freeroll(cut, 12);
    // Both options are complete but only the first of the two flags follows.
    cut.i32(1);
    worker.processEvent(noFlags);
    worker.processEvent(cut.payload());
    // With no entries the last four bytes are the entry count, so taking them off and appending
    // 1000 promises a thousand entries with nothing behind them.
    worker.processEvent(queryReply(Move::s_t_register_query, 1, 0).chopped(4) + I(1000));
    EXPECT_TRUE(seen.isEmpty());
}

TEST_F(TournamentDecode, SuccessesChangeTheJoinedSetAndAnnounceIt)
{
    // One registration step: the message and whether tournament 7 is joined once it has been
    // handled.
    struct Case {
        const char* name;
        QByteArray payload;
        bool joinedAfter;
    };
    // Each step starts from the set the previous one left.
    const QList<Case> steps = {
        { "register", successReply(Move::s_t_registerMessage_success, 1), true },
        { "register again", successReply(Move::s_t_registerMessage_success, 2), true },
        { "unregister, one entry left", successReply(Move::s_t_unregisterMessage_success, 1), true },
        { "unregister the last entry", successReply(Move::s_t_unregisterMessage_success, 0), false },
        { "re-entry", [] { PayloadBuilder b(Move::s_t_reentryMessage_success); b.i32(7).i32(50); return freeroll(b, 11).payload(); }(), true },
    };
    for (const Case& c : steps) {
        // Only the recorded events are cleared between steps. The joined set is kept, because the
        // steps build on each other: the last unregistration finds the tournament joined, and the
        // re-entry finds it gone and adds it again.
        seen.clear();
        worker.processEvent(c.payload);
        // The dialog comes first and the change second, and the code below reads the text from
        // position 0.
        ASSERT_EQ(eventNames(), (QStringList { "LOBBY_DIALOG", "T_REGISTER_UNREGISTER" })) << c.name;
        EXPECT_FALSE(std::any_cast<QString>(seen[0].payload).isEmpty()) << c.name;
        const auto r = last<T_RegisterUnregisterResponse>("T_REGISTER_UNREGISTER");
        EXPECT_EQ(std::tuple(r->gameTypeID, r->gameTourneyID, r->tableID), std::tuple(50, 7, -1)) << c.name;
        // The response and the set have to agree, since a screen may use one or the other.
        EXPECT_EQ(r->isPlayerJoined, c.joinedAfter) << c.name;
        EXPECT_EQ(JoinedTournaments::isPlayerJoined(50, 7), c.joinedAfter) << c.name;
        // Registering a second time must not add tournament 7 twice. A duplicate would survive the
        // removal of one copy and leave the player joined.
        EXPECT_LE(JoinedTournaments::tourneys().size(), 1) << c.name;
    }

    // A refusal only shows its reason.
    seen.clear();
    // Tournament 8 is used, as 7 is still joined from the last step and couldn't show that a
    // refusal leaves the set alone.
    worker.processEvent(PayloadBuilder(Move::s_t_registerMessage_fail).i32(8).i32(50).i32(1).payload());
    EXPECT_EQ(eventNames(), QStringList { "LOBBY_DIALOG" });
    EXPECT_FALSE(JoinedTournaments::isPlayerJoined(50, 8));
}

// The server took the entry (and its money) even when the client doesn't know the
// option's kind: the set and the screens still learn of it; only the text is missing.
TEST_F(TournamentDecode, UnknownOutcomeKindsStillRegisterAndRaiseTheirEvents)
{
    // The same fields as successReply up to the entrance option, which each call appends itself so
    // that the kind can be an unknown one.
    const auto header = [](qint32 id, qint32 totalEntries) {
        PayloadBuilder b(id);
        b.i32(7).i32(50).i32(1).i32(1).i32(totalEntries).boolean(false).i32(3).f64(150);
        return b;
    };
    seen.clear();
    // Kind 9 is followed by its row alone. An unknown kind can be tolerated here because the
    // option is the last part of the message; in the announced view more fields follow it and the
    // whole message is dropped.
    worker.processEvent(header(Move::s_t_registerMessage_success, 1).i32(9).i32(11).payload());
    ASSERT_EQ(eventNames(), (QStringList { "LOBBY_DIALOG", "T_REGISTER_UNREGISTER" }));
    // The dialog event is still raised, but with an empty text, so its receiver has to expect one.
    EXPECT_TRUE(std::any_cast<QString>(seen[0].payload).isEmpty());
    EXPECT_TRUE(last<T_RegisterUnregisterResponse>("T_REGISTER_UNREGISTER")->isPlayerJoined);
    EXPECT_TRUE(JoinedTournaments::isPlayerJoined(50, 7));

    seen.clear();
    // A negative kind is handled like any other unknown one, and the 0 entries left still take the
    // tournament out of the set.
    worker.processEvent(header(Move::s_t_unregisterMessage_success, 0).i32(-3).i32(11).payload());
    ASSERT_EQ(eventNames(), (QStringList { "LOBBY_DIALOG", "T_REGISTER_UNREGISTER" }));
    EXPECT_FALSE(last<T_RegisterUnregisterResponse>("T_REGISTER_UNREGISTER")->isPlayerJoined);
    EXPECT_FALSE(JoinedTournaments::isPlayerJoined(50, 7));

    seen.clear();
    // Re-entry has its own success message with just the tournament, the game type and the option,
    // and no entry count. It joins the tournament again after the removal above.
    worker.processEvent(PayloadBuilder(Move::s_t_reentryMessage_success).i32(7).i32(50).i32(2).i32(11).payload());
    ASSERT_EQ(eventNames(), (QStringList { "LOBBY_DIALOG", "T_REGISTER_UNREGISTER" }));
    EXPECT_TRUE(JoinedTournaments::isPlayerJoined(50, 7));

    // Refusals with reasons the client doesn't list still reach the dialog, without text.
    for (const qint32 id : { Move::s_t_registerMessage_fail, Move::s_t_unregisterMessage_fail, Move::s_t_reentryMessage_fail }) {
        seen.clear();
        worker.processEvent(PayloadBuilder(id).i32(8).i32(50).i32(42).payload());
        ASSERT_EQ(eventNames(), QStringList { "LOBBY_DIALOG" }) << id;
        EXPECT_TRUE(std::any_cast<QString>(seen[0].payload).isEmpty()) << id;
    }
}

TEST_F(TournamentDecode, BustOutAndReentryButton)
{
    // Here the game type comes before the tournament, the reverse of the query replies. 50 and 7
    // can't be mistaken for each other, so a swap fails the check below.
    worker.processEvent(PayloadBuilder(Move::s_t_reentryPlayerBustedOut).i32(50).i32(7).i32(3).i32(1).payload());
    const auto r = last<T_ReentryPlayerBustedOutResponse>("T_REENTRY_PLAYER_BUSTED_OUT_DIALOG");
    ASSERT_TRUE(r);
    EXPECT_EQ(std::tuple(r->gameTypeID, r->gameTourneyID, r->numRentriesAllowed, r->hisUsedReentries), std::tuple(50, 7, 3, 1));
    EXPECT_EQ(r->IP_PORT, connection.IP_Port);

    // A 2 is not true here either, as with the option flags, so the button stays hidden.
    worker.processEvent(PayloadBuilder(Move::s_t_rentry_button_visible_query).i32(7).i32(2).payload());
    ASSERT_EQ(seen.last().event, "REENTRY_BUTTON_VISIBLE_QUERY");
    // This event carries the query as a plain value, so it is cast directly. The cast throws if
    // the payload has another type.
    const auto q = std::any_cast<ReentryButtonVisibleQuery>(seen.last().payload);
    EXPECT_EQ(q.tournamentID, 7);
    EXPECT_FALSE(q.isVisible);
}

TEST_F(TournamentDecode, CutPayloadsAreDroppedAndTheConnectionGoesOn)
{
    PayloadBuilder players(Move::s_pushT_lobby_players);
    players.i32(7).i32(1).i32(-1).i32(50).i32(1);
    player(players, 1, "ann", 2, 10);
    // These messages travel uncompressed and are cut as they stand, id included.
    const QList<QByteArray> plain = {
        queryReply(Move::s_t_register_query, 1, 1),
        successReply(Move::s_t_registerMessage_success, 1),
        PayloadBuilder(Move::s_t_reentryPlayerBustedOut).i32(50).i32(7).i32(3).i32(1).payload(),
        PayloadBuilder(Move::s_pushT_lobby_blindsLevel).i32(7).i32(1).i32(-1).i32(50).i32(2).i32(3)
            .f64(25).f64(150).f64(300).boolean(true).i32(4).f64(50).f64(200).f64(400).f64(90000).payload(),
    };
    // The compressed ones are kept as unpacked bodies, so that a cut falls between or inside
    // fields and the result still unpacks.
    const QList<QByteArray> compressedBodies = {
        Worker::uncompress(announcedView(250)), Worker::uncompress(runningView()), Worker::uncompress(completedView()),
        Worker::uncompress(infoView()), players.fields(),
    };
    // The ids are matched to the bodies by position, so the two lists have to keep the same order
    // and length.
    const QList<qint32> compressedIds = { Move::s_t_lobby_viewANNOUNCED, Move::s_t_lobby_viewRUNNING,
        Move::s_t_lobby_viewCOMPLETED, Move::s_t_lobby_viewInfo, Move::s_pushT_lobby_players };
    // Every proper prefix from the bare id on: n starts at 4 because the id takes the first four
    // bytes. The bust-out message is 4 + 16 = 20 bytes long, so it is cut at 16 places.
    for (const QByteArray& p : plain)
        for (qsizetype n = 4; n < p.size(); ++n)
            worker.processEvent(p.left(n));
    // These start at 0 as the bodies hold no id, the builder adds it. An empty body is the first
    // cut.
    for (qsizetype i = 0; i < compressedBodies.size(); ++i)
        for (qsizetype n = 0; n < compressedBodies[i].size(); ++n)
            worker.processEvent(PayloadBuilder(compressedIds[i]).raw(compressedBodies[i].left(n)).compressedPayload());
    // No cut may raise even a part of its events, and the joined set below must be untouched: a
    // registration cut inside its option has already shown its tournament and count by then.
    EXPECT_EQ(eventNames(), QStringList());
    EXPECT_TRUE(JoinedTournaments::tourneys().isEmpty());
    // An entrance option of an unknown kind makes the rest unreadable: dropped whole.
    QByteArray unknownKind = Worker::uncompress(announcedView(250));
    // Kind 4 with row 11 is the first of the two freerolls; only its kind is replaced, with 9.
    const qsizetype at = unknownKind.indexOf(I(4) + I(11));
    ASSERT_GT(at, 0);
    unknownKind.replace(at, 4, I(9));
    worker.processEvent(PayloadBuilder(Move::s_t_lobby_viewANNOUNCED).raw(unknownKind).compressedPayload());
    EXPECT_EQ(eventNames(), QStringList());

    // The same messages go through whole on the same worker, to show that the dropped ones left
    // nothing behind that disturbs it.
    for (const QByteArray& p : plain)
        worker.processEvent(p);
    for (qsizetype i = 0; i < compressedBodies.size(); ++i)
        worker.processEvent(PayloadBuilder(compressedIds[i]).raw(compressedBodies[i]).compressedPayload());
    // Nothing has been recorded up to the whole messages, so the sum is theirs alone: 4 plain
    // ones, 1 more for the registration's second event, and 5 compressed ones make 10.
    EXPECT_EQ(seen.size(), 4 + 1 + compressedBodies.size()); // the success raises two events
}
