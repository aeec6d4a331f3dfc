// The table play stream through the decoder: scaling, the event-number gate, the
// snapshot, hole-card digests and hostile payloads.
#include "decode/TableWireFixture.h"

#include "events/LobbyEventDispatcher.h"
#include "platform/AppLifecycle.h"
#include "platform/DisplayContext.h"

#include <QRandomGenerator>
#include <QScopeGuard>

#include <limits>

using namespace felt;
using namespace felt::test;

namespace {

// The text is kept as 64 hex characters and not turned into 32 raw bytes, because digests are
// compared in their hex form.
QByteArray hexDigest(const char* text)
{
    return QByteArray(text);
}

} // namespace

// The fixed digests pin the hash recipe itself. The cases after them build their input with the
// same digest function, so on their own they would still pass if the recipe changed on both sides.
TEST(HoleCards, DigestsOfAKnownLogin)
{
    // sha256("alice" + n + sha1hex("s3cret")), lowercase hex.
    const auto D = [](int n) { return HoleCards::digest("alice", "s3cret", n); };
    EXPECT_EQ(D(0), hexDigest("7dcc84221674d5c2b9bc81bff04948b11ecf4fab840b235ff8568cfd6efe069d"));
    EXPECT_EQ(D(5), hexDigest("148b35582ebfbe46c5d78e66b1e62c54011d727023aba481a282ff9d433ec102"));
    EXPECT_EQ(D(17), hexDigest("ca3faea0459ae96a1b1e7f53291b1cf1d545bca1c80d68f319d27c94940fe6f5"));

    // Only the first card slot is under test, so the others get filler of a digest's length and
    // the caller reads element 0.
    const auto decode = [](const QByteArray& key, const QByteArray& c1, const QByteArray& c2 = QByteArray(64, '0')) {
        return HoleCards::decryptCards("alice", "s3cret", key, c1, c2, QByteArray(64, '0'), QByteArray(64, '0'));
    };
    struct Case {
        const char* what;
        QByteArray key, card1;
        qint32 expected;
    };
    // The key's number is an offset from 0 to 77, and the card is the card digest's number minus
    // that offset: 17 - 5 = 12. Results outside 0 to 51 become -2, so 57 - 5 = 52 and 4 - 5 = -1
    // both fail. The highest number ever needed is 77 + 51 = 128. A key that is no offset counts
    // as 0, so D(78) then gives 78, which is no card.
    const QList<Case> cases = {
        {"key D(5), card D(17): the ace of clubs", D(5), D(17), 12},
        {"offset 5, card 0", D(5), D(5), 0},
        {"offset 77 is the last offset", D(77), D(77 + 51), 51},
        {"a key that matches nothing gives offset 0", QByteArray(64, 'a'), D(3), 3},
        {"a key beyond 77 is no offset", D(78), D(78), -2},
        {"52 is no card", D(5), D(57), -2},
        {"a card below the offset is none", D(5), D(4), -2},
        {"uppercase never matches", D(5), D(17).toUpper(), -2},
        {"the wrong password decodes nothing", D(5), HoleCards::digest("alice", "other", 17), -2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(decode(c.key, c.card1)[0], c.expected) << c.what;
    // The four slots are decoded independently and in order: 17 - 5, 6 - 5 and 56 - 5 give 12, 1
    // and 51, and a digest that matches nothing spoils only its own slot.
    const auto four = HoleCards::decryptCards("alice", "s3cret", D(5), D(17), D(6), D(56), QByteArray(64, 'x'));
    EXPECT_EQ(four, (std::array<qint32, 4>{12, 1, 51, -2}));
}

TEST(HoleCards, TheDigestTableIsBuiltOncePerLogin)
{
    const auto key = HoleCards::digest("bob", "pw", 0);
    // This first call makes sure the table for this login exists, whatever login an earlier test
    // left behind.
    HoleCards::decryptCards("bob", "pw", key, key, key, key, key);
    // The counter is shared by the whole process, so the test compares against this starting value
    // and not against a fixed number.
    const int builds = HoleCards::tableBuilds();
    for (int i = 0; i < 20; ++i)
        HoleCards::decryptCards("bob", "pw", key, key, key, key, key);
    EXPECT_EQ(HoleCards::tableBuilds(), builds);
    // Only the password differs, so the login the table is kept for must include it. Reusing the
    // old table would decode with the wrong digests.
    HoleCards::decryptCards("bob", "pw2", key, key, key, key, key);
    EXPECT_EQ(HoleCards::tableBuilds(), builds + 1);
}

TEST_F(TableWireTest, AmountsAreScaledByTheMessagesOwnRule)
{
    // The message is built from the game type and read back through a function, so one loop can
    // check different fields of the model.
    struct Case {
        const char* what;
        qint32 gameType;
        std::function<PayloadBuilder(qint32 g)> message;
        std::function<double(const TableModel&)> read;
        double expected;
    };
    // The rule belongs to the message field and not just to the table. Seat money is divided by
    // 100 on a ring table only, a joining stack is never divided, and rake is divided even in
    // tournaments: 50 gives 0.5 and 30 gives 0.3. Using one factor for a whole message would break
    // the bet cases, where chips stay 200 while the rake beside them is scaled.
    const QList<Case> cases = {
        {"seat money on a ring table", RING, [](qint32 g) { return numbered(Move::s_seatMoney, 1, g, -1, 7).i32(2).f64(1500); },
         [](const TableModel& m) { return m.seats[2]->money; }, 15},
        {"seat money on a tournament table", TOURNEY,
         [](qint32 g) { return numbered(Move::s_seatMoney, 1, g, 3, 7).i32(2).f64(1500); },
         [](const TableModel& m) { return m.seats[2]->money; }, 1500},
        {"a joining stack is stored as sent", RING,
         [](qint32 g) { return numbered(Move::s_seatJoin, 1, g, -1, 7).i32(2).str("bo").i32(0).f64(1500).boolean(false); },
         [](const TableModel& m) { return m.seats[2]->money; }, 1500},
        {"bet chips whole on a sit-and-go", SNG,
         [](qint32 g) {
             return numbered(Move::s_betMove, 1, g, 3, 7).i32(2).f64(200).f64(800).f64(50).f64(300).f64(200).i32(
                 Move::s_betMove_bet).i32(1).f64(300);
         },
         [](const TableModel& m) { return m.seats[2]->chips; }, 200},
        {"bet rake always in hundredths", SNG,
         [](qint32 g) {
             return numbered(Move::s_betMove, 1, g, 3, 7).i32(2).f64(200).f64(800).f64(50).f64(300).f64(200).i32(
                 Move::s_betMove_bet).i32(1).f64(300);
         },
         [](const TableModel& m) { return m.rake; }, 0.5},
        {"round-end pot on a ring table", RING,
         [](qint32 g) { return numbered(Move::s_bettingRoundEnd, 1, g, -1, 7).f64(1000).f64(30).i32(1).f64(1000); },
         [](const TableModel& m) { return m.pot; }, 10},
        {"round-end rake on a tournament table", TOURNEY,
         [](qint32 g) { return numbered(Move::s_bettingRoundEnd, 1, g, 3, 7).f64(1000).f64(30).i32(1).f64(1000); },
         [](const TableModel& m) { return m.rake; }, 0.3},
    };
    for (const Case& c : cases) {
        // Cases reuse the same table ids and event number 1, which only a new table at 0 accepts,
        // so the previous controller has to go first.
        TableControllerFactory::clear();
        // The tournament id must match the one written into the case's message, -1 for ring games
        // and 3 otherwise, or the message finds no table.
        const qint32 tourney = (c.gameType == RING) ? -1 : 3;
        auto t = open(c.gameType, tourney, 7);
        feed(c.message(c.gameType));
        EXPECT_DOUBLE_EQ(c.read(*t->getTableModel()), c.expected) << c.what;
    }
}

TEST_F(TableWireTest, BadBeatAmountIsTakenFromThePotAsSent)
{
    auto t = open(RING, -1, 7);
    feed(numbered(Move::s_bettingRoundEnd, 1, RING, -1, 7).f64(100000).f64(0).i32(1).f64(100000));
    // The pot was divided by 100 on the way in, 100000 to 1000. The rest of the test depends on
    // this value, so it stops here if it differs.
    ASSERT_DOUBLE_EQ(t->getTableModel()->pots.value(0), 1000);
    feed(numbered(Move::s_tableRemoveBBJAmount, 2, RING, -1, 7).f64(250).i32(0));
    // The 250 is subtracted undivided: 1000 - 250 = 750. Scaling it like the pot would leave
    // 997.5.
    EXPECT_DOUBLE_EQ(t->getTableModel()->pots.value(0), 750);
}

TEST_F(TableWireTest, AGapDropsNumberedMessagesAndAsksForASnapshotButNotUnnumberedOnes)
{
    auto t = open(RING, -1, 7);
    feed(numbered(Move::s_assignDB, 1, RING, -1, 7).i32(3));
    EXPECT_EQ(t->getTableModel()->dealerButtonSeat, 3);
    EXPECT_TRUE(requests.sent.isEmpty());

    // The table stands at 1 and expects 2, so number 3 opens a gap. The message is dropped whole
    // and the seat's card stays at -2, no card.
    feed(numbered(Move::s_exposeHand, 3, RING, -1, 7).i32(1).i32(12).i32(25).i32(-2).i32(-2));
    EXPECT_EQ(t->getTableModel()->seats[1]->card1, -2);
    EXPECT_FALSE(t->getTableModel()->isTableSyncedYet);
    // Number 4 does follow 3, but 3 was never applied. The button therefore stays at 3 until a
    // snapshot arrives.
    feed(numbered(Move::s_assignDB, 4, RING, -1, 7).i32(5));
    EXPECT_EQ(t->getTableModel()->dealerButtonSeat, 3);
    // One request per gap: the second message behind it waits for the same snapshot.
    EXPECT_EQ(requests.sent, QStringList({"sync(127.0.0.1:1,1,-1,7)"}));

    // This message has no event number, so the gate doesn't hold it back even while the table
    // waits for its snapshot.
    feed(table(Move::s_exposeHandForGod, RING, -1, 7).i32(1).i32(12).i32(25).i32(-2).i32(-2));
    EXPECT_EQ(t->getTableModel()->seats[1]->card1, 12);
    EXPECT_EQ(t->getTableModel()->seats[1]->card2, 25);
}

TEST_F(TableWireTest, ATableMessageCountsOnlyOnTheTablesOwnServer)
{
    // All ids match the messages below and only the server address differs, so the address has to
    // be part of the lookup.
    auto other = open(RING, -1, 7, 6, "10.0.0.9:4000");
    feed(numbered(Move::s_assignDB, 1, RING, -1, 7).i32(3));
    feed(table(Move::s_tableClosed, RING, -1, 7).boolean(true));
    EXPECT_EQ(other->getTableModel()->dealerButtonSeat, -1);
    EXPECT_EQ(other->getTableModel()->eventNumber, 0);
    // A message from the wrong server must not be taken for a gap either, or the table would
    // request a snapshot it doesn't need.
    EXPECT_TRUE(requests.sent.isEmpty());
    EXPECT_EQ(TableControllerFactory::getList().size(), 1);
}

TEST_F(TableWireTest, HandNumbersReachTheTableTheyName)
{
    // The table named by the message is opened second, so a lookup that just took the first ring
    // table would be caught. Hand numbers arrive as doubles like money but are not divided by 100.
    auto first = open(RING, -1, 9);
    auto second = open(RING, -1, 7);
    feed(table(Move::s_handNumbers, RING, -1, 7).f64(1234).f64(1233));
    EXPECT_EQ(second->getTableModel()->handNumberCurrent, 1234);
    EXPECT_EQ(first->getTableModel()->handNumberCurrent, 0);
}

TEST_F(TableWireTest, SnapshotReplacesTheTableAndResetsUnlistedSeats)
{
    auto t = open(RING, -1, 7);
    // The snapshot lists seats 0 and 3 only. These names mark the other four, so a seat that was
    // skipped instead of reset would show.
    for (int s : {1, 2, 4, 5})
        t->getTableModel()->seats[s]->nickname = QString("old%1").arg(s);

    PayloadBuilder p(Move::s_sync);
    p.i32(40).i32(RING).i32(-1).i32(7);              // event number, ids
    p.f64(501).f64(500).i32(3).i32(0).i32(1).i32(2);  // hand numbers, turn, button, blinds
    p.i32(12).i32(25).i32(38).i32(-1).i32(-1);        // board
    p.f64(3000).f64(150).f64(400);                    // pot, rake, current bet (hundredths)
    p.i32(2).i32(0);                                  // two seat records, hero at seat 0
    p.i32(1).f64(3000).boolean(false).f64(5000).i32(GameConstants::HOLDEM_NO_LIMIT);
    // seat 0: the hero, cards as digests
    p.i32(0).str("alice").f64(10000).f64(200).i32(HoleCards::DIGEST_CARD_FORM);
    // The card form written just before tells the decoder that four digests follow. Seat 3 uses
    // another form, whose cards are plain integers.
    digests(p, {12, 51, -1, -1});
    // The avatar is a byte count followed by that many bytes, here 3 and "pic". Seat 3 sends a
    // count of 0, which reads back as no avatar rather than an empty name.
    p.i32(0).i32(3).raw("pic").i32(0);
    // A seat record ends with eight flags, and the next one starts right after them. One flag too
    // few would shift every later field.
    for (bool b : {true, false, false, true, true, false, true, false})
        p.boolean(b);
    // seat 3: cards face down
    p.i32(3).str("bob").f64(2000).f64(0).i32(4).i32(-1).i32(-1).i32(-2).i32(-2).i32(1).i32(0).i32(0);
    for (int i = 0; i < 8; ++i)
        p.boolean(true);
    feedCompressed(p);

    // The reference is kept across the next message as well, so the snapshot and the update after
    // it must act on the same model object.
    const TableModel& m = *t->getTableModel();
    EXPECT_EQ(m.eventNumber, 40);
    EXPECT_EQ(m.heroSeat, 0);
    EXPECT_DOUBLE_EQ(m.pot, 30);
    EXPECT_DOUBLE_EQ(m.rake, 1.5);
    EXPECT_EQ(m.flopCard3, 38);
    EXPECT_EQ(m.seats[0]->nickname, "alice");
    EXPECT_DOUBLE_EQ(m.seats[0]->money, 100);
    EXPECT_EQ(m.seats[0]->card1, 12);
    EXPECT_EQ(m.seats[0]->card2, 51);
    EXPECT_EQ(m.seats[0]->avatar, QString("pic"));
    // Here -1 is a card lying face down, while -2 means there is no card.
    EXPECT_EQ(m.seats[3]->card1, -1);
    EXPECT_TRUE(m.seats[3]->isAllIn);
    EXPECT_EQ(m.seats[3]->avatar, std::nullopt);
    for (int s : {1, 2, 4, 5})
        EXPECT_NE(m.seats[s]->nickname, QString("old%1").arg(s)) << s;
    EXPECT_TRUE(m.isTableSyncedYet);

    // The snapshot's number is the new base of the sequence.
    feed(numbered(Move::s_assignDB, 41, RING, -1, 7).i32(4));
    EXPECT_EQ(m.dealerButtonSeat, 4);
}

TEST_F(TableWireTest, ASnapshotWithMoreSeatRecordsThanSeatsIsDropped)
{
    // The table has two seats, and the snapshot below announces three records.
    auto t = open(RING, -1, 7, 2);
    PayloadBuilder p(Move::s_sync);
    p.i32(40).i32(RING).i32(-1).i32(7).f64(1).f64(0).i32(-1).i32(0).i32(1).i32(0);
    p.i32(-1).i32(-1).i32(-1).i32(-1).i32(-1).f64(0).f64(0).f64(0);
    p.i32(3).i32(-1).i32(0).boolean(false).f64(0).i32(-1);
    // The three records are complete, so nothing but their number gives a reason to refuse the
    // snapshot.
    for (int s = 0; s < 3; ++s) {
        p.i32(s).str("x").f64(0).f64(0).i32(HoleCards::DIGEST_CARD_FORM);
        digests(p, {1, 2, 3, 4});
        p.i32(0).i32(0).i32(0);
        for (int i = 0; i < 8; ++i)
            p.boolean(false);
    }
    feedCompressed(p);
    // The number is still 0 and not 40, and the view heard nothing, so the snapshot is refused
    // before any part of it is applied.
    EXPECT_EQ(t->getTableModel()->eventNumber, 0);
    EXPECT_TRUE(view.calls.isEmpty());
}

TEST_F(TableWireTest, ASnapshotWhoseEventNumberIsOutsideTheSequenceIsDropped)
{
    auto t = open(RING, -1, 7, 2);
    // The snapshot lists no seats and varies only in its event number, so a refusal can have no
    // other cause.
    const auto snapshot = [](qint32 eventNumber) {
        PayloadBuilder p(Move::s_sync);
        p.i32(eventNumber).i32(RING).i32(-1).i32(7).f64(1).f64(0).i32(-1).i32(0).i32(1).i32(0);
        p.i32(-1).i32(-1).i32(-1).i32(-1).i32(-1).f64(0).f64(0).f64(0);
        p.i32(0).i32(-1).i32(0).boolean(false).f64(0).i32(-1);
        return p;
    };
    // The table is moved to 1 first, so an unchanged number differs from both a new table's 0 and
    // the values fed below.
    feed(numbered(Move::s_assignDB, 1, RING, -1, 7).i32(1));
    // The valid range is 0 to 10000. The list takes the nearest value on either side and both ends
    // of the 32-bit range.
    for (const qint32 bad : { -1, 10001, std::numeric_limits<qint32>::max(), std::numeric_limits<qint32>::min() }) {
        feedCompressed(snapshot(bad));
        EXPECT_EQ(t->getTableModel()->eventNumber, 1) << bad;
    }
    // The ends of the range are snapshots like any other; 0 follows 10000.
    feedCompressed(snapshot(10000));
    EXPECT_EQ(t->getTableModel()->eventNumber, 10000);
    // The sequence wraps: after 10000 the next number is 0, not 10001.
    feed(numbered(Move::s_assignDB, 0, RING, -1, 7).i32(0));
    EXPECT_EQ(t->getTableModel()->dealerButtonSeat, 0);
    EXPECT_EQ(t->getTableModel()->eventNumber, 0);
}

// A stored number the gate never accepts from the wire still steps without overflow:
// the next message asks for a snapshot instead.
TEST_F(TableWireTest, TheGateStepsFromAnyStoredNumberWithoutOverflow)
{
    auto t = open(RING, -1, 7, 2);
    t->getTableModel()->eventNumber = std::numeric_limits<qint32>::max();
    // A stored number at or past the end of the range steps to 0, so this message counts as the
    // next one and is applied.
    feed(numbered(Move::s_assignDB, 0, RING, -1, 7).i32(1));
    EXPECT_EQ(t->getTableModel()->dealerButtonSeat, 1);
    // The accepted message moved the number to 0, so the extreme value has to be stored again.
    t->getTableModel()->eventNumber = std::numeric_limits<qint32>::max();
    // The smallest integer is what a plain increment of the largest would typically wrap to. It
    // must be treated as a gap, so the button stays at 1.
    feed(numbered(Move::s_assignDB, std::numeric_limits<qint32>::min(), RING, -1, 7).i32(0));
    EXPECT_EQ(t->getTableModel()->dealerButtonSeat, 1);
    EXPECT_FALSE(t->getTableModel()->isTableSyncedYet);
}

TEST_F(TableWireTest, HeroCardsArriveAsDigests)
{
    auto t = open(RING, -1, 7);
    BusRecorder bus;
    // The hero has to be seated first, under the nickname that the card digests were made for.
    feed(numbered(Move::s_seatJoin, 1, RING, -1, 7).i32(2).str("alice").i32(0).f64(1000).boolean(true));
    PayloadBuilder p = table(Move::s_dealPreflopYourCards, RING, -1, 7);
    p.i32(2).i32(2);
    // Card 0 fills the last two slots, but the event below reports -1 for them, so only the first
    // two digests count as cards in this deal.
    digests(p, {12, 25, 0, 0});
    feed(p);
    const SeatModel& hero = *t->getTableModel()->seats[2];
    EXPECT_EQ(hero.card1, 12);
    EXPECT_EQ(hero.card2, 25);
    EXPECT_TRUE(bus.events.contains("HERO_CARDS_SET(1,-1,7|12,25,-1,-1)")) << bus.events.join(' ').toStdString();
}

// The same message is fed twice. Without a controller it raises the event, and once the table is
// open and the hero seated it only fills the move options.
TEST_F(TableWireTest, HeroOptionsForATableThatIsNotOpenOfferToReopenIt)
{
    int raised = 0;
    EventListener listener;
    listener.bind(LobbyEventDispatcher::YOUR_TURN_BUT_NO_TABLE_OPEN, [&raised](const EventPayload&) { ++raised; });
    // The listener lives on this test's stack, so it has to be removed at the end. The checks in
    // between are non-fatal, so that line is always reached.
    LobbyEventDispatcher::addListener(&listener);
    const auto options = [](qint32 b) {
        return table(Move::s_playerOptions, RING, -1, b).i32(0).boolean(true).boolean(false).boolean(false).f64(200)
            .f64(0).f64(0).boolean(true).f64(400).f64(10000).i32(15).f64(200).boolean(true).f64(30000);
    };
    feed(options(7));
    EXPECT_EQ(raised, 1);
    auto t = open(RING, -1, 7);
    feed(numbered(Move::s_seatJoin, 1, RING, -1, 7).i32(2).str("alice").i32(0).f64(1000).boolean(true));
    feed(options(7));
    EXPECT_EQ(raised, 1);
    // The ring table divides the call amount by 100, so 200 becomes 2.
    EXPECT_DOUBLE_EQ(t->getTableModel()->moveOptions.callAmount, 2);
    LobbyEventDispatcher::removeListener(&listener);
}

TEST_F(TableWireTest, HostilePayloadsAreDroppedAndTheConnectionDecodesOn)
{
    auto t = open(RING, -1, 7);
    auto q = open<TournamentTableController>(TOURNEY, 3, 8);
    // The fixed seed gives the same bytes in every run, so a failing payload can be reproduced.
    QRandomGenerator rng(7);
    const QList<qint32> ids = {Move::s_sync, Move::s_betMove, Move::s_ante, Move::s_dealPreflop, Move::s_seatJoin,
                               Move::s_playerOptions, Move::s_dealPreflopYourCards, Move::s_exposeCardsForAllin,
                               Move::s_premoveSelectedOptions, Move::s_dealerChatMessage_awardPotWinsWith,
                               Move::s_dealerChatMessage_showHand, Move::s_t_moveToTable, Move::s_t_breaking_show,
                               Move::s_fastPoker_openTablePlay, Move::s_reconnectRingGameTable,
                               Move::s_ringGame_addChipsPopulateDialog, Move::s_t_multiEntry_mergeSeatsTable};
    for (qint32 id : ids) {
        for (int n = 0; n < 40; ++n) {
            // The right ids, then garbage, huge counts and cut-off fields.
            PayloadBuilder p = numbered(id, 1, RING, -1, 7);
            // The junk grows from 0 to 117 bytes, so fields are cut off at many different places.
            QByteArray junk(n * 3, '\0');
            for (char& c : junk)
                c = char(rng.bounded(256));
            // Read high byte first, these four bytes are the largest signed 32-bit number. A
            // multiple of 4 is even, so these payloads all take the compressed route below.
            if (n % 4 == 0)
                junk.prepend(QByteArray::fromHex("7fffffff"));
            p.raw(junk);
            worker.processEvent(n % 2 ? p.payload() : p.compressedPayload());
        }
    }
    // A six-seat table is still a six-seat table, and the next good message applies.
    EXPECT_EQ(t->getTableModel()->seats.size(), 6);
    // Some junk may decode as a valid message and move the table's number, so the next number is
    // worked out from the current one, with the wrap from 10000 to 0.
    const int ev = t->getTableModel()->eventNumber;
    feed(numbered(Move::s_assignDB, ev == 10000 ? 0 : ev + 1, RING, -1, 7).i32(4));
    EXPECT_EQ(t->getTableModel()->dealerButtonSeat, 4);
}

// While the display's context is lost and the application is active every
// message is dropped and counted; the table that missed them finds the gap in
// its event numbers and asks for the whole table. In the background the
// decoder reads them whatever the context.
TEST_F(TableWireTest, WhileTheDisplayContextIsLostMessagesAreDroppedAndTheTableAsksForItselfAfter)
{
    // Both objects are shared by the whole process. The guard restores them even when the
    // assertion below ends the test early.
    const auto back = qScopeGuard([] {
        DisplayContext::instance()->setValid(true);
        AppLifecycle::instance()->simulateActivate();
    });
    auto t = open(RING, -1, 7);
    feed(numbered(Move::s_assignDB, 1, RING, -1, 7).i32(3));
    // A count of -1 means that nothing is being skipped.
    ASSERT_EQ(worker.skippedPackets(), -1);

    DisplayContext::instance()->setValid(false);
    for (qint32 n = 2; n <= 4; ++n)
        feed(numbered(Move::s_assignDB, n, RING, -1, 7).i32(n));
    // Counting starts from -1, so three dropped messages give 2.
    EXPECT_EQ(worker.skippedPackets(), 2);
    EXPECT_EQ(t->getTableModel()->dealerButtonSeat, 3);
    // The messages were dropped before they reached the table, so its number stays at 1 and it
    // can't know of a gap yet.
    EXPECT_EQ(t->getTableModel()->eventNumber, 1);
    EXPECT_TRUE(requests.sent.isEmpty());

    DisplayContext::instance()->setValid(true);
    // The table expects 2 and gets 5, so this message is dropped as well and the snapshot is
    // requested. The skip count goes back to -1 because the message was decoded, even though the
    // table refused it.
    feed(numbered(Move::s_assignDB, 5, RING, -1, 7).i32(5));
    EXPECT_EQ(worker.skippedPackets(), -1);
    EXPECT_EQ(t->getTableModel()->dealerButtonSeat, 3);
    EXPECT_FALSE(t->getTableModel()->isTableSyncedYet);
    EXPECT_EQ(requests.sent, QStringList({ "sync(127.0.0.1:1,1,-1,7)" }));

    AppLifecycle::instance()->simulateDeactivate();
    DisplayContext::instance()->setValid(false);
    // The table is still waiting for its snapshot, so the check needs an unnumbered message; a
    // numbered one would be refused whatever the context.
    feed(table(Move::s_exposeHandForGod, RING, -1, 7).i32(1).i32(12).i32(25).i32(-2).i32(-2));
    EXPECT_EQ(t->getTableModel()->seats[1]->card1, 12);
    EXPECT_EQ(worker.skippedPackets(), -1);
}
