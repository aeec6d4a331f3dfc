/*
 * Feeds lobby pushes to the client and checks which rows the lobby's lists then hold, in what
 * order, and which events come out. Most tests hand built payloads straight to the worker and look
 * at the result at once; the loopback tests send them over local sockets from two scripted
 * servers, so they have to wait for the rows. Lobbies are kept in LobbyFactory's shared state: a
 * test makes the one for room (1, -1) before it sends rows, and the fixtures clear it. Rows are
 * tied to the server they came from, which decides what a new list replaces and what leaves when a
 * connection drops.
 */
#include "DecodeFixture.h"
#include "RingRowWire.h"
#include "support/LoopbackClient.h"

#include "constants/GameConstants.h"
#include "constants/Move.h"
#include "controllers/Lobby.h"
#include "controllers/LobbyFactory.h"
#include "events/responses/PlayNowReplyResponse.h"
#include "events/responses/PushT_EnrolledUnenrolledMoreThanOneResponse.h"
#include "events/responses/PushT_TournamentStateChangeResponse.h"
#include "models/BuddyPlayerPlacementModel.h"
#include "models/LobbyRingGameTableModel.h"
#include "models/LobbyTourneyGridRowModel.h"
#include "models/RowBlocks.h"
#include "models/SlotLotto_GameModel.h"
#include "models/TournamentIconKeyModel.h"
#include "network/ServerConnectionManager.h"

#include <QTest>

#include <thread>

using namespace felt;
using namespace felt::test;

namespace {

// Gives the lowest game type below 200 that counts as a sit-and-go, or -1 if there is none, so the
// tests don't depend on one fixed number.
qint32 sitnGoGameType()
{
    for (qint32 g = 0; g < 200; ++g)
        if (GameConstants::isSitnGoStructure(g))
            return g;
    return -1;
}
qint32 mttGameType()
{
    // The second condition matters if a sit-and-go also counts as a tournament structure: its type
    // would otherwise be returned here and the rows would belong to the other list.
    for (qint32 g = 0; g < 200; ++g)
        if (GameConstants::isTournamentStructure(g) && !GameConstants::isSitnGoStructure(g))
            return g;
    return -1;
}

// The row count goes ahead of the rows and has to match them. `server` is written into each row
// and tells whose rows the list replaces.
QByteArray ringList(const QList<qint32>& tables, const QString& server)
{
    PayloadBuilder b(Move::s_pushRingGameTableList);
    b.i32(1).i32(-1).i32(qint32(tables.size()));
    for (qint32 t : tables)
        ringRow(b, t, server);
    return b.compressedPayload();
}

// One tournament row of room (1, -1).
PayloadBuilder& tourneyRow(PayloadBuilder& b, qint32 tournamentID, qint32 gameTypeID, qint32 enrolled = 0)
{
    // `enrolled` fills two neighbouring fields. Unlike a ring row, this one is given no server
    // address; the tests expect the row's IP_Port to be that of the connection it came in on.
    b.i32(2).i32(tournamentID).i32(1).i32(-1).i32(gameTypeID).i32(0).str("Sunday").i32(enrolled).i32(enrolled).i32(90).i32(9);
    b.i32(0).f64(1.7e12).i32(0).i32(0xFF0000).money(0);
    // This is the caller's own builder, not a copy, so rows can be added one after another or the
    // payload taken straight from the result.
    return b.boolean(false);
}

// Keeps the list's order, so comparing the result also checks how the rows are sorted.
QList<qint32> ids(const QList<std::shared_ptr<LobbyRingGameTableModel>>& rows)
{
    QList<qint32> out;
    for (const auto& r : rows)
        out.append(r->tableID);
    return out;
}
QList<qint32> tourneyIds(const QList<std::shared_ptr<LobbyTourneyGridRowModel>>& rows)
{
    QList<qint32> out;
    for (const auto& r : rows)
        out.append(r->tournamentID);
    return out;
}

// Makes no lobby itself: each test decides whether room (1, -1) has one, as the first test needs
// it absent.
class LobbyListDecode : public DecodeTest {
protected:
    void SetUp() override
    {
        DecodeTest::SetUp();
        // The factory's lobbies are static and could be left over from an earlier test.
        LobbyFactory::clearAll();
        room = LobbyEventDispatcher::addRoomSpecificListener(&listener, 1, -1);
        // An empty eventNames() in these tests means that none of these events was raised, so an
        // event left out here would go unnoticed.
        watch({ "UPDATE_LOBBY_RING_GAME_TABLES_LIST", "UPDATE_LOBBY_RING_GAME_TABLE_ADDITION",
            "UPDATE_LOBBY_RING_GAME_TABLE_UPDATE", "UPDATE_LOBBY_RING_GAME_TABLE_REMOVAL",
            "UPDATE_LOBBY_FAST_POKER_RING_GAMES_LIST", "UPDATE_LOBBY_SIT_N_GO_LIST", "UPDATE_LOBBY_SIT_N_GO_LIST_ADDITION",
            "UPDATE_LOBBY_SIT_N_GO_LIST_UPDATE", "UPDATE_LOBBY_SIT_N_GO_REMOVAL", "UPDATE_LOBBY_TOURNAMENT_LIST",
            "UPDATE_LOBBY_TOURNAMENT_LIST_ADDITION", "UPDATE_LOBBY_TOURNAMENT_LIST_UPDATE",
            "UPDATE_LOBBY_TOURNAMENT_REMOVAL", "UPDATE_LOBBY_SLOT_LOTTO_LIST", "UPDATE_LOBBY_SLOT_LOTTO_ADDITION",
            "UPDATE_LOBBY_SLOT_LOTTO_REMOVAL", "PUSHT_TOURNAMENT_STATE_CHANGE", "PUSHT_ENROLLED_UNENROLLED",
            "PUSHT_ENROLLED_UNENROLLEDMORETHANONE", "PLAY_NOW_REPLY" });
    }
    void TearDown() override
    {
        LobbyEventDispatcher::removeRoomSpecificListener(room);
        LobbyFactory::clearAll();
        // clearAll leaves the icon keys in place, as the lottery and icon test checks, so they are
        // emptied apart to keep them out of the next test.
        LobbyTournamentFactory::setTournamentIconKeys({});
        DecodeTest::TearDown();
    }
    // Kept from SetUp so that TearDown can take this same listener off again.
    std::shared_ptr<RoomSpecificListener> room;
};

} // namespace

TEST_F(LobbyListDecode, PushesForARoomWithoutALobby)
{
    // No lobby exists yet, so the three pushes below have no list to change.
    worker.processEvent(ringList({ 5 }, "a:1"));
    PayloadBuilder t(Move::s_pushT_List);
    t.i32(1).i32(-1).boolean(false).i32(1);
    tourneyRow(t, 70, mttGameType());
    worker.processEvent(t.compressedPayload());
    worker.processEvent(PayloadBuilder(Move::s_pushRingGameTableRemove).i32(1).i32(-1).i32(5).payload());
    // Ring list and removal raise their events; the tournament list raises nothing.
    EXPECT_EQ(eventNames(), (QStringList { "UPDATE_LOBBY_RING_GAME_TABLES_LIST", "UPDATE_LOBBY_RING_GAME_TABLE_REMOVAL" }));
    // A push must not make a lobby by itself.
    EXPECT_FALSE(LobbyFactory::getLobby(1, -1));
}

TEST_F(LobbyListDecode, RingListReplacesOnlyTheSendersRowsAndStatisticsChangeRowsInPlace)
{
    // The lobby has to exist before the first push, or the rows would have nowhere to go.
    const auto lobby = LobbyFactory::createNewLobby(1, -1);
    worker.processEvent(ringList({ 5, 6 }, connection.IP_Port));
    // This row arrives on the same connection but names another server, so it counts as that
    // server's row.
    PayloadBuilder other(Move::s_pushRingGameTableAddition);
    worker.processEvent(ringRow(other, 9, "10.0.0.2:9000", 0.5).compressedPayload());
    // Rows are sorted by their first blind, so table 9 at 0.5 stands ahead of 5 and 6 though it
    // came last.
    EXPECT_EQ(ids(lobby->ring.getTables()), (QList<qint32> { 9, 5, 6 }));
    // The new list from the sender drops its table 5, and table 9 stays because it belongs to the
    // other server.
    worker.processEvent(ringList({ 6 }, connection.IP_Port));
    EXPECT_EQ(ids(lobby->ring.getTables()), (QList<qint32> { 9, 6 }));

    seen.clear();
    // Five statistics pushes follow and just one update event is expected from them all. Table 77
    // is not listed, so its push has no row to change.
    worker.processEvent(PayloadBuilder(Move::s_pushRingGameTablePlayersPlaying).i32(1).i32(-1).i32(6).i32(5).payload());
    worker.processEvent(PayloadBuilder(Move::s_pushRingGameTablePlayersPlaying).i32(1).i32(-1).i32(77).i32(5).payload());
    worker.processEvent(PayloadBuilder(Move::s_pushRingGameTableAvgPot).i32(1).i32(-1).i32(6).f64(2550).payload());
    worker.processEvent(PayloadBuilder(Move::s_pushRingGameTablePlayersPerFlop).i32(1).i32(-1).i32(6).i32(44).payload());
    worker.processEvent(PayloadBuilder(Move::s_pushRingGameTableHandsHour).i32(1).i32(-1).i32(6).i32(70).payload());
    EXPECT_EQ(eventNames(), QStringList { "UPDATE_LOBBY_RING_GAME_TABLE_UPDATE" });
    const auto row = lobby->ring.getTable(6);
    EXPECT_EQ(row->numSeatedPlayers, 5);
    EXPECT_EQ(row->plrsTableText(), "5/6");
    // The average pot is sent in hundredths: 2550 is read as 25.5.
    EXPECT_EQ(row->averagePot, 25.5);
    EXPECT_EQ(row->plrsFlop, 44);
    EXPECT_EQ(row->handsPerHour, 70);
}

TEST_F(LobbyListDecode, ARowWithAnImpossibleSeatCountIsSkippedAndTheRestOfThePushKept)
{
    const auto lobby = LobbyFactory::createNewLobby(1, -1);
    for (const bool isPool : { false, true }) {
        SCOPED_TRACE(isPool ? "fast-fold" : "ring");
        const qint32 id = isPool ? Move::s_pushFastPokerRingGameList : Move::s_pushRingGameTableList;
        const QString event = isPool ? "UPDATE_LOBBY_FAST_POKER_RING_GAMES_LIST" : "UPDATE_LOBBY_RING_GAME_TABLES_LIST";
        // Reads the list anew at each call, as ids in list order, so the ring and fast-fold rounds
        // share the same checks.
        const auto listed = [&] {
            QList<qint32> out;
            if (isPool)
                for (const auto& r : lobby->fast.getGames())
                    out.append(r->gameID);
            else
                out = ids(lobby->ring.getTables());
            return out;
        };
        // Table 4 is there to be replaced. If a push with a bad row were dropped whole, 4 would
        // still be listed afterwards.
        PayloadBuilder stale(id);
        stale.i32(1).i32(-1).i32(1);
        worker.processEvent(ringRow(stale, 4, connection.IP_Port, 1, 6, isPool).compressedPayload());
        ASSERT_EQ(listed(), QList<qint32> { 4 });

        // 1 and 11 lie just outside the seat range; tables 5 and 8 have 2 and 10 seats, its two
        // ends, and must be kept.
        for (const qint32 bad : { 1, 11, -5 }) {
            seen.clear();
            PayloadBuilder b(id);
            // The count of 3 includes the bad row. That row stands in the middle, so its bytes
            // must be read to the end before it is skipped, or table 8 would be read from the
            // wrong place.
            b.i32(1).i32(-1).i32(3);
            ringRow(b, 5, connection.IP_Port, 1, 2, isPool);
            ringRow(b, 7, connection.IP_Port, 1, bad, isPool);
            ringRow(b, 8, connection.IP_Port, 1, 10, isPool);
            worker.processEvent(b.compressedPayload());
            EXPECT_EQ(listed(), (QList<qint32> { 5, 8 })) << bad;
            EXPECT_EQ(eventNames(), QStringList { event }) << bad;
        }
    }
    // A single added row with an impossible seat count is still dropped.
    seen.clear();
    // With one row in the push there is nothing else to keep, so no event is raised either.
    PayloadBuilder add(Move::s_pushRingGameTableAddition);
    worker.processEvent(ringRow(add, 9, connection.IP_Port, 1, 11).compressedPayload());
    EXPECT_EQ(eventNames(), QStringList());
    EXPECT_FALSE(lobby->ring.getTable(9));
}

// The rows of one list are made together, in blocks of many rows; a block goes with
// its last row, wherever that goes (a row someone keeps, another thread), and a list
// that ends early leaves none behind.
TEST_F(LobbyListDecode, ListedRowsShareBlocksThatGoWithTheirLastRow)
{
    const auto lobby = LobbyFactory::createNewLobby(1, -1);
    // Rows held elsewhere may already use blocks, so the checks below compare against this count
    // and not against zero.
    const int before = RowBlocks::blocksInUse();
    const auto tables = [](qint32 first) {
        QList<qint32> out;
        for (qint32 t = first; t < first + 2000; ++t)
            out.append(t);
        return out;
    };
    worker.processEvent(ringList(tables(1), connection.IP_Port));
    ASSERT_EQ(lobby->ring.count(), 2000);
    const int blocks = RowBlocks::blocksInUse() - before;
    EXPECT_GE(blocks, 1);
    // 2000 / 32 is 62, so a block must hold about 32 rows or more on average.
    EXPECT_LE(blocks, 2000 / 32) << "many rows a block";

    // Listed anew: the old rows go, but for one kept, whose block stays.
    std::shared_ptr<LobbyRingGameTableModel> kept = lobby->ring.getTable(7);
    // Tables 5001 to 7000 share no id with 1 to 2000, so the whole first list is replaced.
    worker.processEvent(ringList(tables(5001), connection.IP_Port));
    // The new list takes as many blocks as the old one did, and the one extra is held by the kept
    // row alone.
    EXPECT_EQ(RowBlocks::blocksInUse() - before, blocks + 1);
    // Moving `kept` leaves the thread with the last reference, so the block is given back there.
    // The lambda is mutable because it resets its own capture, and join makes sure that is done
    // before the count is read.
    std::thread([row = std::move(kept)]() mutable { row.reset(); }).join();
    EXPECT_EQ(RowBlocks::blocksInUse() - before, blocks);

    PayloadBuilder b(Move::s_pushRingGameTableList);
    // Promises three rows but two follow, so the reader runs out of bytes in the middle of the
    // list.
    b.i32(1).i32(-1).i32(3);
    ringRow(b, 20001, connection.IP_Port);
    ringRow(b, 20002, connection.IP_Port); // and a third row never comes
    worker.processEvent(b.compressedPayload());
    EXPECT_FALSE(lobby->ring.getTable(20001)) << "a list that ends early changes nothing";
    lobby->ring.clear();
    // Clearing the list frees its rows, so a block left behind by the cut-off list would show here
    // as a count above `before`.
    EXPECT_EQ(RowBlocks::blocksInUse(), before);
}

TEST_F(LobbyListDecode, TournamentListsFollowFlagsOrGameTypes)
{
    const qint32 sng = sitnGoGameType();
    const qint32 mtt = mttGameType();
    // The helpers give -1 when no game type fits; stop here, since rows of type -1 would test
    // nothing.
    ASSERT_GE(sng, 0);
    ASSERT_GE(mtt, 0);
    const auto lobby = LobbyFactory::createNewLobby(1, -1);
    // An addition flagged as a sit-and-go goes to that list whatever its game type.
    PayloadBuilder add(Move::s_pushT_Addition);
    // The flag says sit-and-go while the row's type is an mtt one, so the two disagree on purpose.
    add.boolean(true);
    worker.processEvent(tourneyRow(add, 70, mtt).compressedPayload());
    EXPECT_EQ(tourneyIds(lobby->sng.getTourneys()), QList<qint32> { 70 });
    EXPECT_EQ(lobby->sng.getTourney(70)->IP_Port, connection.IP_Port);
    // A state push for it looks in the list its game type selects: not found, nothing raised.
    seen.clear();
    // The fields are the tournament, its room, the game type and the new state. Type mtt points to
    // the tournament list, while row 70 sits in the sit-and-go list.
    worker.processEvent(PayloadBuilder(Move::s_pushT_TournamentState).i32(70).i32(1).i32(-1).i32(mtt).i32(1).payload());
    EXPECT_TRUE(seen.isEmpty());

    PayloadBuilder list(Move::s_pushT_List);
    list.i32(1).i32(-1).boolean(true).i32(2);
    tourneyRow(list, 80, sng, 1);
    tourneyRow(list, 81, sng, 4);
    worker.processEvent(list.compressedPayload());
    // 81, sent second with 4 enrolled against 1, is expected ahead of 80. Row 70 is gone because
    // the same server sent this list.
    EXPECT_EQ(tourneyIds(lobby->sng.getTourneys()), (QList<qint32> { 81, 80 }));

    seen.clear();
    worker.processEvent(PayloadBuilder(Move::s_pushT_TournamentState).i32(80).i32(1).i32(-1).i32(sng).i32(1).payload());
    // The order is checked too: the lobby's row update comes first, then the tournament's own
    // event.
    ASSERT_EQ(eventNames(), (QStringList { "UPDATE_LOBBY_SIT_N_GO_LIST_UPDATE", "PUSHT_TOURNAMENT_STATE_CHANGE" }));
    EXPECT_EQ(lobby->sng.getTourney(80)->tournamentState, 1);
    const auto st = last<PushT_TournamentStateChangeResponse>("PUSHT_TOURNAMENT_STATE_CHANGE");
    // The push names no table, and the response holds -1 for it.
    EXPECT_EQ(std::tuple(st->gameTypeID, st->gameTourneyID, st->tableID, st->tournamentState), std::tuple(sng, 80, -1, 1));

    seen.clear();
    PayloadBuilder many(Move::s_pushT_EnrolledUnenrolled_moreThanOne);
    many.i32(80).i32(1).i32(-1).i32(sng).i32(6).i32(7).i32(2);
    // Ann's picture is a bare i32 of 0 where Bob's is a string. Both forms must leave the reader
    // at the enrolled flag that follows, or Bob's record would be read from the wrong place.
    many.i32(1).i32(10).str("ann").i32(0).boolean(true).i32(2).i32(20).str("bob").str("pic").boolean(false);
    worker.processEvent(many.compressedPayload());
    ASSERT_EQ(eventNames(), (QStringList { "UPDATE_LOBBY_SIT_N_GO_LIST_UPDATE", "PUSHT_ENROLLED_UNENROLLEDMORETHANONE" }));
    EXPECT_EQ(lobby->sng.getTourney(80)->enrolled, 6);
    EXPECT_EQ(lobby->sng.getTourney(80)->entries, 7);
    const auto en = last<PushT_EnrolledUnenrolledMoreThanOneResponse>("PUSHT_ENROLLED_UNENROLLEDMORETHANONE");
    ASSERT_EQ(en->playersArray.size(), 2);
    // rowNum is Bob's index in the array, not the 2 that leads his record.
    EXPECT_EQ(en->playersArray[1]->rowNum, 1);
    EXPECT_EQ(en->playersArray[1]->nickname(), "bob");
    EXPECT_EQ(en->playersArray[1]->avatar, QString("pic"));
    EXPECT_FALSE(en->playersArray[1]->isEnrolled);

    // A removal stops every listener of the tournament, lobby or not.
    EventListener dialog;
    dialog.bindSimple("PUSHT_TOURNAMENT_STATE_CHANGE", [] {});
    LobbyEventDispatcher::addGameSpecificListener(&dialog, sng, 99, -1);
    // Counted after the dialog is added, so the removal must bring it down by exactly one.
    const int before = LobbyEventDispatcher::gameSpecificCount();
    // This push starts with the room, then the game type and the tournament, unlike the state
    // push, which starts with the tournament. Room (2, 42) has no lobby.
    worker.processEvent(PayloadBuilder(Move::s_pushT_Remove).i32(2).i32(42).i32(sng).i32(99).payload());
    EXPECT_EQ(LobbyEventDispatcher::gameSpecificCount(), before - 1);
    seen.clear();
    worker.processEvent(PayloadBuilder(Move::s_pushT_Remove).i32(1).i32(-1).i32(sng).i32(80).payload());
    EXPECT_EQ(eventNames(), QStringList { "UPDATE_LOBBY_SIT_N_GO_REMOVAL" });
    // Row 70 came from the same server, so the list push above had already replaced it.
    EXPECT_EQ(tourneyIds(lobby->sng.getTourneys()), QList<qint32> { 81 });
}

TEST_F(LobbyListDecode, LotteryIconsAndPlayNow)
{
    const auto lobby = LobbyFactory::createNewLobby(1, -1);
    // The return type is spelled out because a lambda would otherwise return a copy of the
    // builder, and the calls chained on it would not reach the original.
    const auto game = [](PayloadBuilder& b, qint32 table, double maxBet) -> PayloadBuilder& {
        return b.i32(table).i32(1).i32(-1).str("L").f64(0).boolean(false).i32(0).i32(0).boolean(true).money(1).money(maxBet).str("");
    };
    PayloadBuilder a(Move::s_pushGames_SlotLottoGames);
    a.i32(1).i32(-1).i32(2);
    game(a, 1, 50);
    game(a, 2, 5);
    worker.processEvent(a.compressedPayload());
    // A second list from the same server replaces the first, so games 1 and 2 leave and 3 is the
    // only one left.
    PayloadBuilder b(Move::s_pushGames_SlotLottoGames);
    b.i32(1).i32(-1).i32(1);
    game(b, 3, 20);
    worker.processEvent(b.compressedPayload());
    ASSERT_EQ(lobby->slotLotto.getGames().size(), 1);
    EXPECT_EQ(lobby->slotLotto.getGames()[0]->tableID, 3);
    PayloadBuilder c(Move::s_pushSlotLotto_Addition);
    c.i32(1).i32(-1);
    worker.processEvent(game(c, 4, 10).compressedPayload());
    // Game 4, added last with a top bet of 10 against 20, is expected ahead of game 3.
    EXPECT_EQ(lobby->slotLotto.getGames()[0]->tableID, 4);

    worker.processEvent(PayloadBuilder(Move::s_t_lobby_tournamentIconKeys).i32(1).i32(3).str("gtd").str("Guaranteed")
            .str("").i32(0).str("https://x.test/a").boolean(true).compressedPayload());
    ASSERT_EQ(LobbyTournamentFactory::tournamentIconKeys().size(), 1);
    EXPECT_FALSE(LobbyTournamentFactory::tournamentIconKeys()[0]->toolTip.has_value());
    LobbyFactory::clearAll();
    // The icon keys are not part of a lobby, so clearing the lobbies leaves them.
    EXPECT_EQ(LobbyTournamentFactory::tournamentIconKeys().size(), 1);
    // A push replaces the keys as a whole, so a count of 0 empties them.
    worker.processEvent(PayloadBuilder(Move::s_t_lobby_tournamentIconKeys).i32(0).compressedPayload());
    EXPECT_TRUE(LobbyTournamentFactory::tournamentIconKeys().isEmpty());

    worker.processEvent(PayloadBuilder(Move::s_playNowReply).i32(-5).i32(1).payload());
    const auto p = last<PlayNowReplyResponse>("PLAY_NOW_REPLY");
    // Stops before the pointer is used if no reply was raised. The request id is signed and comes
    // back as the -5 that was sent.
    ASSERT_TRUE(p);
    EXPECT_EQ(p->requestID, -5);
    EXPECT_TRUE(p->isSuccess);
}

namespace {

// Two game servers on loopback; the client holds a connection to each.
class LobbyListLoopback : public ::testing::Test {
protected:
    // A failed ASSERT here ends SetUp and keeps the test body from running, so the tests can use
    // the connections and the lobby without checking them.
    void SetUp() override
    {
        LobbyFactory::clearAll();
        LobbyFactory::installNetworkHooks();
        for (int i = 0; i < 2; ++i) {
            ASSERT_TRUE(servers[i].listen());
            // The servers greet the client as players 40 and 41; the subscription check below
            // relies on 40 for the first.
            connections[i] = connectGreeted(servers[i], 40 + i);
            ASSERT_TRUE(connections[i]);
        }
        lobby = LobbyFactory::createNewLobby(1, -1);
    }
    void TearDown() override
    {
        // Connections go first, while the lobby holding their rows still exists.
        ServerConnectionManager::reset();
        LobbyFactory::clearAll();
    }
    // `expected` must be in ascending order, as the rows are sorted by id before comparing. The
    // list must match exactly within 5 seconds; qWaitFor runs the event loop meanwhile, which lets
    // the messages come in.
    bool waitForRows(const QList<qint32>& expected)
    {
        // Rows of equal blinds have no set order.
        return QTest::qWaitFor([&] {
            QList<qint32> now = ids(lobby->ring.getTables());
            std::sort(now.begin(), now.end());
            return now == expected;
        }, 5000);
    }

    ScriptedGameServer servers[2];
    ServerConnection* connections[2] = {};
    std::shared_ptr<Lobby> lobby;
};

} // namespace

TEST_F(LobbyListLoopback, EachServersRowsStayApartAndLeaveWithTheirServer)
{
    // The public lobby's five subscriptions, on the first connection.
    ServerConnection* first = ServerConnectionManager::getAnyConnection();
    // The subscriptions are looked for on server 0, so the connection picked must be the one made
    // first.
    ASSERT_EQ(first, connections[0]);
    MessageDispatcher::updateViewSubscription_RingGames(first->nio, first->playerID, 1, -1);
    MessageDispatcher::updateViewSubscription_FastPokerRingGames(first->nio, first->playerID, 1, -1);
    MessageDispatcher::updateViewSubscription_SitnGoes(first->nio, first->playerID, 1, -1);
    MessageDispatcher::updateViewSubscription_Tournaments(first->nio, first->playerID, 1, -1);
    MessageDispatcher::updateViewSubscription_SlotLottoGames(first->nio, first->playerID, 1, -1);
    const QList<qint32> subscriptions = { 37, 47, 48, 49, 13005 };
    // 13005 is sent last and a connection keeps its order, so once it has arrived the other four
    // have too.
    ASSERT_TRUE(QTest::qWaitFor([&] { return servers[0].messages(13005).size() == 1; }, 5000));
    QList<qint32> seenIds;
    for (const auto& f : servers[0].framesOf(0))
        if (!f.welcome && subscriptions.contains(f.messageId())) {
            seenIds.append(f.messageId());
            // Skips the 4 bytes of the message id; what is left is the player, 40, and the room, 1
            // and -1.
            EXPECT_EQ(f.payload.mid(4), I(40) + I(1) + I(-1));
        }
    EXPECT_EQ(seenIds, subscriptions);

    // Rows must carry the same address the client knows the connection by, or dropping that
    // connection would not find them.
    const QString a = servers[0].addressKey();
    const QString b = servers[1].addressKey();
    servers[0].sendPayload(0, ringList({ 5, 6 }, a));
    ASSERT_TRUE(waitForRows({ 5, 6 }));
    servers[1].sendPayload(0, ringList({ 9 }, b));
    ASSERT_TRUE(waitForRows({ 5, 6, 9 }));
    // A's new list no longer holds table 5; B's table 9 stays.
    servers[0].sendPayload(0, ringList({ 6 }, a));
    ASSERT_TRUE(waitForRows({ 6, 9 }));

    PayloadBuilder t(Move::s_pushT_List);
    t.i32(1).i32(-1).boolean(false).i32(1);
    tourneyRow(t, 70, mttGameType());
    servers[1].sendPayload(0, t.compressedPayload());
    ASSERT_TRUE(QTest::qWaitFor([&] { return lobby->mtt.getTourneys().size() == 1; }, 5000));
    // The row itself held no address, so this one comes from server B's connection.
    EXPECT_EQ(lobby->mtt.getTourney(70)->IP_Port, b);

    // Server A goes away: its rows leave, B's stay.
    servers[0].drop(0);
    ASSERT_TRUE(waitForRows({ 9 }));
    EXPECT_EQ(lobby->mtt.getTourneys().size(), 1);
    servers[1].drop(0);
    ASSERT_TRUE(waitForRows({}));
    // Checked with no further wait: the tournament rows must be gone by the time the ring rows
    // are.
    EXPECT_TRUE(lobby->mtt.getTourneys().isEmpty());
}

namespace {
// A Qt message handler is a plain function and can't capture, so the count has to live outside the
// test.
int g_fullListLines = 0;
void countFullListLines(QtMsgType, const QMessageLogContext& context, const QString&)
{
    // The category may be null. Lines count by category whatever their text, and while this
    // handler is installed no line is passed on to the previous one.
    if (context.category && QByteArray(context.category) == "felt.lobby.rows")
        ++g_fullListLines;
}
} // namespace

// A server that sends new tables without end: past its bound of rows the lobby
// takes no more of them (one log line says so), a table it removes makes room for
// one, and the other server's tables still come in.
TEST_F(LobbyListLoopback, AFloodingServersNewTablesStopAtItsBound)
{
    const QString a = servers[0].addressKey();
    const QString b = servers[1].addressKey();
    const int bound = LobbyListModel::MAX_ROWS_PER_SERVER;
    constexpr qint32 FIRST = 1000;
    g_fullListLines = 0;
    const QtMessageHandler previous = qInstallMessageHandler(countFullListLines);
    QByteArray burst;
    for (int i = 0; i < bound + 3000; ++i) {
        // The stake is 0.25 times a power of two picked by i % 8, so i = 3 gives 2 and the eight
        // tiers run from 0.25 to 32.
        PayloadBuilder add(Move::s_pushRingGameTableAddition);
        // Stakes in eight tiers that many tables share.
        ringRow(add, FIRST + i, a, 0.25 * (1 << (i % 8)));
        burst += add.compressedFrame();
        // Frames go out in batches of a little over 262144 bytes. The second condition sends the
        // last batch, which may be smaller; without it the final tables would stay in `burst`.
        if (burst.size() > (1 << 18) || i == bound + 2999) {
            servers[0].sendRaw(0, burst);
            burst.clear();
        }
    }
    // Once the flood is read (a removal sent after it is seen), one more table has room.
    servers[0].sendPayload(0, PayloadBuilder(Move::s_pushRingGameTableRemove).i32(1).i32(-1).i32(FIRST).payload());
    // FIRST is also missing before the flood arrives, so FIRST + 1 must be present to show that
    // FIRST came in and was then removed.
    const bool drained = QTest::qWaitFor([&] { return !lobby->ring.getTable(FIRST) && lobby->ring.getTable(FIRST + 1); }, 60000);
    PayloadBuilder last(Move::s_pushRingGameTableAddition);
    servers[0].sendPayload(0, ringRow(last, 9000000, a, 0.5).compressedPayload());
    PayloadBuilder other(Move::s_pushRingGameTableAddition);
    servers[1].sendPayload(0, ringRow(other, 9, b, 0.5).compressedPayload());
    // Two sockets have no order between them, so this waits for both tables.
    const bool tookLast = QTest::qWaitFor([&] { return lobby->ring.getTable(9000000) && lobby->ring.getTable(9); }, 10000);
    // Put back before the asserts: a failed ASSERT leaves the test at once, and the counting
    // handler would stay installed for later tests.
    qInstallMessageHandler(previous);
    ASSERT_TRUE(drained);
    ASSERT_TRUE(tookLast);

    // Server A ends at its bound again, one row removed and one added, and server B has one row
    // more.
    EXPECT_EQ(lobby->ring.getTables().size(), bound + 1);
    // Ids count from FIRST, so the last table taken is FIRST + bound - 1 and the first refused is
    // FIRST + bound.
    EXPECT_TRUE(lobby->ring.getTable(FIRST + bound - 1));
    EXPECT_FALSE(lobby->ring.getTable(FIRST + bound));
    EXPECT_FALSE(lobby->ring.getTable(FIRST + bound + 2999));
    // 3000 tables were refused, yet the log line comes once and not for each of them.
    EXPECT_EQ(g_fullListLines, 1);
    // Still sorted by the first blind, the tiers in order.
    const auto& rows = lobby->ring.getTables();
    // The strict comparison accepts equal blinds side by side, so rows of the same tier may stand
    // in any order.
    EXPECT_TRUE(std::is_sorted(rows.cbegin(), rows.cend(), [](const auto& x, const auto& y) { return x->blind1 < y->blind1; }));
}
