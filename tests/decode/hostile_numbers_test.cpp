// Amounts a server sends whole, unscaled, that can't be amounts: tournament
// blinds, antes, starting chips and stacks below zero or not a number, store
// prices, lottery payouts and template blinds. Their message is dropped with a
// debug line (or their record is a decode error), so no screen shows them.
#include "DecodeFixture.h"

#include "constants/GameConstants.h"
#include "constants/Move.h"
#include "models/AndroidProductModel.h"
#include "models/IOSProductModel.h"
#include "models/SlotLotto_PayoutModel.h"
#include "privateRoom/BlindLevelHelperModel.h"
#include "support/RecordBytes.h"
#include "support/TourneyEntryWire.h"
#include "support/TourneyLobbyWire.h"

#include <QLoggingCategory>

#include <functional>
#include <limits>

using namespace felt;
using namespace felt::test::tourneywire;
using felt::test::PayloadBuilder;
using felt::test::RecordBytes;

namespace {

// A NaN compares false with every number, so a plain test for "below zero" lets it through. That
// is why the tables try it apart from the negative amounts.
const double NaN = std::numeric_limits<double>::quiet_NaN();
// Infinity is neither below zero nor a NaN, so it needs its own cases. Its negation gives the
// endless time to act below.
const double Inf = std::numeric_limits<double>::infinity();


// One identity shared by the views and the pushes, so the cases of a message differ only in their
// amounts.
Identity sitAndGo()
{
    Identity i;
    i.tournamentID = 88;
    i.gameTypeID = GameConstants::SIT_N_GO_HOLDEM_NO_LIMIT;
    i.name = QStringLiteral("Turbo Six-Max");
    return i;
}

// A sit-and-go's information with one blind level, changed by `edit`.
QByteArray info(const std::function<void(Info&)>& edit)
{
    // The level is in place before `edit` runs, so an edit may index levels[0]. An edit that does
    // nothing yields the valid message the others are measured against.
    Info i;
    i.id = sitAndGo();
    i.levels = { Level { 1, 10, 20, 0, 300 } };
    edit(i);
    return infoView(i);
}

// A running sit-and-go's view, changed by `edit`.
Running running(const std::function<void(Running&)>& edit)
{
    // Returns the struct, not bytes, because both runningView and tableInfo encode it.
    Running r;
    r.id = sitAndGo();
    r.largest = 3000, r.smallest = 600, r.average = 1500;
    edit(r);
    return r;
}

// The amount is written last, as a plain f64, so 4.99 goes out as it stands.
QByteArray androidFulfilled(double goldInDollars)
{
    return PayloadBuilder(Move::s_monetization_android_transaction_fulfill).boolean(true).str("payload").str("")
        .f64(goldInDollars).payload();
}

class HostileNumbers : public felt::test::LoggedDecodeTest {};

} // namespace

// Each message has a valid case ahead of its bad ones. If the valid one is read, the drops that
// follow come from the one changed amount and not from a badly built payload.
TEST_F(HostileNumbers, UnscaledAmountsThatCantBeAmountsDropTheirMessage)
{
    using LED = LobbyEventDispatcher;
    // The payload is encoded whole when the table is built, compressed or not as its builder
    // chose, so the loop passes it on unchanged.
    struct Case {
        const char* name;
        QByteArray payload;
        QString event;
        bool kept;
    } cases[] = {
        { "a blind structure", info([](Info&) {}), LED::T_LOBBY_VIEW_INFO, true },
        { "a small blind below zero", info([](Info& i) { i.levels[0].smallBlind = -1234567; }), LED::T_LOBBY_VIEW_INFO,
            false },
        { "a big blind that is not a number", info([](Info& i) { i.levels[0].bigBlind = NaN; }), LED::T_LOBBY_VIEW_INFO,
            false },
        { "an endless ante", info([](Info& i) { i.levels[0].ante = Inf; }), LED::T_LOBBY_VIEW_INFO, false },
        { "starting chips below zero", info([](Info& i) { i.startingChips = -1500; }), LED::T_LOBBY_VIEW_INFO, false },
        { "the running view", runningView(running([](Running&) {})), LED::T_LOBBY_VIEW_RUNNING, true },
        { "its blinds not a number", runningView(running([](Running& r) { r.smallBlind = NaN; })),
            LED::T_LOBBY_VIEW_RUNNING, false },
        { "its next big blind below zero", runningView(running([](Running& r) { r.nextBigBlind = -20; })),
            LED::T_LOBBY_VIEW_RUNNING, false },
        { "its largest stack not a number", runningView(running([](Running& r) { r.largest = NaN; })),
            LED::T_LOBBY_VIEW_RUNNING, false },
        { "a level pushed", blindsLevel(sitAndGo(), 2, 3, 25, 50, 5, true, 50, 100, 10, 60000),
            LED::PUSHT_LOBBY_BLINDS_AND_LEVEL, true },
        { "a level pushed with blinds that are not numbers",
            blindsLevel(sitAndGo(), 2, 3, NaN, 50, 5, true, 50, 100, 10, 60000), LED::PUSHT_LOBBY_BLINDS_AND_LEVEL,
            false },
        { "stacks pushed", chips(sitAndGo(), 3000, 600, 1500, { { 1, 3000 }, { 2, 600 } }), LED::PUSHT_LOBBY_CHIPS,
            true },
        { "a stack pushed below zero", chips(sitAndGo(), 3000, 600, 1500, { { 1, 3000 }, { 2, -5 } }),
            LED::PUSHT_LOBBY_CHIPS, false },
        { "the table's tournament information", tableInfo(running([](Running&) {}), {}),
            LED::T_TOURNEY_TABLE_INFO_DIALOG, true },
        { "its ante not a number", tableInfo(running([](Running& r) { r.ante = NaN; }), {}),
            LED::T_TOURNEY_TABLE_INFO_DIALOG, false },
        { "an entry's chips below zero",
            tableInfo(running([](Running&) {}), { InfoEntry { 1, 5, -100, 3, 6 } }), LED::T_TOURNEY_TABLE_INFO_DIALOG,
            false },
        { "a purchase's gold in dollars", androidFulfilled(4.99), LED::MONETIZATION_ANDROID_TRANSACTION_FULFILL, true },
        { "a purchase's gold in dollars not a number", androidFulfilled(NaN),
            LED::MONETIZATION_ANDROID_TRANSACTION_FULFILL, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The worker, the seen events and the log outlive a case. Without clearing, the counts
        // below would add up; sharing the worker also shows that it still reads the next message
        // after a drop.
        seen.clear();
        log().clear();
        watch({ c.event });
        worker.processEvent(c.payload);
        // The two counts mirror each other: a kept message gives one event and no drop line, a bad
        // one no event and exactly one line. A silent drop fails, and so does an event raised
        // along with the log line.
        EXPECT_EQ(eventNames().count(c.event), c.kept ? 1 : 0);
        EXPECT_EQ(log().filter(QStringLiteral("dropped message")).size(), c.kept ? 0 : 1) << log().join('\n').toStdString();
    }
}

// Figures that are not numbers, a rake share or a rate or a time to act, drop
// their message too: nothing shows "NaN%".
TEST_F(HostileNumbers, FiguresThatAreNotNumbersDropTheirMessage)
{
    // A table's detail: average pot, players to the flop, hands an hour, the two
    // times to act, the rake and its cap, no players.
    const auto detail = [](double handsPerHour, double timeToAct, double rake) {
        // Three figures vary; the second time to act stays at 30 and the money fields are zero, so
        // a drop can only come from the figure under test.
        return PayloadBuilder(Move::s_ringGame_longPress).i32(1).i32(7).money(2500).i32(38).f64(handsPerHour)
            .f64(timeToAct).f64(30).f64(rake).money(0).money(0).i32(0).i32(0).boolean(false).compressedPayload();
    };
    // No event field here: the cases all use the one message and its one event.
    const struct {
        const char* name;
        QByteArray payload;
        bool kept;
    } cases[] = {
        { "a table's detail", detail(72, 15, 5), true },
        { "its rake not a number", detail(72, 15, NaN), false },
        { "its hands an hour endless", detail(Inf, 15, 5), false },
        { "its time to act endless below", detail(72, -Inf, 5), false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        seen.clear();
        log().clear();
        watch({ LobbyEventDispatcher::RING_GAME_LONG_PRESS });
        worker.processEvent(c.payload);
        EXPECT_EQ(eventNames().count(LobbyEventDispatcher::RING_GAME_LONG_PRESS), c.kept ? 1 : 0);
        EXPECT_EQ(log().filter(QStringLiteral("dropped message")).size(), c.kept ? 0 : 1) << log().join('\n').toStdString();
    }
}

// The records read inside lists of several messages: a store's products, a
// lottery's payouts and a template's blind levels.
TEST(HostileNumberRecords, PricesPayoutsAndTemplateBlindsThatCantBeAmountsAreDecodeErrors)
{
    // The same product bytes go to either store's parser; the case picks which. These tests need
    // no worker, since the records are parsed directly.
    const auto product = [](double amount, double cost) {
        return RecordBytes().i(9).s("gold.pack.1").d(amount).d(cost).s("Pack").s("Gold for tables");
    };
    const auto payout = [](double multiple) { return RecordBytes().i(1).flag(true).s("TIER1").s("PAIR").d(multiple); };
    const auto level = [](double sb, double bb, double ante) { return RecordBytes().i(1).d(sb).d(bb).d(ante).d(600); };
    // The wrappers throw away the parsed model and give the four parsers one signature. What
    // counts is whether parse throws.
    const auto android = [](WireReader& r) { AndroidProductModel::parse(r); };
    const auto ios = [](WireReader& r) { IOSProductModel::parse(r); };
    const auto lottery = [](WireReader& r) { SlotLotto_PayoutModel::parse(r); };
    const auto blinds = [](WireReader& r) { BlindLevelHelperModel::parse(r); };
    struct Case {
        const char* name;
        QByteArray bytes;
        // Called with a reader at the start of the record, with no message id ahead of it.
        test::ParseFn parse;
        bool reads;
    } cases[] = {
        { "a product", product(1000, 4.99), android, true },
        { "a product's price not a number", product(1000, NaN), android, false },
        { "a product's gold below zero", product(-1000, 4.99), android, false },
        { "an App Store product's price below zero", product(1000, -4.99), ios, false },
        { "an App Store product's endless gold", product(Inf, 4.99), ios, false },
        { "a payout", payout(1500), lottery, true },
        { "a payout below zero", payout(-2), lottery, false },
        { "a payout not a number", payout(NaN), lottery, false },
        { "a template's level", level(10, 20, 0), blinds, true },
        { "a template's small blind below zero", level(-1234567, 20, 0), blinds, false },
        { "a template's ante not a number", level(10, 20, NaN), blinds, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A reader moves on as it is read, so each case gets a fresh one over its own bytes.
        WireReader r(c.bytes);
        // Only DecodeError will do: another exception type fails the case, as does a record that
        // reads through. The values read are not compared.
        if (c.reads)
            EXPECT_NO_THROW(c.parse(r));
        else
            EXPECT_THROW(c.parse(r), DecodeError);
    }
}
