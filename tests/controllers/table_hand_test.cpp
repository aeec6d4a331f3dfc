// A hand played through the controller into a recording screen, and the checks
// on seat numbers, pot indexes and card values from the wire.
#include "TableTestSupport.h"

#include "constants/GameConstants.h"
#include "controllers/TableController.h"
#include "controllers/TableControllerFactory.h"
#include "models/TableClock.h"

#include <gtest/gtest.h>

using namespace felt;
using felt::test::BusRecorder;
using felt::test::RecordingTableView;

namespace {

// Feeds table operations straight into a ring game controller and compares the resulting model,
// the ordered calls a fake screen records and the events on the bus. The fixture supplies one
// six-seat table with the screen already bound; some tests write to the model directly to reach a
// state without playing up to it. Recorded calls are mostly compared as a whole list, so tests
// that seat players first often clear the list before the part they check. The last tests pass
// seats, pots and cards the table does not have.
constexpr int RING = GameConstants::HOLDEM_NO_LIMIT;

class TableHand : public ::testing::Test {
protected:
    void SetUp() override
    {
        TableControllerFactory::clear();
        // Reads the member on each call, so a test moves time by adding to it; TearDown removes
        // the lambda before the fixture goes away.
        TableClock::set([this] { return now; });
        table = std::make_shared<TableController>("s:1", 1, -1, RING, -1, 42, 6, 2);
        table->setTableView(&view);
    }
    void TearDown() override { TableClock::set({}); }
    // Returns the live model, so tests can both read it and change it between operations.
    TableModel& m() { return *table->getTableModel(); }
    SeatModel& seat(int i) { return *m().seats[i]; }

    double now = 5'000'000;
    std::shared_ptr<TableController> table;
    RecordingTableView view;
};

TEST_F(TableHand, AScriptedHandFromSeatsToMuck)
{
    BusRecorder bus;
    table->seatJoin(0, "ann", QString("ann.png"), 100, false);
    // The last argument marks the hero. It sets heroSeat and makes the screen call seat_heroJoin
    // instead of seat_join.
    table->seatJoin(2, "hero", std::nullopt, 50, true);
    table->seatJoin(4, "bob", std::nullopt, 80, false);
    table->startNewHand();
    table->assignDB(0);
    table->betMove(2, 0.5, 49.5, 0, 0.5, 0.5, 96, {});  // small blind
    table->betMove(4, 1, 79, 0, 1.5, 1, 97, {});        // big blind
    // Four card values arrive but the deal is for two, so the bus event carries 12 and 25 followed
    // by -1 twice.
    table->dealPreflopYourCards(2, 2, 12, 25, 7, 8);
    table->dealPreflop({0, 2, 4}, 2);
    table->seatTurn(0);
    table->betMove(0, 3, 97, 0, 4.5, 3, 34, {});        // raise
    table->seatTurn(2);
    table->muckHand(2);                                   // the hero folds
    // Bob already has 1 in, so matching 3 costs him 2 more: 79 - 2 = 77, and the pot goes from 4.5
    // to 6.5.
    table->betMove(4, 3, 77, 0, 6.5, 3, 38, {});        // call
    table->bettingRoundEnd(6.5, 0.1, {6.5});
    table->dealFlop(0, 13, 26);
    table->betMove(4, 0, 77, 0.1, 6.5, 0, 35, {6.5});   // check
    table->seatAllIn(0);
    table->dealTurn(39);
    table->dealRiver(51);
    table->showdownStart();
    table->exposeHand(0, 1, 14, -2, -2);
    table->muckHand(4);                                   // gives up at showdown
    // The third argument is the final stack, so seat 0 ends with 97 and not 97 + 6.5.
    table->awardPot(0, 6.5, 97, 0);
    table->endHand();

    // One entry for each operation, in order, except for dealPreflopYourCards: it makes no screen
    // call and is seen only as HERO_CARDS_SET on the bus.
    EXPECT_EQ(view.calls, (QStringList{
        "seat_join(0)", "seat_heroJoin(2)", "seat_join(4)", "game_startNewHand", "game_assignDB(0)",
        "seat_move(2)", "seat_move(4)", "cards_dealPreflop", "seat_turn(0)", "seat_move(0)", "seat_turn(2)",
        "cards_muckHand(2)", "seat_move(4)", "game_bettingRoundEnd", "cards_dealFlop", "seat_move(4)",
        "seat_allIn(0)", "cards_dealTurn", "cards_dealRiver", "game_showdownStart", "cards_exposeHand(0)",
        "cards_muckHand(4)", "chips_awardPot(0,6.5,0)", "game_endHand"}));
    // Seat 0's turn gives the second event, the hero's turn the third, and the hero's fold clears
    // the announced cards. The muck by seat 4 adds nothing.
    EXPECT_EQ(bus.events, (QStringList{
        "HERO_CARDS_SET(1,-1,42|12,25,-1,-1)", "NOT_HEROS_TURN_ON_TABLE(1,-1,42)", "HEROS_TURN_ON_TABLE(1,-1,42)",
        "HERO_CARDS_SET(1,-1,42|-1,-1,-1,-1)"}));

    // After the hand: players, stacks and the fold marks stay; the board is cleared.
    EXPECT_EQ(m().heroSeat, 2);
    EXPECT_EQ(m().dealerButtonSeat, 0);
    EXPECT_EQ(seat(0).money, 97);
    EXPECT_EQ(seat(0).actionID, SeatModel::action_ALLIN);
    EXPECT_EQ(*seat(0).avatar, "ann.png");
    EXPECT_TRUE(seat(2).isFolded);
    EXPECT_FALSE(seat(4).isFolded); // given up at showdown
    EXPECT_EQ(seat(4).actionID, SeatModel::action_FOLD);
    // The exposed card is gone. A seat without a card holds -2, while an empty board position
    // holds -1.
    EXPECT_EQ(seat(0).card1, -2);
    EXPECT_EQ(m().flopCard1, -1);
    EXPECT_EQ(m().bettingRound, -1);
    EXPECT_EQ(m().seatsTurn, -1);
    EXPECT_TRUE(m().pots.isEmpty());
    // The rake from the last betting round is not reset with the pots.
    EXPECT_DOUBLE_EQ(m().rake, 0.1);
}

TEST_F(TableHand, ModelChangesAtEachStep)
{
    table->seatJoin(1, "a", std::nullopt, 10, false);
    // The seat's chips become 2, the current bet becomes 2, and the pot list is taken over as
    // sent, including the empty side pot.
    table->betMove(1, 2, 8, 0.05, 2, 2, 33, {2, 0});
    EXPECT_EQ(seat(1).chips, 2);
    EXPECT_EQ(seat(1).subBetMove, 33);
    EXPECT_EQ(seat(1).actionID, SeatModel::action_BET);
    EXPECT_EQ(m().currentBet, 2);
    EXPECT_EQ(m().pots, (QList<double>{2, 0}));

    // Replaces the values left by the bet, so that the sums below start from round numbers.
    seat(1).chips = 10;
    m().pot = 100;
    m().pots = {70, 30};
    table->awardPot(1, 30, 123, 1);
    // The award is added to the chips in front of the seat: 10 + 30 = 40. The same 30 leaves the
    // total, 100 - 30 = 70, and pot 1, 30 - 30 = 0, while pot 0 keeps its 70.
    EXPECT_EQ(seat(1).chips, 40);
    EXPECT_EQ(seat(1).money, 123); // replaced, not summed
    EXPECT_EQ(m().pot, 70);
    EXPECT_EQ(m().pots, (QList<double>{70, 0}));

    table->removeBBJAmount(20, 0);
    // The amount comes off the named pot and off the total alike: 70 - 20 = 50 for both.
    EXPECT_EQ(m().pots, (QList<double>{50, 0}));
    EXPECT_EQ(m().pot, 50);
    EXPECT_EQ(view.calls.last(), "chips_removeBBJ(20,0)");

    table->dealFlop(1, 2, 3);
    // The flop, turn and river set the round to 1, 2 and 3.
    EXPECT_EQ(m().bettingRound, 1);
    table->dealTurn(4);
    EXPECT_EQ(m().bettingRound, 2);
    table->dealRiver(5);
    EXPECT_EQ(m().flopCard5, 5);
    EXPECT_EQ(m().bettingRound, 3);
}

TEST_F(TableHand, BetSubCodesGiveTheSeatAction)
{
    // Pairs of wire code and expected seat action. Several codes share one action, and the codes
    // that stand for none, including 0 and a negative one, must give action_NONE.
    const std::pair<int, int> cases[] = {
        {33, SeatModel::action_BET},     {34, SeatModel::action_RAISE},   {35, SeatModel::action_CHECK},
        {37, SeatModel::action_TIMEBANK}, {38, SeatModel::action_CALL},   {96, SeatModel::action_POST_SB},
        {97, SeatModel::action_POST_BB}, {98, SeatModel::action_POST_BB}, {99, SeatModel::action_POST_SB},
        {100, SeatModel::action_POST_BB}, {101, SeatModel::action_POST_BB}, {109, SeatModel::action_NONE},
        {39, SeatModel::action_NONE},    {0, SeatModel::action_NONE},     {-7, SeatModel::action_NONE},
    };
    for (auto [code, action] : cases) {
        SCOPED_TRACE(code);
        // The same seat is used throughout, so code 109 also shows that the POST_BB left by 101 is
        // replaced and not kept.
        table->betMove(3, 1, 1, 0, 1, 1, code, {});
        EXPECT_EQ(seat(3).actionID, action);
        // The raw code is stored even when it gives no action.
        EXPECT_EQ(seat(3).subBetMove, code);
    }
}

TEST_F(TableHand, AntesOnlyChangeTheStacksOfSeatsThatPaid)
{
    seat(0).money = 100;
    seat(1).money = 100;
    // Each entry holds a seat, its new stack and the ante paid. Seat 0 paid 5 and goes to 95; seat
    // 1 paid 0, so its 42 is ignored and it keeps 100.
    table->ante({AnteObject(0, 95, 5), AnteObject(1, 42, 0), AnteObject(9, 1, 1)}, 5, {5});
    EXPECT_EQ(seat(0).money, 95);
    EXPECT_EQ(seat(1).money, 100);
    EXPECT_EQ(m().pot, 5);
    // Seat 1 is still passed to the screen although it paid nothing.
    EXPECT_EQ(view.calls, QStringList{"chips_ante(5|0,1)"}); // the entry for seat 9 is not the table's
}

TEST_F(TableHand, MuckKeepsTheHerosCardsAndClearsOthers)
{
    BusRecorder bus;
    table->seatJoin(2, "hero", std::nullopt, 1, true);
    table->dealPreflopYourCards(2, 2, 12, 25, -2, -2);
    seat(4).card1 = 3;
    seat(4).card2 = 4;
    // Set by hand because muckHand depends on the round: at showdown it does not mark the seat as
    // folded, and before showdown it does.
    m().bettingRound = GameConstants::betting_round_SHOWDOWN;
    table->muckHand(2);
    // The hero can still see the folded cards, so they stay in the seat, and isHeroFoldedCards
    // tells them from a live hand.
    EXPECT_EQ(seat(2).card1, 12);
    EXPECT_TRUE(seat(2).isHeroFoldedCards);
    EXPECT_FALSE(seat(2).isFolded);
    m().bettingRound = GameConstants::betting_round_FLOP;
    table->muckHand(4);
    EXPECT_EQ(seat(4).card1, -2);
    EXPECT_TRUE(seat(4).isFolded);
    // The hero's muck sends the clearing event once; seat 4's muck sends none.
    EXPECT_EQ(bus.events.count("HERO_CARDS_SET(1,-1,42|-1,-1,-1,-1)"), 1);
}

TEST_F(TableHand, HeroCardsOfATwoCardDealStoreAllFourButAnnounceTwo)
{
    BusRecorder bus;
    table->seatJoin(2, "hero", std::nullopt, 1, true);
    table->dealPreflopYourCards(2, 2, 1, 2, 3, 4);
    EXPECT_EQ(bus.events, QStringList{"HERO_CARDS_SET(1,-1,42|1,2,-1,-1)"});
    // All the values sent are stored, though only the first two were announced.
    EXPECT_EQ(seat(2).card3, 3);
    EXPECT_TRUE(seat(2).isHasCards);
    table->dealPreflopYourCards(2, 4, 1, 2, 3, 4);
    // With a count of four, the same cards are announced in full.
    EXPECT_EQ(bus.events.last(), "HERO_CARDS_SET(1,-1,42|1,2,3,4)");
    EXPECT_EQ(m().numberOfCardsDealtIn, 4);
}

TEST_F(TableHand, TurnEventsOnlyWhileAViewIsBound)
{
    BusRecorder bus;
    // The model must keep following the turn with no screen bound, while the bus stays quiet.
    table->setTableView(nullptr);
    table->seatTurn(3);
    EXPECT_EQ(m().seatsTurn, 3);
    EXPECT_TRUE(bus.events.isEmpty());
}

TEST_F(TableHand, HerosOptionsAreIgnoredWhileWatchingAndTimedWhenSeated)
{
    // No hero is seated yet, so the options are dropped before they reach the model or the screen.
    table->playerOptions(true, 0, true, false, false, 2, 0, 0, true, 4, 100, 15, 2, 2999);
    EXPECT_FALSE(m().moveOptions.canCall);
    EXPECT_TRUE(view.calls.isEmpty());

    table->seatJoin(1, "hero", std::nullopt, 100, true);
    view.calls.clear();
    table->playerOptions(true, 1, true, false, false, 2, 0, 0, true, 4, 100, 15, 2, 2999);
    EXPECT_TRUE(m().moveOptions.canCall);
    EXPECT_EQ(m().moveOptions.raiseMax, 100);
    EXPECT_EQ(m().moveOptions.timeBankTimeSecs, 2);
    EXPECT_EQ(m().currentBet, 2);
    // The 15 seconds allowed are stored as an end time in milliseconds on the table clock.
    EXPECT_EQ(m().timeWhenTurnEnds, now + 15000);
    EXPECT_EQ(view.calls, QStringList{"controls_gamePlay(1,15)"});

    now += 1500;
    // 15000 - 1500 = 13500 ms, so 13.5 seconds: the model keeps the fraction.
    EXPECT_DOUBLE_EQ(m().getRemainingSecondsForTurn(), 13.5);

    table->postBlindsRequest(0.5, true, false, false, false, false, false, true, 0.1, 10);
    EXPECT_TRUE(m().blindOptions.postSB);
    EXPECT_EQ(m().blindOptions.anteAmount, 0.1);
    table->showLosingHandRequest(1, true, 5);
    table->dealersChoice_prompt(7.5);
    // Skips the controls_gamePlay entry already checked above.
    EXPECT_EQ(view.calls.mid(1), (QStringList{"controls_postBlindsRequest(10)", "controls_showLosingHand(5)",
                                              "controls_dealersChoice_prompt(7.5)"}));
}

TEST_F(TableHand, TheScreenSeesTheTurnTimeCutToWholeSeconds)
{
    table->seatJoin(1, "hero", std::nullopt, 100, true);
    view.calls.clear();
    int reading = 0;
    // The end time comes from the first reading and the remaining time from a later one, which
    // leaves 14999 ms. Cut to whole seconds that is 14, not 15.
    TableClock::set([&] { return now + (reading++ == 0 ? 0 : 1); }); // the second reading is 1 ms later
    table->playerOptions(false, 0, false, true, true, 0, 1, 10, false, 0, 0, 15, 0, 0);
    EXPECT_EQ(view.calls, QStringList{"controls_gamePlay(0,14)"});
}

TEST_F(TableHand, DealersChoiceLineAndChatPassThrough)
{
    table->seatJoin(3, "Ann <b>", std::nullopt, 1, false);
    view.calls.clear();
    table->dealersChoice_gameChosen(3, GameConstants::OMAHA_POT_LIMIT);
    // The chosen game sets how many cards are dealt, which is four for Omaha.
    EXPECT_EQ(m().numberOfCardsDealtIn, 4);
    // The nickname goes into the chat line as it is, with its angle brackets unchanged.
    EXPECT_EQ(view.calls, (QStringList{"controls_dealersChoice_gameChosen",
                                       "chat_dealerStrong(Ann <b> chose Pot Limit Omaha.)"}));
    view.calls.clear();
    table->playerChatMessage("p", "hi");
    table->observerChatMessage("o", "yo");
    table->dealerChatMessage("wins", QList<qint32>{12, 60});
    table->dealerWithNickname("Flop", std::nullopt, std::nullopt);
    table->premoveSelectedOptions(2);
    table->handNumbers(10, 9);
    EXPECT_EQ(m().handNumberCurrent, 10);
    // Card 60 is beyond the last card, 51, and reaches the screen as -2. Unlike a pool controller,
    // this one passes on the previous hand number it was given.
    EXPECT_EQ(view.calls, (QStringList{"chat_player(p,hi)", "chat_observer(o,yo)", "chat_dealer(wins|12,-2)",
                                       "chat_dealerWithNickname(Flop,<none>)", "controls_premoveSelectedOptions(2)",
                                       "controls_handNumbers(10,9)"}));
}

TEST_F(TableHand, ExposeForAllinFollowsTheSnapshotRule)
{
    // Seat 1 starts with exposed cards, so a change to its flags would show.
    seat(1).isHasCards = true;
    seat(1).isCardsExposed = true;
    // Each entry is a seat and four cards. Two real cards expose the hand, two of -1 mean cards
    // held face down, and seat 7 is not at this table and is skipped.
    table->exposeCardsForAllin({{0, 1, 2, -2, -2}, {1, -1, 5, -2, -2}, {7, 1, 2, 3, 4}, {3, -1, -1, -2, -2}});
    EXPECT_TRUE(seat(0).isCardsExposed);
    EXPECT_TRUE(seat(1).isCardsExposed); // mixed pair keeps the flags
    EXPECT_TRUE(seat(3).isHasCards);
    EXPECT_FALSE(seat(3).isCardsExposed);
    EXPECT_EQ(view.calls, (QStringList{"cards_exposeHand(0)", "cards_exposeHand(1)", "cards_exposeHand(3)"}));
}

// Every seat- or pot-indexed operation given an index the table doesn't have does
// nothing at all: no model change, no screen call.
TEST_F(TableHand, OutOfRangeIndexesChangeNothing)
{
    // A label for failure messages and the operation to run on a fresh table.
    struct Case {
        const char* name;
        std::function<void(TableController&)> op;
    };
    // The table has seats 0 to 5 and one pot, so seat 6 and pot 1 are the first indexes past the
    // end. The negative and very large values cover the other ways of being out of range.
    const Case cases[] = {
        {"assignDB", [](TableController& t) { t.assignDB(6); }},
        {"betMove", [](TableController& t) { t.betMove(6, 1, 1, 1, 1, 1, 33, {1}); }},
        {"awardPot seat", [](TableController& t) { t.awardPot(-2, 1, 1, 0); }},
        {"awardPot pot index", [](TableController& t) { t.awardPot(0, 1, 1, 1); }},
        {"awardPot negative pot", [](TableController& t) { t.awardPot(0, 1, 1, -1); }},
        {"removeBBJAmount", [](TableController& t) { t.removeBBJAmount(1, 5); }},
        {"exposeHand", [](TableController& t) { t.exposeHand(100, 1, 2, 3, 4); }},
        {"muckHand", [](TableController& t) { t.muckHand(6); }},
        {"muckShowdownHand", [](TableController& t) { t.muckShowdownHand(-1); }},
        {"heroFoldedCards", [](TableController& t) { t.heroFoldedCards(6, 1, 2, 3, 4); }},
        {"seatJoin", [](TableController& t) { t.seatJoin(6, "x", std::nullopt, 1, true); }},
        {"seatExit", [](TableController& t) { t.seatExit(-1, true); }},
        {"seatSitInSitOut", [](TableController& t) { t.seatSitInSitOut(2147483647, true, true); }},
        {"seatMoney", [](TableController& t) { t.seatMoney(6, 1); }},
        {"seatAllIn", [](TableController& t) { t.seatAllIn(-3); }},
        {"seatTurn", [](TableController& t) { t.seatTurn(6); }},
        {"dealPreflopYourCards", [](TableController& t) { t.dealPreflopYourCards(6, 2, 1, 2, 3, 4); }},
        {"highlightBestHand", [](TableController& t) { t.highlightBestHand(1, 2, 3, 4, 5, 9, "n", "h"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TableControllerFactory::clear();
        // A new controller for each case, so that one case cannot hide or cause a change in the
        // next.
        auto t = std::make_shared<TableController>("s:1", 1, -1, RING, -1, 42, 6, 2);
        auto& model = *t->getTableModel();
        // Values other than the defaults, so that an operation that wrongly goes through, such as
        // a hero join or a turn change, alters something checked below.
        model.seats[0]->money = 10;
        model.pot = 3;
        model.pots = {3};
        model.heroSeat = 0;
        model.seatsTurn = 1;
        RecordingTableView v;
        t->setTableView(&v);
        c.op(*t);
        EXPECT_TRUE(v.calls.isEmpty());
        // The seat list must not grow to make room for the index either.
        EXPECT_EQ(model.seats.size(), 6);
        EXPECT_EQ(model.seats[0]->money, 10);
        EXPECT_EQ(model.pot, 3);
        EXPECT_EQ(model.pots, QList<double>{3});
        EXPECT_EQ(model.heroSeat, 0);
        EXPECT_EQ(model.seatsTurn, 1);
        // Never set above, so it must still hold its starting value of -1.
        EXPECT_EQ(model.dealerButtonSeat, -1);
    }
}

TEST_F(TableHand, CardValuesOutsideTheEncodingReadAsNoCard)
{
    // Cards run from 0 to 51, so 52 is one past the end. On the board an unusable value is stored
    // as -1, and that includes -2, which a seat would accept.
    table->dealFlop(52, -2, 7);
    EXPECT_EQ(m().flopCard1, -1);
    EXPECT_EQ(m().flopCard2, -1);
    EXPECT_EQ(m().flopCard3, 7);
    table->exposeHand(0, 52, -3, 51, -1);
    // In a seat the fallback is -2 instead. The last card, 51, and the face-down value -1 are both
    // kept as sent.
    EXPECT_EQ(seat(0).card1, -2);
    EXPECT_EQ(seat(0).card2, -2);
    EXPECT_EQ(seat(0).card3, 51);
    EXPECT_EQ(seat(0).card4, -1);
    // Seats 99 and -1 are skipped, but seat 0 in the same list still gets its cards.
    table->dealPreflop({0, 99, -1}, 3); // a card count no game deals is not taken
    EXPECT_EQ(m().numberOfCardsDealtIn, 2);
    EXPECT_TRUE(seat(0).isHasCards);
}

} // namespace
