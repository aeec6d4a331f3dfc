// Dealer lines, tournament table notices, ring-seat replies and fast-fold
// open-table notices through the decoder.
#include "decode/TableWireFixture.h"

#include "events/LobbyEventDispatcher.h"
#include "events/responses/FastPoker_OpenTableResponse.h"
#include "events/responses/FastPoker_insufficentFundsResponse.h"
#include "events/responses/ReconnectRingGameTableResponse.h"
#include "events/responses/RingGame_AddChips_PopulateDialogResponse.h"
#include "events/responses/RingGame_Join_InsufficientFundsResponse.h"
#include "events/responses/T_MoveToTableResponse.h"
#include "events/responses/T_ReconnectTourneyResponse.h"
#include "models/JoinedTournaments.h"
#include "util/LocData.h"
#include "util/LocalizationHelper.h"

using namespace felt;
using namespace felt::test;

namespace {

// A test binds handlers through keep() or keepDialogs() before it feeds a message, then reads what
// they left in its own variables or in dialogs and order. An event raised before its handler is
// bound goes unrecorded.
class NoticesTest : public TableWireTest {
protected:
    // One listener is registered twice, for plain lobby events and for game-specific ones, so a
    // handler bound later can be reached either way. The move-to-table test expects one order
    // entry per event, so its two events must not arrive through both registrations.
    void SetUp() override
    {
        TableWireTest::SetUp();
        useLanguage("English");
        LobbyEventDispatcher::addListener(&listener);
        tableEvents = LobbyEventDispatcher::addGameSpecificListener(&listener, -1, -1, -1);
    }
    // The dispatcher was given the address of a fixture member, so both registrations have to go
    // before the fixture is destroyed. Language and joined tournaments are static state that would
    // otherwise leak into the next test.
    void TearDown() override
    {
        LobbyEventDispatcher::removeGameSpecificListener(tableEvents);
        LobbyEventDispatcher::removeListener(&listener);
        LocData::reset();
        JoinedTournaments::clear();
        TableWireTest::TearDown();
    }
    static void useLanguage(const QString& id)
    {
        // English is passed as the second table whatever the id, so for "English" both arguments
        // hold the same language.
        LocData::setLanguage(LocalizationHelper::loadLanguage(id), LocalizationHelper::loadLanguage("English"));
    }
    // Keeps the last record of an event, and counts the events.
    template <class R>
    void keep(const QString& event, std::shared_ptr<R>& into)
    {
        // The handler writes through a reference to the test's local pointer, so no bound event
        // may be raised once the test body has returned. The event name is captured by value
        // because the parameter may be a temporary. A payload of another type makes the cast
        // return null and leaves the pointer as it was.
        listener.bind(event, [this, &into, event](const EventPayload& p) {
            if (auto* r = std::any_cast<std::shared_ptr<R>>(&p))
                into = *r;
            // The name is recorded even when the payload had another type, so order shows that an
            // event came and the pointer shows whether its record fitted.
            order << event;
        });
    }
    void keepDialogs()
    {
        // Dialog texts arrive as plain strings rather than shared records, which is why keep()
        // can't serve here. The event goes into the same order list, so a dialog can be placed
        // relative to other events.
        listener.bind(LobbyEventDispatcher::LOBBY_DIALOG, [this](const EventPayload& p) {
            if (auto* s = std::any_cast<QString>(&p))
                dialogs << *s;
            order << LobbyEventDispatcher::LOBBY_DIALOG;
        });
    }

    EventListener listener;
    std::shared_ptr<GameSpecificListener> tableEvents;
    QStringList dialogs;
    QStringList order;
};

} // namespace

TEST_F(NoticesTest, DealerLinesInEnglishAndFrench)
{
    // Both tables must be open before the loop, since lines are written only for open tables. The
    // ring table has no tournament, hence the -1.
    open(RING, -1, 7);
    open(TOURNEY, 3, 8);
    struct Case {
        PayloadBuilder message;
        QString english;
        QString french;
    };
    // The two builders differ only in the table they address, and that decides how money reads:
    // 250 becomes 2.50 through R and stays 250 through T.
    const auto R = [](qint32 id) { return table(id, RING, -1, 7); };
    const auto T = [](qint32 id) { return table(id, TOURNEY, 3, 8); };
    // Whole amounts print without decimals (100 on the ring table gives 1) and others with two,
    // using a comma in French. The blinds message sends the big blind first, 100 then 50, yet
    // prints 50/100. Shown cards lose their last two places only when both are -2, so 12,25,-2,7
    // is printed in full. Texts sent by the server, such as "a pair", stay untranslated.
    const QList<Case> cases = {
        {R(Move::s_dealerChatMessage_postBB).str("ann"), "chat_dealer(ann posts big blind.)", "chat_dealer(ann paie la grosse blinde.)"},
        {R(Move::s_dealerChatMessage_timeOutPlayer).str("ann"), "chat_dealerStrong(ann timed out. Hand folded.)",
         "chat_dealerStrong(ann a dépassé le temps. Main couchée.)"},
        {R(Move::s_dealerChatMessage_startHand), "chat_dealer(Starting new hand.)", "chat_dealer(Début d'une nouvelle main.)"},
        {R(Move::s_dealerChatMessage_bets).str("ann").f64(250), "chat_dealer(ann bets 2.50.)", "chat_dealer(ann mise 2,50.)"},
        {T(Move::s_dealerChatMessage_bets).str("ann").f64(250), "chat_dealer(ann bets 250.)", "chat_dealer(ann mise 250.)"},
        {R(Move::s_dealerChatMessage_raise).str("ann").f64(0), "chat_dealer(ann raises to 0.)", "chat_dealer(ann relance à 0.)"},
        {R(Move::s_dealerChatMessage_dealTurn).i32(12), "chat_dealerWithNickname(TURN,<none>)",
         "chat_dealerWithNickname(TURN,<none>)"},
        {R(Move::s_dealerChatMessage_showHand).str("ann").str("a pair").i32(12).i32(25).i32(-2).i32(-2),
         "chat_dealer(ann shows a pair.|12,25)", "chat_dealer(ann montre a pair.|12,25)"},
        {R(Move::s_dealerChatMessage_showHand).str("ann").str("a pair").i32(12).i32(25).i32(-2).i32(7),
         "chat_dealer(ann shows a pair.|12,25,-2,7)", "chat_dealer(ann montre a pair.|12,25,-2,7)"},
        {R(Move::s_dealerChatMessage_awardPotWinsWith).str("ann").str("a flush").f64(1250).i32(1).i32(2).i32(3).i32(4).i32(5),
         "chat_dealer(ann wins 12.50 with a flush.|1,2,3,4,5)", "chat_dealer(ann gagne 12,50 avec a flush.|1,2,3,4,5)"},
        {R(Move::s_dealerChatMessage_PlayerDisconnectedWeWillWaitX).str("ann").i32(30),
         "chat_dealer(ann is disconnected. We will wait 30 seconds.)",
         "chat_dealer(ann est déconnecté. Nous attendrons 30 secondes.)"},
        {T(Move::s_dealerChatMessage_blindsIncreased).f64(100).f64(50).f64(0), "chat_dealerStrong(Blinds are now 50/100.)",
         "chat_dealerStrong(Les blindes sont maintenant de 50/100.)"},
        {T(Move::s_dealerChatMessage_blindsIncreased).f64(100).f64(50).f64(10),
         "chat_dealerStrong(Blinds are now 50/100, ante 10.)",
         "chat_dealerStrong(Les blindes sont maintenant de 50/100, ante 10.)"},
        {T(Move::s_t_reentry_dealerChatMessagePlayerReentriedTable).i32(4).str("ann"),
         "chat_dealerStrong(ann re-entered the tournament in seat 4.)",
         "chat_dealerStrong(ann a fait une réentrée dans le tournoi au siège 4.)"},
        // A nickname that looks like a placeholder is not filled again.
        {R(Move::s_dealerChatMessage_awardPot).str("*x2*").f64(100), "chat_dealer(*x2* wins 1.)", "chat_dealer(*x2* gagne 1.)"},
    };
    // The same messages are fed once per language, so the wording has to be looked up when a
    // message is decoded, not when the table is opened.
    for (const char* language : {"English", "French"}) {
        useLanguage(language);
        for (const Case& c : cases) {
            // The comparison is against a list of exactly one call, so calls left from the
            // previous case would fail it.
            view.calls.clear();
            feed(c.message);
            EXPECT_EQ(view.calls, QStringList{QString(language) == "English" ? c.english : c.french})
                << language << " " << c.english.toStdString();
        }
    }
    // A line for a table that isn't open here is dropped.
    view.calls.clear();
    feed(table(Move::s_dealerChatMessage_check, RING, -1, 99).str("ann"));
    EXPECT_TRUE(view.calls.isEmpty());
}

TEST_F(NoticesTest, TournamentOverlaysNameTheTournamentFirst)
{
    // Both tables carry table id 3, so only the game type and tournament id can tell them apart.
    open<TournamentTableController>(12, 42, 3);
    auto ring = open(RING, -1, 3);
    PayloadBuilder show(Move::s_t_breaking_show);
    // The ids go tournament, game type, table here: 42, 12, 3. The table() helper takes game type
    // first, so it can't build this message. The 60000 reaches the view undivided.
    feed(show.i32(42).i32(12).i32(3).f64(60000));
    PayloadBuilder hide(Move::s_t_waitingForRebalanceMessage_hide);
    feed(hide.i32(42).i32(12).i32(3));
    // Only a tournament controller takes them.
    PayloadBuilder toRing(Move::s_t_handForHand_show);
    // These ids name the open ring table exactly, so the absence of a call comes from the kind of
    // controller and not from a failed lookup.
    feed(toRing.i32(-1).i32(RING).i32(3));
    // This notice uses the usual order, game type before tournament, although it also goes to a
    // tournament table.
    feed(table(Move::s_blindsToIncreaseIn60Seconds, 12, 42, 3));
    EXPECT_EQ(view.calls, QStringList({"showBreakingMessage(60000)", "hideWaitingForRebalanceMessage",
                                       "blindsToIncreaseIn60Seconds"}));
}

TEST_F(NoticesTest, TableOpeningNoticesCarryTheSendersAddress)
{
    keepDialogs();
    std::shared_ptr<T_MoveToTableResponse> moved;
    keep(LobbyEventDispatcher::T_MOVE_TO_TABLE, moved);
    std::shared_ptr<T_ReconnectTourneyResponse> reconnect;
    keep(LobbyEventDispatcher::T_RECONNECT_TOURNEY, reconnect);

    // The payload holds neither the server address nor a sit-and-go flag. The address asserted
    // below is that of the connection, and the flag goes with the SNG game type.
    feed(PayloadBuilder(Move::s_t_moveToTable).i32(1).i32(-1).i32(42).i32(SNG).i32(3).i32(5).i32(9).str("Sunday").str("T5"));
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->gameTypeID, SNG);
    EXPECT_EQ(moved->gameTourneyID, 42);
    EXPECT_EQ(moved->tableID, 3);
    EXPECT_EQ(moved->moveToTableID, 5);
    EXPECT_EQ(moved->playersPerTable, 9);
    EXPECT_EQ(moved->IP_Port, IP);
    EXPECT_TRUE(moved->isSitnGo);
    // The move event comes before the dialog, so listeners have the new table's record by the time
    // the player is told.
    EXPECT_EQ(order, QStringList({LobbyEventDispatcher::T_MOVE_TO_TABLE, LobbyEventDispatcher::LOBBY_DIALOG}));
    EXPECT_EQ(dialogs, QStringList{"You have been moved to a new table."});

    // An impossible table size drops the notice.
    feed(PayloadBuilder(Move::s_t_moveToTable).i32(1).i32(-1).i32(42).i32(SNG).i32(3).i32(6).i32(11).str("S").str("T"));
    // The refused notice named table 6 with 11 players, so a destination still at 5 shows that no
    // second record was delivered.
    EXPECT_EQ(moved->moveToTableID, 5);

    feed(PayloadBuilder(Move::s_t_reconnectTourney).i32(TOURNEY).i32(42).boolean(true));
    ASSERT_TRUE(reconnect);
    EXPECT_TRUE(reconnect->isBustedOut);
    // The notice names a tournament but no table, so the table id is -1. The tournament counts as
    // joined even though the player is busted out.
    EXPECT_EQ(reconnect->tableID, -1);
    EXPECT_TRUE(JoinedTournaments::isPlayerJoined(TOURNEY, 42));
}

TEST_F(NoticesTest, PlacementAndBountyDialogs)
{
    keepDialogs();
    // The tournament id comes before the game type here, the reverse of the bounty messages below.
    // The entry id is worded only in the case with 3 entries; with a single entry it is left out.
    const auto placement = [](bool tie, qint32 place, qint32 entry, qint32 entries) {
        return PayloadBuilder(Move::s_t_TEMP_placmentMessage).i32(42).i32(TOURNEY).boolean(tie).i32(place).i32(entry).i32(entries).i32(0);
    };
    // 12 must give 12th although it ends in 2, while 22 gives 22nd.
    feed(placement(false, 12, 1, 1));
    feed(placement(true, 22, 7, 3));
    // The first amount is the whole bounty and the second the player's part. Equal amounts read as
    // the full bounty, 250 of 500 as a share. Both are divided by 100 even for a tournament, and
    // 2.5 has no padded zero, unlike the dealer lines.
    feed(PayloadBuilder(Move::s_t_wonBounty).i32(TOURNEY).i32(42).f64(500).f64(500).str("ann"));
    feed(PayloadBuilder(Move::s_t_wonBounty).i32(TOURNEY).i32(42).f64(500).f64(250).str("ann"));
    feed(PayloadBuilder(Move::s_t_multiEntry_startTourneyDialog).i32(TOURNEY).i32(42).i32(2));
    EXPECT_EQ(dialogs, QStringList({"Thank you for playing. You placed 12th.",
                                    "Thank you for playing. Your entry (id: 7) tied for 22nd place.",
                                    "You won the bounty of 5 for knocking out ann.",
                                    "You won 2.5, your share of the bounty on ann.",
                                    "The tournament starts with your 2 entries; each of the 2 plays at its own table."}));
}

TEST_F(NoticesTest, RingSeatRepliesAreCashInHundredths)
{
    std::shared_ptr<RingGame_AddChips_PopulateDialogResponse> populate;
    keep(LobbyEventDispatcher::RING_GAME_ADD_CHIPS_POPULATE_DIALOG_REPLY, populate);
    std::shared_ptr<RingGame_Join_InsufficientFundsResponse> funds;
    keep(LobbyEventDispatcher::RING_GAME_JOIN_INSUFFICIENT_FUNDS, funds);
    // The table-full reply carries nothing beyond the ids, so the plain id record is enough. The
    // cast in keep() needs exactly this type, not a derived one.
    std::shared_ptr<GameIDResponse> full;
    keep(LobbyEventDispatcher::RING_GAME_JOIN_TABLE_FULL, full);
    std::shared_ptr<ReconnectRingGameTableResponse> reconnect;
    keep(LobbyEventDispatcher::VIEW_RECONNECT_RING_GAME_TABLE, reconnect);

    // Tournament-type ids still divide: these amounts are always cash.
    feed(table(Move::s_ringGame_addChipsPopulateDialog, TOURNEY, -1, 42).i32(2).f64(250).f64(10000).f64(5).f64(10).f64(1)
             .i32(1).boolean(true));
    ASSERT_TRUE(populate);
    EXPECT_DOUBLE_EQ(populate->minAddAmount, 2.5);
    EXPECT_DOUBLE_EQ(populate->maxAddAmount, 100);
    EXPECT_EQ(populate->seatID, 2);
    EXPECT_EQ(populate->IP_PORT, IP);
    EXPECT_TRUE(populate->isAutoTopOff);

    // The available money is sent first and the table's amount second: 500 gives 5 and 2000 gives
    // 20.
    feed(table(Move::s_ringGame_joinMessage_insufficentFunds, RING, -1, 42).f64(500).f64(2000));
    ASSERT_TRUE(funds);
    EXPECT_DOUBLE_EQ(funds->availableMoney, 5);
    EXPECT_DOUBLE_EQ(funds->tableMoney, 20);

    feed(table(Move::s_ringGame_joinMessage_tableFull, RING, -1, 42));
    ASSERT_TRUE(full);
    EXPECT_EQ(full->tableID, 42);

    feed(PayloadBuilder(Move::s_reconnectRingGameTable).i32(1).i32(-1).i32(RING).i32(-1).i32(42).i32(6).i32(3).i32(0));
    ASSERT_TRUE(reconnect);
    // No name is sent in this message, so the record holds an empty one instead of a made-up
    // title.
    EXPECT_EQ(reconnect->tableName, "");
    EXPECT_EQ(reconnect->maxTablePlayers, 6);
    EXPECT_EQ(reconnect->seatNumber, 3);
    EXPECT_EQ(reconnect->IP_Port, IP);
}

TEST_F(NoticesTest, FastFoldOpenTableCreatesOneControllerPerGame)
{
    std::shared_ptr<FastPoker_OpenTableResponse> opened;
    keep(LobbyEventDispatcher::FAST_POKER_OPEN_TABLE, opened);
    std::shared_ptr<FastPoker_insufficentFundsResponse> funds;
    keep(LobbyEventDispatcher::FAST_POKER_INSUFFICIENT_FUND, funds);

    feed(PayloadBuilder(Move::s_fastPoker_openTableWaitingForPlayers).i32(1).i32(-1).i32(FAST).i32(77).i32(6).str("")
             .i32(0).f64(5000).i32(2).str("Zoom"));
    // The waiting notice alone creates the controller, before any table exists. The assertion has
    // to stop the test here, because the next line indexes the list.
    ASSERT_EQ(TableControllerFactory::getList().size(), 1);
    auto pool = std::dynamic_pointer_cast<FastPokerTableController>(TableControllerFactory::getList()[0]);
    ASSERT_TRUE(pool);
    // Until play starts there is no table id, nickname or avatar, but the hero's money is already
    // known: 5000 gives 50.
    EXPECT_EQ(pool->getTableID(), -1);
    EXPECT_EQ(pool->getHeroNickname(), QString(""));
    EXPECT_EQ(pool->getHeroAvatar(), std::nullopt);
    EXPECT_DOUBLE_EQ(pool->getHeroMoney(), 50);
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->tableID, -1);

    feed(PayloadBuilder(Move::s_fastPoker_openTablePlay).i32(1).i32(-1).i32(FAST).i32(77).i32(17).i32(6).i32(2).i32(2)
             .str("Zoom").str("alice").str("a.png").f64(5000));
    // The play notice has the same game type and game id, 77, so it must update the existing
    // controller. The checks go through the pointer taken earlier, which proves it is the same
    // object.
    ASSERT_EQ(TableControllerFactory::getList().size(), 1);
    EXPECT_EQ(pool->getTableID(), 17);
    EXPECT_EQ(pool->getOpenTableState(), FastPokerTableController::OPEN_TABLE_PLAY);
    EXPECT_EQ(pool->getTableModel()->heroSeat, 2);
    EXPECT_EQ(opened->tableID, 17);

    // The pool's table messages arrive with the table id the notice gave.
    pool->setTableView(&view);
    // A new table's sequence starts at 0, so number 1 is the first it accepts.
    feed(numbered(Move::s_assignDB, 1, FAST, 77, 17).i32(4));
    EXPECT_EQ(pool->getTableModel()->dealerButtonSeat, 4);
    // The message names only the game, not the table. Leaving the table puts the id back to -1
    // while the controller stays listed for the next one.
    feed(PayloadBuilder(Move::s_fastPoker_initTransitionOut).i32(FAST).i32(77));
    EXPECT_EQ(pool->getTableID(), -1);

    feed(PayloadBuilder(Move::s_fastPoker_insufficentFunds).i32(FAST).i32(77).f64(100).f64(200).f64(300));
    ASSERT_TRUE(funds);
    // Of the three amounts the first is what the player has and the last what is needed: 100 gives
    // 1 and 300 gives 3.
    EXPECT_DOUBLE_EQ(funds->availableMoney, 1);
    EXPECT_DOUBLE_EQ(funds->neededMoney, 3);
    EXPECT_EQ(funds->tableID, -1);

    feed(PayloadBuilder(Move::s_fastPoker_closeGame).i32(FAST).i32(77));
    EXPECT_TRUE(TableControllerFactory::getList().isEmpty());
    // Closing a game that is no longer listed must do nothing. The test's own pointer still keeps
    // the removed controller alive here.
    feed(PayloadBuilder(Move::s_fastPoker_closeGame).i32(FAST).i32(77));
    EXPECT_TRUE(TableControllerFactory::getList().isEmpty());
}
