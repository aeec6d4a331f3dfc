// The event-number gate, resynchronisation snapshots, the registry and the weak
// view binding.
#include "TableTestSupport.h"

#include "constants/GameConstants.h"
#include "controllers/TableController.h"
#include "controllers/TableControllerFactory.h"
#include "models/TableClock.h"

#include <gtest/gtest.h>

using namespace felt;
using felt::test::BusRecorder;
using felt::test::RecordingRequests;
using felt::test::RecordingTableView;

namespace {

// Nearly every controller here is created with this game type, and it prints as the 1 in the
// expected request and event strings. RING + 1 serves as "some other game type" in the mismatch
// cases, so it needs to differ from RING and nothing more.
constexpr int RING = GameConstants::HOLDEM_NO_LIMIT;
const QString kServer = QStringLiteral("10.0.0.1:9000");

// The helper doesn't add the controller to the registry; tests that look a table up call
// addController themselves. The -1 after RING is the tourney id, and the defaults match what
// tablePart() describes, so its snapshots are accepted.
std::shared_ptr<TableController> ringTable(int table = 42, int seats = 6, const QString& ip = kServer)
{
    return std::make_shared<TableController>(ip, 1, -1, RING, -1, table, seats, 2);
}

// The registry and the clock are reached through static functions and outlive a single test. The
// fixture therefore resets both on the way in and on the way out, so the tests don't depend on
// their order.
class TableSync : public ::testing::Test {
protected:
    void SetUp() override
    {
        TableControllerFactory::clear();
        // The lambda reads the member at each call, so a test moves time by assigning to now.
        // Nothing here waits for real time.
        TableClock::set([this] { return now; });
    }
    void TearDown() override
    {
        TableControllerFactory::clear();
        // The installed lambda holds this fixture's address, so it has to be replaced before the
        // fixture is destroyed.
        TableClock::set({});
    }
    // Milliseconds, the unit of RESYNC_RETRY_MS. The start is far enough from zero that the burst
    // test can set the clock back by 60,000 and still have a positive time.
    double now = 1'000'000;
    RecordingRequests requests;
};

// ----- The gate -----

struct GateCase {
    const char* name;
    int current;
    int incoming;
    // The expected return value. It also decides which event number, sync flag and requests the
    // loop expects afterwards.
    bool applied;
};

// An accepted message moves the number forward, keeps the table in sync and sends nothing. A
// refused one leaves the number alone, clears the sync flag and asks for a snapshot, and that
// holds for duplicates and old numbers as much as for gaps.
TEST_F(TableSync, GateAcceptsOnlyTheSuccessor)
{
    // Numbers run up to 10000 and then wrap to 0, so 10000 is followed by 0 and 10001 is refused.
    // A fresh table holds 0 and expects 1; an incoming 0 is accepted after 10000 but not after 0.
    const GateCase cases[] = {
        {"first after creation", 0, 1, true},
        {"in order", 6, 7, true},
        {"gap", 6, 9, false},
        {"duplicate", 6, 6, false},
        {"old", 6, 5, false},
        {"10000 then 0", 10000, 0, true},
        {"10000 then 10001", 10000, 10001, false},
        {"9999 then 10000", 9999, 10000, true},
        {"0 before the first snapshot", 0, 0, false},
        {"negative", 3, -1, false},
    };
    for (const GateCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The recorder belongs to the fixture and collects across the whole loop, while the check
        // below compares the complete list.
        requests.sent.clear();
        // A new controller for each case: a request still pending from an earlier refusal would
        // hold back the one expected here.
        auto t = ringTable();
        t->getTableModel()->eventNumber = c.current;
        // Set beforehand, so that a false flag after a refusal can only come from the gate.
        t->getTableModel()->isTableSyncedYet = true;
        EXPECT_EQ(t->eventNumberStuff(RING, -1, 42, c.incoming), c.applied);
        EXPECT_EQ(t->getTableModel()->eventNumber, c.applied ? c.incoming : c.current);
        EXPECT_EQ(t->getTableModel()->isTableSyncedYet, c.applied);
        if (c.applied)
            EXPECT_TRUE(requests.sent.isEmpty());
        else
            EXPECT_EQ(requests.sent, QStringList{"sync(10.0.0.1:9000,1,-1,42)"});
    }
}

TEST_F(TableSync, ABurstBehindOneGapAsksOnceUntilTheSnapshotOrTheRetryTime)
{
    auto t = ringTable();
    t->getTableModel()->eventNumber = 6;
    EXPECT_TRUE(t->eventNumberStuff(RING, -1, 42, 7));
    // 2,000 messages behind one gap: one request, every message dropped.
    for (int n = 9; n < 2009; ++n)
        EXPECT_FALSE(t->eventNumberStuff(RING, -1, 42, n));
    // The numbers 9 to 2008 all arrive at the same clock time. The first one sends the request and
    // the other 1,999 fall inside its waiting time.
    EXPECT_EQ(requests.sent.size(), 1);
    EXPECT_TRUE(t->isResyncPending());
    // No answer: asked again once the retry time has passed, and only then.
    now += TableController::RESYNC_RETRY_MS - 1;
    EXPECT_FALSE(t->eventNumberStuff(RING, -1, 42, 3000));
    EXPECT_EQ(requests.sent.size(), 1);
    // Now exactly RESYNC_RETRY_MS has passed since the first request, so the limit is inclusive:
    // one millisecond earlier nothing was sent, here 3001 asks again. That second request starts a
    // new wait, which is why 3002 adds none.
    now += 1;
    EXPECT_FALSE(t->eventNumberStuff(RING, -1, 42, 3001));
    EXPECT_FALSE(t->eventNumberStuff(RING, -1, 42, 3002));
    EXPECT_EQ(requests.sent.size(), 2);

    SyncTableRecord snap;
    snap.gameTypeID = RING;
    snap.tableID = 42;
    // Far below the dropped 3002. The snapshot's number is adopted as it is, so 13 is the next one
    // accepted.
    snap.eventNumber = 12;
    t->applySync(snap, {});
    EXPECT_TRUE(t->getTableModel()->isTableSyncedYet);
    EXPECT_FALSE(t->isResyncPending());
    EXPECT_TRUE(t->eventNumberStuff(RING, -1, 42, 13));
    // The snapshot ended the wait: the next gap asks at once.
    EXPECT_FALSE(t->eventNumberStuff(RING, -1, 42, 15));
    // The clock hasn't moved since the second request, so the third shows that applySync cleared
    // the wait rather than the wait running out.
    EXPECT_EQ(requests.sent.size(), 3);
    // A clock set back doesn't hold requests back for ever.
    now -= 60'000;
    // The time since the last request is now negative. A bare "less than the retry time" test
    // would stay true until the clock caught up again, so the gate has to treat this as expired.
    EXPECT_FALSE(t->eventNumberStuff(RING, -1, 42, 16));
    EXPECT_EQ(requests.sent.size(), 4);
}

// In each call the number 1 would be the right successor of 0, so the refusal comes from the ids
// alone. Unlike a refused number, a foreign id leaves the sync flag set, since it says nothing
// about this table's state.
TEST_F(TableSync, GateComparesIdsExactlyAndAsksNothingForAnotherTable)
{
    auto t = ringTable();
    t->getTableModel()->isTableSyncedYet = true;
    EXPECT_FALSE(t->eventNumberStuff(RING, 5, 42, 1)); // -1 is no wildcard here
    EXPECT_FALSE(t->eventNumberStuff(RING, -1, 43, 1));
    EXPECT_FALSE(t->eventNumberStuff(RING + 1, -1, 42, 1));
    EXPECT_TRUE(t->getTableModel()->isTableSyncedYet);
    EXPECT_EQ(t->getTableModel()->eventNumber, 0);
    EXPECT_TRUE(requests.sent.isEmpty());
}

// ----- Snapshots -----

SyncSeatRecord seatRecord(int seat, const QString& nick, double money, int c1 = -2, int c2 = -2)
{
    // Card values in these tests: 0 to 51 is a known card, -1 a face-down one and -2 no card. The
    // default arguments therefore describe a player without cards.
    SyncSeatRecord r;
    r.seatNumber = seat;
    r.nickname = nick;
    r.money = money;
    r.card1 = c1;
    r.card2 = c2;
    return r;
}

// Fields not set here keep the record's defaults. The game type and table id have to match
// ringTable(), because applySync skips a snapshot of another table.
SyncTableRecord tablePart(int eventNumber, int heroSeat = -1)
{
    SyncTableRecord t;
    t.gameTypeID = RING;
    t.tableID = 42;
    t.eventNumber = eventNumber;
    t.heroSeat = heroSeat;
    return t;
}

TEST_F(TableSync, SnapshotReplacesTheWholeState)
{
    auto t = ringTable();
    // The reference is taken before applySync and read after it, so the test relies on the
    // snapshot changing the model in place, not replacing the object.
    auto& m = *t->getTableModel();
    // Old state everywhere: a seated player on every seat, a board and a pot.
    for (int i = 0; i < 6; ++i) {
        t->seatJoin(i, QString("old%1").arg(i), std::nullopt, 100, false);
        m.seats[i]->isHasCards = true;
    }
    m.flopCard1 = 5;
    m.pot = 77;

    SyncTableRecord snap = tablePart(12, 3);
    snap.seatsTurn = 3;
    snap.dealerButtonSeat = 0;
    snap.flopCard1 = 10;
    snap.flopCard2 = 11;
    snap.flopCard3 = 12;
    snap.pot = 40;
    snap.pots = {30, 10};
    snap.handNumberCurrent = 900;
    snap.isAdsBeingShown = true;
    // Read back below as exactly 2500, which works because the test clock stands still between the
    // two calls.
    snap.msUntilNextHand = 2500;
    // Two known cards, 51 being the highest valid value, so this seat must come out exposed, while
    // seat 0 with -1, -1 has cards that stay hidden.
    SyncSeatRecord s3 = seatRecord(3, "hero", 55, 38, 51);
    s3.avatar = QString("a.png");
    s3.isSittingIn = true;
    // Seats 1, 2, 4 and 5 are left out on purpose: a seat the snapshot doesn't list must be
    // emptied, not kept.
    t->applySync(snap, {seatRecord(0, "ann", 20, -1, -1), s3});

    EXPECT_EQ(m.eventNumber, 12);
    EXPECT_EQ(m.heroSeat, 3);
    EXPECT_EQ(m.seatsTurn, 3);
    EXPECT_EQ(m.flopCard1, 10);
    EXPECT_EQ(m.flopCard4, -1);
    EXPECT_EQ(m.pot, 40);
    EXPECT_EQ(m.pots, (QList<double>{30, 10}));
    EXPECT_EQ(m.handNumberCurrent, 900);
    EXPECT_TRUE(m.ads_isAdsBeingShown);
    EXPECT_EQ(m.getRemainingTimeBeforeNextHandMS(), 2500);
    EXPECT_EQ(*m.seats[0]->nickname, "ann");
    EXPECT_TRUE(m.seats[0]->isHasCards);
    EXPECT_FALSE(m.seats[0]->isCardsExposed);
    EXPECT_EQ(*m.seats[3]->nickname, "hero");
    EXPECT_EQ(m.seats[3]->avatar, QString("a.png"));
    EXPECT_TRUE(m.seats[3]->isCardsExposed);
    EXPECT_TRUE(m.seats[3]->isSittingIn);
    for (int i : {1, 2, 4, 5}) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(m.seats[i]->isPlayerSeatedHere);
        EXPECT_FALSE(m.seats[i]->nickname.has_value());
    }
    EXPECT_TRUE(m.isTableSyncedYet);
}

// Both flags are decided from the two cards together: two face-down cards set isHasCards alone,
// two known cards set both flags and two absent ones clear both. A mixed pair such as -1 and 7
// decides nothing, so the flags stay as they were.
TEST_F(TableSync, SnapshotCardFlagsFollowTheFirstTwoCards)
{
    struct Case {
        const char* name;
        int c1, c2;
        bool before; // flags before the snapshot (both)
        bool hasCards, exposed;
    };
    // In the cases that aren't mixed, the starting value differs from at least one expected flag,
    // so a snapshot that left the flags alone would fail. The mixed pair runs from both starting
    // values to show that it really keeps them.
    const Case cases[] = {
        {"face down", -1, -1, false, true, false},
        {"none", -2, -2, true, false, false},
        {"known", 7, 20, false, true, true},
        {"mixed keeps flags (false)", -1, 7, false, false, false},
        {"mixed keeps flags (true)", -1, 7, true, true, true},
        {"out of range reads as none", 52, 99, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto t = ringTable();
        auto& seat = *t->getTableModel()->seats[2];
        seat.isHasCards = seat.isCardsExposed = c.before;
        t->applySync(tablePart(1), {seatRecord(2, "p", 10, c.c1, c.c2)});
        EXPECT_EQ(seat.isHasCards, c.hasCards);
        EXPECT_EQ(seat.isCardsExposed, c.exposed);
        // An out-of-range value must not reach the model: 52 may not be stored as it came, only a
        // real card or one of the two markers.
        EXPECT_TRUE(TableModel::isCardValue(seat.card1) || seat.card1 == -1 || seat.card1 == -2);
    }
}

TEST_F(TableSync, EverySnapshotIsDrawnWhileAViewIsBound)
{
    auto t = ringTable();
    RecordingTableView view;
    t->setTableView(&view);
    t->applySync(tablePart(1), {});
    // In sync already: the new state is drawn too, so screen and model agree.
    t->applySync(tablePart(2), {seatRecord(3, "late", 40)});
    EXPECT_EQ(view.calls.count("renderView"), 2);

    // The refusal puts the table out of sync, so the third draw covers a snapshot that repairs a
    // gap, after a first one and one that arrived while already in sync.
    EXPECT_FALSE(t->eventNumberStuff(RING, -1, 42, 9)); // gap
    t->applySync(tablePart(9), {});
    EXPECT_EQ(view.calls.count("renderView"), 3);
}

TEST_F(TableSync, SnapshotWithoutAViewMarksSyncedAndDrawsWhenOneIsBound)
{
    auto t = ringTable();
    t->applySync(tablePart(4), {});
    EXPECT_TRUE(t->getTableModel()->isTableSyncedYet);
    RecordingTableView view;
    t->setTableView(&view);
    t->applySync(tablePart(5), {});
    // Two snapshots were applied, but the first had no view to draw on. One draw in total covers
    // both the binding and the second snapshot.
    EXPECT_EQ(view.calls.count("renderView"), 1);
}

TEST_F(TableSync, SnapshotOfAnotherTableIsSkippedButStillEndsTheResync)
{
    auto t = ringTable();
    t->seatJoin(1, "stay", std::nullopt, 10, false);
    SyncTableRecord other = tablePart(50);
    other.tableID = 43;
    t->applySync(other, {seatRecord(0, "intruder", 1)});
    auto& m = *t->getTableModel();
    EXPECT_EQ(m.eventNumber, 0);
    EXPECT_FALSE(m.seats[0]->isPlayerSeatedHere);
    EXPECT_EQ(*m.seats[1]->nickname, "stay"); // not cleared either
    // The snapshot is refused as a whole, yet the table counts as synced again, although its
    // number and seats are unchanged.
    EXPECT_TRUE(m.isTableSyncedYet);
}

TEST_F(TableSync, SnapshotSeatsAndSeatNumbersFromTheWireAreRangeChecked)
{
    auto t = ringTable(42, 6);
    SyncTableRecord snap = tablePart(3, 17); // a hero seat the table doesn't have
    // The first number past the end of a six-seat table, whose seats are 0 to 5. Seat references
    // that don't fit are stored as -1, as is the unusable board card 60.
    snap.seatsTurn = 6;
    snap.dealerButtonSeat = -5;
    snap.flopCard1 = 60;
    // The valid record comes last on purpose: the three bad ones must be skipped one by one
    // without ending the loop over the seats, and without growing the seat list.
    t->applySync(snap, {seatRecord(6, "x", 1), seatRecord(-1, "y", 1), seatRecord(1000000, "z", 1),
                        seatRecord(2, "ok", 5)});
    auto& m = *t->getTableModel();
    EXPECT_EQ(m.heroSeat, -1);
    EXPECT_EQ(m.seatsTurn, -1);
    EXPECT_EQ(m.dealerButtonSeat, -1);
    EXPECT_EQ(m.flopCard1, -1);
    EXPECT_EQ(m.seats.size(), 6);
    EXPECT_EQ(*m.seats[2]->nickname, "ok");
}

TEST_F(TableSync, SnapshotRaisesTheHerosCardsAndTheTurnEvent)
{
    BusRecorder bus;
    auto t = ringTable();
    RecordingTableView view;
    t->setTableView(&view);
    SyncTableRecord snap = tablePart(3, 2);
    snap.seatsTurn = 2;
    t->applySync(snap, {seatRecord(2, "hero", 10, 12, 25)});
    // The order is part of the check: the turn event comes before the cards. The hero sits in seat
    // 2 and seatsTurn is 2, which raises the first event; the two unused card places are reported
    // as -1.
    EXPECT_EQ(bus.events, (QStringList{"HEROS_TURN_ON_TABLE(1,-1,42)", "HERO_CARDS_SET(1,-1,42|12,25,-1,-1)"}));
}

TEST_F(TableSync, DealersChoiceSnapshotTakesTheCardCountOfTheChosenGame)
{
    // Created with -1 as its card count, so the 4 expected below has to come from the chosen Omaha
    // game in the snapshot.
    auto t = std::make_shared<TableController>(kServer, 1, -1, GameConstants::DEALERS_CHOICE, -1, 42, 6, -1);
    SyncTableRecord snap = tablePart(1);
    snap.gameTypeID = GameConstants::DEALERS_CHOICE;
    snap.dealersChoiceGameTypeID = GameConstants::OMAHA_POT_LIMIT;
    t->applySync(snap, {});
    EXPECT_EQ(t->getTableModel()->dealersChoice_gameTypeID, GameConstants::OMAHA_POT_LIMIT);
    EXPECT_EQ(t->getTableModel()->numberOfCardsDealtIn, 4);

    auto ring = ringTable();
    // The record still carries the chosen Omaha game. A table of a fixed game type must ignore it
    // and keep its own two cards.
    snap.gameTypeID = RING;
    ring->applySync(snap, {});
    EXPECT_EQ(ring->getTableModel()->dealersChoice_gameTypeID, -1);
    EXPECT_EQ(ring->getTableModel()->numberOfCardsDealtIn, 2);
}

// ----- The registry -----

TEST_F(TableSync, LookupMatchesMinusOneOnEitherSideButNeverAnotherGameType)
{
    struct Case {
        const char* name;
        int regTourney, regTable;
        int askType, askTourney, askTable;
        bool found;
    };
    // A -1 matches whichever side it stands on, so a controller registered with table -1 is found
    // when table 99 is asked for. The game type is compared exactly, even when both other ids are
    // -1.
    const Case cases[] = {
        {"exact", 5, 3, RING, 5, 3, true},
        {"registered tourney -1", -1, 3, RING, 5, 3, true},
        {"asked tourney -1", 5, 3, RING, -1, 3, true},
        {"registered table -1", 5, -1, RING, 5, 99, true},
        {"asked table -1", 5, 3, RING, 5, -1, true},
        {"other table", 5, 3, RING, 5, 4, false},
        {"other tourney", 5, 3, RING, 6, 3, false},
        {"other game type, all wild", -1, -1, RING + 1, -1, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Registration refuses a controller that matches one already present, so leftovers from
        // the previous case could make addController fail.
        TableControllerFactory::clear();
        auto t = std::make_shared<TableController>(kServer, 1, -1, RING, c.regTourney, c.regTable, 6, 2);
        ASSERT_TRUE(TableControllerFactory::addController(t));
        EXPECT_EQ(TableControllerFactory::getController(c.askType, c.askTourney, c.askTable) == t, c.found);
    }
}

TEST_F(TableSync, RegistryOrderBreaksTiesAndRefusesAMatchingSecondController)
{
    auto first = std::make_shared<TableController>(kServer, 1, -1, RING, 5, 42, 6, 2);
    auto second = std::make_shared<TableController>(kServer, 1, -1, RING, 5, 43, 6, 2);
    ASSERT_TRUE(TableControllerFactory::addController(first));
    ASSERT_TRUE(TableControllerFactory::addController(second));
    // Both controllers match when the table is -1, and the one registered first wins.
    EXPECT_EQ(TableControllerFactory::getController(RING, 5, -1), first);

    // Table -1 matches both registered tables of tourney 5. If it were admitted, one lookup could
    // mean several controllers, so registration applies the same wildcard rule as lookup.
    auto pool = std::make_shared<TableController>(kServer, 1, -1, RING, 5, -1, 6, 2);
    EXPECT_FALSE(TableControllerFactory::addController(pool));
    EXPECT_FALSE(TableControllerFactory::addController(first)); // registering again
    EXPECT_EQ(TableControllerFactory::getList().size(), 2);

    TableControllerFactory::deleteControllerByTableID(RING, 5, -1); // first match only
    EXPECT_EQ(TableControllerFactory::getList(), QList<std::shared_ptr<TableController>>{second});
    TableControllerFactory::deleteController(first.get()); // not registered: nothing
    EXPECT_EQ(TableControllerFactory::getList().size(), 1);
}

TEST_F(TableSync, LookupOnAConnectionSkipsOtherServersTables)
{
    auto a = std::make_shared<TableController>("a:1", 1, -1, RING, 5, 42, 6, 2);
    // Same table id but another tourney, 7 instead of 5, so the two don't match each other and
    // both can be registered.
    auto b = std::make_shared<TableController>("b:2", 1, -1, RING, 7, 42, 6, 2);
    ASSERT_TRUE(TableControllerFactory::addController(a));
    ASSERT_TRUE(TableControllerFactory::addController(b));
    EXPECT_EQ(TableControllerFactory::getController(RING, -1, 42), a);
    // The plain lookup above returns a for the same ids, because it was registered first. Naming
    // the connection skips it and reaches b.
    EXPECT_EQ(TableControllerFactory::getControllerOnConnection("b:2", RING, -1, 42), b);
    EXPECT_EQ(TableControllerFactory::getControllerOnConnection("a:1", RING, -1, 42), a);
    EXPECT_EQ(TableControllerFactory::getControllerOnConnection("c:3", RING, -1, 42), nullptr);
}

TEST_F(TableSync, NonSeatedAndUnbindingEveryView)
{
    auto seated = ringTable(1);
    auto watching = ringTable(2);
    TableControllerFactory::addController(seated);
    TableControllerFactory::addController(watching);
    // The last argument marks the player as the hero. That makes this table seated, so
    // getNonSeated returns just the other one.
    seated->seatJoin(0, "me", std::nullopt, 1, true);
    EXPECT_EQ(TableControllerFactory::getNonSeated(), QList<std::shared_ptr<TableController>>{watching});

    RecordingTableView v1, v2;
    seated->setTableView(&v1);
    watching->setTableView(&v2);
    TableControllerFactory::setTableViewsNull();
    EXPECT_EQ(seated->getTableView(), nullptr);
    EXPECT_EQ(watching->getTableView(), nullptr);
    seated->seatMoney(0, 5); // the model is still kept up to date
    EXPECT_EQ(seated->getTableModel()->seats[0]->money, 5);
    EXPECT_TRUE(v1.calls.isEmpty());
}

// ----- Leaving -----

TEST_F(TableSync, LeaveUnbindsLeavesTheRegistrySendsAndRaisesTheCloseEvent)
{
    BusRecorder bus;
    RecordingTableView view;
    {
        auto t = std::make_shared<TableController>(kServer, 2, 77, RING, -1, 42, 6, 2);
        TableControllerFactory::addController(t);
        t->setTableView(&view);
    }
    // Only the registry holds the controller now; leaving must not free it mid-call.
    auto t = TableControllerFactory::getController(RING, -1, 42);
    // From here a weak pointer is all the test keeps, so it can tell whether the controller is
    // freed once it has left.
    std::weak_ptr<TableController> weak = t;
    t.reset();
    // The temporary returned by lock() lives until the end of the statement. It keeps the
    // controller alive while leave() takes it out of the registry, and then lets go of the last
    // reference.
    weak.lock()->leave();
    EXPECT_TRUE(weak.expired());
    EXPECT_TRUE(TableControllerFactory::getList().isEmpty());
    EXPECT_EQ(requests.sent, QStringList{"ringGame_leaveTable(10.0.0.1:9000,1,-1,42)"});
    EXPECT_EQ(bus.events, QStringList{"CLOSE_TABLE_FROM_PLAYER(2,77,1,-1,42)"});
    EXPECT_TRUE(view.calls.isEmpty());
}

TEST_F(TableSync, ServerCloseRaisesBothEventsAndSendsNothing)
{
    BusRecorder bus;
    auto t = std::make_shared<TableController>(kServer, 2, 77, RING, -1, 42, 6, 2);
    TableControllerFactory::addController(t);
    RecordingTableView view;
    t->setTableView(&view);
    t->closeTableFromAdmin(true);
    EXPECT_EQ(t->getTableView(), nullptr);
    EXPECT_TRUE(TableControllerFactory::getList().isEmpty());
    EXPECT_TRUE(requests.sent.isEmpty());
    // The trailing 1 is the true passed in. The turn event follows the close event, and the list
    // is compared in that order.
    EXPECT_EQ(bus.events,
              (QStringList{"CLOSE_TABLE_FROM_ADMIN(2,77,1,-1,42|1)", "NOT_HEROS_TURN_ON_TABLE(1,-1,42)"}));
}

// ----- Views destroyed while attached -----

TEST_F(TableSync, ADestroyedViewIsNeverCalled)
{
    auto t = ringTable();
    auto view = std::make_unique<RecordingTableView>();
    t->setTableView(view.get());
    t->seatJoin(0, "a", std::nullopt, 10, false);
    // Shows that the binding worked before the view is destroyed; otherwise the checks after it
    // would pass without proving anything.
    ASSERT_EQ(view->calls.size(), 1);
    view.reset();
    // Nobody told the controller that the view is gone. The binding notices it by itself and reads
    // as null.
    EXPECT_EQ(t->getTableView(), nullptr);
    // Every kind of operation runs on the model alone (the sanitizer build checks no call lands).
    t->startNewHand();
    t->seatTurn(0);
    t->betMove(0, 2, 8, 0, 2, 2, 33, {2});
    t->applySync(tablePart(5), {});
    t->dealersChoice_gameChosen(0, GameConstants::OMAHA_LIMIT);
    EXPECT_EQ(t->getTableModel()->seats[0]->money, 0); // reset by the snapshot, which didn't list it
}

TEST_F(TableSync, AViewDestroyedByItsOwnCallbackStopsTheRestOfTheOperation)
{
    auto t = ringTable();
    t->seatJoin(2, "chooser", std::nullopt, 1, false);
    auto* view = new RecordingTableView;
    view->onCall = [&view](const QString&) {
        // The captured reference is stored inside the closure, and the closure inside the view.
        // The address of the test's pointer is copied to a local first, because after the delete
        // the capture can't be read any more.
        RecordingTableView** slot = &view; // the closure dies with the view
        delete *slot;
        *slot = nullptr;
    };
    t->setTableView(view);
    // Two view calls in a row: the first destroys the screen, the second must not reach it.
    t->dealersChoice_gameChosen(2, GameConstants::OMAHA_LIMIT);
    // Null shows that the callback really ran and deleted the view. Without this check the test
    // would also pass if no view call had been made.
    EXPECT_EQ(view, nullptr);
    EXPECT_EQ(t->getTableView(), nullptr);
}

TEST_F(TableSync, RebindingMovesTheCallsToTheNewView)
{
    auto t = ringTable();
    RecordingTableView a, b;
    t->setTableView(&a);
    // Binding the second view replaces the first without unbinding it beforehand.
    t->setTableView(&b);
    t->seatMoney(1, 3);
    EXPECT_TRUE(a.calls.isEmpty());
    EXPECT_EQ(b.calls, QStringList{"seat_money(1)"});
    t->setTableView(nullptr);
    t->seatMoney(1, 4);
    // Still the one call from before: after setTableView(nullptr) the second seatMoney reaches
    // neither view.
    EXPECT_EQ(b.calls.size(), 1);
}

} // namespace
