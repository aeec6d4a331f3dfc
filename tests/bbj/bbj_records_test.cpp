/*
 * Checks that bad-beat jackpot records decode field by field from wire bytes and that damaged
 * bodies raise DecodeError. Small builders write one jackpot, one seat and one win in the order
 * the parsers read them, and the win reuses the other two, so a change of wire layout has to be
 * made in the builders as well. The tests hand these bytes to a WireReader, call the static parse
 * of the record and compare the members of the result. Replies that carry such data are built
 * directly and checked for what they hold or start with.
 */
#include "bbj/BadbeatJackPotWon.h"
#include "bbj/BadbeatJackpot.h"
#include "bbj/SeatWon.h"
#include "events/responses/BBJ_VIEW_AddUpdate_Response.h"
#include "events/responses/BBJ_VIEW_AmountUpdate_Response.h"
#include "events/responses/BBJ_VIEW_RemoveReplace_Response.h"
#include "events/responses/BBJ_WON_Response.h"
#include "events/responses/PrivateRooms_addBBJ_success_Response.h"
#include "events/responses/PrivateRooms_host_getBBJs_Response.h"
#include "events/responses/PrivateRooms_updateBBJ_success_Response.h"

#include "wire/WireReader.h"
#include "support/RecordBytes.h"
#include "support/TestTexts.h"

#include <gtest/gtest.h>

#include <limits>

using namespace felt;
using felt::test::RecordBytes;

namespace {

// Field order is the contract: the list count precedes the game types and the amount comes after
// the last of them, so its offset moves with the list. With { 1, 4 } the bytes hold 2, 1, 4 and
// then the amount; with an empty list they hold 0 and then the amount.
RecordBytes jackpotBytes(qint32 id, QList<qint32> gameTypes = { 1, 4 })
{
    RecordBytes b;
    b.i(id)
        .s("Big Beat")
        .s("Quads beaten")
        .flag(true)
        .d(1714564800000.0)
        .i(2)
        .i(7)
        .d(50)
        .d(25)
        .d(15)
        .d(10)
        .s("8s8h8d8c2s")
        .flag(true);
    b.i(qint32(gameTypes.size()));
    for (qint32 g : gameTypes)
        b.i(g);
    // 100000 hundredths come back from parse as 1000.
    return b.hundredths(100000).s("8s8h8d8c2s").s("Four Eights");
}

// The hand phrase goes in twice, first with a leading "a " for handString and then bare, because
// handLabelString is made from the bare form.
RecordBytes seatBytes(
    qint32 type, const QString& cards, const QString& without = QStringLiteral("Full House, Sixes over Twos"))
{
    return RecordBytes()
        .s("Mia")
        .i(type)
        .hundredths(123456)
        .s(cards)
        .s("6s6h6d2d2h")
        .s("a " + without)
        .s(without)
        .i(3000);
}

// The seat count 2 must equal the number of seats added after it. The jackpot follows without a
// marker of its own, so a wrong count would make parse read jackpot bytes as a seat, or the
// reverse.
RecordBytes wonBytes()
{
    return RecordBytes()
        .i(5)
        .i(9000)
        .i(8000)
        .s("AsAh")
        .s("8s8h")
        .s("AsAhAdAc2s")
        .s("8s8h8d8c2s")
        .s("Four Aces")
        .s("Four Eights")
        .i(2)
        .add(seatBytes(0, "AsAh"))
        .add(seatBytes(1, "8s8h"))
        .add(jackpotBytes(3));
}

// One row of the table-driven check. The callable drops the parsed record, since there only the
// reading of the bytes matters.
struct Family {
    const char* name;
    QByteArray bytes;
    test::ParseFn parse;
};

} // namespace

TEST(BadbeatJackpotRecords, ReadExactlyTheirFieldsAndRejectShortOrHostileBodies)
{
    // A jackpot varies in length with its list, so it has one row with two game types and one with
    // none. A further record needs just a row here to go through the same three helpers.
    const Family families[] = {
        { "BadbeatJackpot", jackpotBytes(3), [](WireReader& r) { BadbeatJackpot::parse(r); } },
        { "BadbeatJackpot without game types", jackpotBytes(3, {}),
            [](WireReader& r) { BadbeatJackpot::parse(r); } },
        { "SeatWon", seatBytes(2, "2d2h"), [](WireReader& r) { SeatWon::parse(r); } },
        { "BadbeatJackPotWon", wonBytes(), [](WireReader& r) { BadbeatJackPotWon::parse(r); } },
    };
    for (const Family& f : families) {
        test::expectReadsExactly(f.bytes, f.parse, f.name);
        test::expectEveryTruncationThrows(f.bytes, f.parse, f.name);
        test::expectHostileWordsAreSafe(f.bytes, f.parse, f.name);
    }
    // The least size is that of a body with empty strings and no game types. The list count is
    // still present, as the second of the two integers before the last number, but adds no
    // entries. Flags are written as i(0), so the sum holds only if a flag is as wide as an
    // integer.
    EXPECT_EQ(BadbeatJackpot::MIN_BYTES,
        RecordBytes()
            .i(0)
            .s("")
            .s("")
            .i(0)
            .d(0)
            .i(0)
            .i(0)
            .d(0)
            .d(0)
            .d(0)
            .d(0)
            .s("")
            .i(0)
            .i(0)
            .d(0)
            .s("")
            .s("")
            .size());
    // A seat has no list, so its shortest body differs from a full one only in the lengths of its
    // five strings.
    EXPECT_EQ(SeatWon::MIN_BYTES, RecordBytes().s("").i(0).d(0).s("").s("").s("").s("").i(0).size());
}

TEST(BadbeatJackpotRecords, JackpotDefinition)
{
    WireReader r(jackpotBytes(3));
    const auto j = BadbeatJackpot::parse(r);
    EXPECT_EQ(j->id, 3);
    EXPECT_EQ(j->bbjName, QStringLiteral("Big Beat"));
    EXPECT_EQ(j->description, QStringLiteral("Quads beaten"));
    EXPECT_TRUE(j->isLive);
    // Exact comparison works because a whole number of this size fits a double without rounding.
    EXPECT_EQ(j->dateCreated, 1714564800000.0);
    EXPECT_EQ(j->roomTypeID, 2);
    EXPECT_EQ(j->roomID, 7);
    // Shares are percentages as read; the amount is money in hundredths.
    EXPECT_EQ(j->loserPercentage, 50);
    // The wire has the loser's share before the winner's. The four shares differ, 50, 25, 15 and
    // 10, so swapped reads would show up.
    EXPECT_EQ(j->winnerPercentage, 25);
    EXPECT_EQ(j->tableSharePercentage, 15);
    EXPECT_EQ(j->reseedPercentage, 10);
    EXPECT_DOUBLE_EQ(j->currentBBJAmount, 1000);
    EXPECT_EQ(j->minCardsToWin, QStringLiteral("8s8h8d8c2s"));
    EXPECT_TRUE(j->isRenew);
    // The extra parentheses keep the comma inside the braces from splitting the macro argument.
    EXPECT_EQ(j->gameTypeIDs, (QList<qint32> { 1, 4 }));
    EXPECT_EQ(j->cardsToWin, QStringLiteral("8s8h8d8c2s"));
    EXPECT_EQ(j->cardsToWinString, QStringLiteral("Four Eights"));

    // No game types: the amount follows the count directly.
    WireReader none(jackpotBytes(4, {}));
    const auto n = BadbeatJackpot::parse(none);
    EXPECT_TRUE(n->gameTypeIDs.isEmpty());
    EXPECT_DOUBLE_EQ(n->currentBBJAmount, 1000);
    EXPECT_EQ(n->cardsToWinString, QStringLiteral("Four Eights"));
}

TEST(BadbeatJackpotRecords, SeatTexts)
{
    // The labels end up in typeString during parse, so the texts have to be in place before the
    // first seat is read.
    test::TestTexts texts({ { "BBJ_TYPE_WINNER", "Winner" }, { "BBJ_TYPE_LOSER", "Loser" },
        { "BBJ_TYPE_TABLE_SHARE", "Table share" }, { "BBJ_TYPE_RESEED", "Reseed" } });
    struct Case {
        qint32 type;
        const char* cards;
        const char* typeString;
        const char* handLabel;
    } cases[] = {
        { BadbeatJackpot::TYPE_WINNER, "2d2h", "Winner", "Full House, Sixes over Twos (2d2h)" },
        { BadbeatJackpot::TYPE_LOSER, "8s8h", "Loser", "Full House, Sixes over Twos (8s8h)" },
        { BadbeatJackpot::TYPE_TABLE_SHARE, "", "Table share", "" },
        { BadbeatJackpot::TYPE_RESEED, "", "Reseed", "" },
        { 7, "", "", "" }, // unlisted type: empty label
        { -1, "AsAh", "", "Full House, Sixes over Twos (AsAh)" },
    };
    // typeString follows the type and handLabelString follows the cards, independently: type -1
    // has no type label but still yields the hand with (AsAh), while a table share without cards
    // has a type label and an empty hand label.
    for (const Case& c : cases) {
        WireReader r(seatBytes(c.type, QString::fromLatin1(c.cards)));
        const auto s = SeatWon::parse(r);
        SCOPED_TRACE(c.type);
        EXPECT_EQ(s->nickname, QStringLiteral("Mia"));
        EXPECT_EQ(s->type, c.type);
        // 123456 / 100 gives 1234.56, which has no exact binary form, hence the tolerant
        // comparison.
        EXPECT_DOUBLE_EQ(s->amount, 1234.56);
        // The text form groups thousands and keeps two decimals.
        EXPECT_EQ(s->amountString, QStringLiteral("1,234.56"));
        EXPECT_EQ(s->best5Cards, QStringLiteral("6s6h6d2d2h"));
        EXPECT_EQ(s->handString, QStringLiteral("a Full House, Sixes over Twos"));
        EXPECT_EQ(s->handValue, 3000);
        EXPECT_EQ(s->typeString, QString::fromLatin1(c.typeString));
        EXPECT_EQ(s->handLabelString, QString::fromLatin1(c.handLabel));
    }
}

TEST(BadbeatJackpotRecords, JackpotWonHoldsEveryShareAndTheJackpot)
{
    WireReader r(wonBytes());
    const auto w = BadbeatJackPotWon::parse(r);
    EXPECT_EQ(w->id, 5);
    EXPECT_EQ(w->winningHandValue, 9000);
    EXPECT_EQ(w->losingHandValue, 8000);
    EXPECT_EQ(w->winningCards, QStringLiteral("AsAh"));
    EXPECT_EQ(w->losingCards, QStringLiteral("8s8h"));
    EXPECT_EQ(w->winningBest5Cards, QStringLiteral("AsAhAdAc2s"));
    EXPECT_EQ(w->losingBest5Cards, QStringLiteral("8s8h8d8c2s"));
    EXPECT_EQ(w->winningHandString, QStringLiteral("Four Aces"));
    EXPECT_EQ(w->losingHandString, QStringLiteral("Four Eights"));
    // Fatal on purpose: the next lines index the list and would run past its end if a seat were
    // absent.
    ASSERT_EQ(w->seatsWon.size(), 2);
    EXPECT_EQ(w->seatsWon[0]->type, BadbeatJackpot::TYPE_WINNER);
    EXPECT_EQ(w->seatsWon[1]->type, BadbeatJackpot::TYPE_LOSER);
    // bbjModel is dereferenced next, so a null pointer has to end the test here.
    ASSERT_TRUE(w->bbjModel);
    EXPECT_EQ(w->bbjModel->id, 3);

    // The first three arguments equal those of the GameIDResponse it has to match; 2 and 7 become
    // the room type and the room.
    const BBJ_WON_Response won(1, -1, 12, 2, 7, w);
    EXPECT_TRUE(won.isMatch(GameIDResponse(1, -1, 12)));
    EXPECT_EQ(won.roomTypeID, 2);
    EXPECT_EQ(won.roomID, 7);
    // This compares pointers: the reply refers to the very record that was parsed, not to another
    // one with equal fields.
    EXPECT_EQ(won.badbeatJackPotWon, w);
}

TEST(BadbeatJackpotRecords, ViewAndHostRepliesStartEmpty)
{
    // Filled by the decoder: a replace without a new jackpot leaves newBBJ none.
    const BBJ_VIEW_RemoveReplace_Response replace;
    EXPECT_FALSE(replace.removeBBJ);
    EXPECT_FALSE(replace.newBBJ);
    const BBJ_VIEW_AmountUpdate_Response amount;
    EXPECT_EQ(amount.amount, 0);
    const PrivateRooms_host_getBBJs_Response list;
    EXPECT_TRUE(list.bbjs.isEmpty());
    const PrivateRooms_updateBBJ_success_Response update;
    EXPECT_FALSE(update.isLive);
    const PrivateRooms_addBBJ_success_Response added;
    EXPECT_EQ(added.roomID, -1);
    const BBJ_VIEW_AddUpdate_Response addUpdate;
    EXPECT_FALSE(addUpdate.bbjModel);
}

TEST(BadbeatJackpotRecords, HostileNumbersReadSafely)
{
    // A negative list count reads as no game types; the amount follows at once.
    RecordBytes b;
    // The last integer, -5, stands where the list count belongs.
    b.i(3).s("J").s("").flag(true).d(0).i(2).i(7).d(50).d(25).d(15).d(10).s("").flag(false).i(-5);
    b.d(1250).s("").s("");
    WireReader r(b);
    const auto j = BadbeatJackpot::parse(r);
    EXPECT_TRUE(j->gameTypeIDs.isEmpty());
    EXPECT_EQ(j->currentBBJAmount, 12.5);
    // Had the count been used as a length or lost its sign, the reader would not stop exactly at
    // the end of these bytes.
    EXPECT_TRUE(r.atEnd());

    // Money that is not a number is no jackpot and no win: never shown as 0.
    RecordBytes endless;
    // The list count is 0, so the next number read is the amount, and the infinity lands in that
    // field.
    endless.i(3).s("J").s("").flag(true).d(0).i(2).i(7).d(50).d(25).d(15).d(10).s("").flag(false).i(0);
    endless.d(std::numeric_limits<double>::infinity()).s("").s("");
    WireReader e(endless);
    EXPECT_THROW(BadbeatJackpot::parse(e), DecodeError);
    RecordBytes seat;
    // The third field of a seat is its amount, so parse meets the NaN after a valid name and type.
    seat.s("Mia").i(0).d(std::numeric_limits<double>::quiet_NaN()).s("").s("").s("").s("").i(0);
    WireReader s(seat);
    EXPECT_THROW(SeatWon::parse(s), DecodeError);
}
