/*
 * Decodes slot lotto records and replies from hand-built bytes and checks their values, texts and
 * list order, then encodes wagers and compares the exact bytes. Small builders nest into larger
 * ones: lines go into results, replies and hands, and hands into report players. A table pairs
 * each layout with its parser, so that one test can run the same exact-length, truncation and
 * altered-word checks on them all. The remaining tests cover single rules, such as scaling by 100,
 * flags, sorting and text caching. The builders follow the wire order, so a changed field order in
 * a model must be repeated here.
 */
#include "events/responses/SLOT_LOTTO_ADD_CURRENCY_POPULATE_DIALOG_Response.h"
#include "events/responses/SLOT_LOTTO_ADD_CURRENCY_Response.h"
#include "events/responses/SLOT_LOTTO_CASHOUT_Response.h"
#include "events/responses/SLOT_LOTTO_CREATE_QUERY_Response.h"
#include "events/responses/SLOT_LOTTO_CREATE_Response.h"
#include "events/responses/SLOT_LOTTO_LONG_PRESS_Response.h"
#include "events/responses/SLOT_LOTTO_REPORTING_GAME_DETAIL_Response.h"
#include "events/responses/SLOT_LOTTO_REPORTING_Response.h"
#include "events/responses/SLOT_LOTTO_VIEW_TABLE_Response.h"
#include "events/responses/SLOT_LOTTO_WAGER_REQUEST_Response.h"
#include "models/SlotLotto_WagerModel.h"

#include "constants/GameConstants.h"
#include "wire/FrameWriter.h"
#include "wire/WireReader.h"
#include "support/Bytes.h"
#include "support/RecordBytes.h"
#include "support/TestTexts.h"
#include "util/Utils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace felt;
using felt::test::hex;
using felt::test::RecordBytes;

namespace {

// Bets are passed in hundredths, so the defaults of 500 and 50000 are read back as 5 and 500.
RecordBytes gameBytes(double minHundredths = 500, double maxHundredths = 50000, bool fiveCards = true)
{
    return RecordBytes()
        .i(44)
        .i(2)
        .i(7)
        .s("Lucky Lines")
        .d(1714564800000.0)
        .flag(false)
        .i(901)
        .i(GameConstants::GOLD)
        .flag(fiveCards)
        .hundredths(minHundredths)
        .hundredths(maxHundredths)
        .s("TIER2");
}

RecordBytes payoutBytes(qint32 id, double payout, const QString& key = QStringLiteral("PAIR"))
{
    // The payout goes out as a plain double, not through hundredths(), because it is a multiplier
    // and is read back unscaled.
    return RecordBytes().i(id).flag(true).s("TIER1").s(key).d(payout);
}

RecordBytes lineBytes(qint32 lineNumber, double matchWon = 0, double bonusWon = 0, double wager = 100)
{
    return RecordBytes()
        .i(100 + lineNumber)
        .i(77)
        .hundredths(wager)
        .s("AsKdQh")
        .s("MATCH_2")
        .s("BONUS_PAIR")
        .hundredths(matchWon)
        .hundredths(bonusWon)
        .s("As")
        .s("KdKh")
        .i(lineNumber);
}

RecordBytes lineResultBytes(qint32 outcome, qint32 lineNumber, double matchWon = 0, double bonusWon = 0)
{
    return RecordBytes().i(outcome).add(lineBytes(lineNumber, matchWon, bonusWon));
}

RecordBytes replyBytes(bool withGame)
{
    RecordBytes b;
    // The flag and the game go together: the game's bytes may follow only when the flag is set,
    // otherwise the parser would take them for the line count.
    b.i(0).i(77).flag(withGame);
    if (withGame)
        b.add(gameBytes());
    b.i(2).add(lineResultBytes(0, 1, 300, 0)).add(lineResultBytes(3, 2, 0, 150));
    return b.s("2c3d4h5s6c");
}

// Writes the lines in the order given, so a test can pass them unsorted. Line n wins n on its
// match cards for a wager of 1, which makes its net result n - 1.
RecordBytes handWithLinesBytes(QList<qint32> lineOrder)
{
    RecordBytes b;
    b.i(77).d(1714564800000.0).i(44).i(901).s("Mia").s("2c3d4h");
    b.i(qint32(lineOrder.size()));
    for (qint32 n : lineOrder)
        b.add(lineBytes(n, n * 100.0, 0, 100));
    return b;
}

// Each player holds a single hand whose lines are sent as 2, 1. The name is derived from the id,
// so player 6 is "p6", and only the amount has to be chosen by the test.
RecordBytes reportPlayerBytes(qint32 playerID, double amountHundredths)
{
    return RecordBytes()
        .i(playerID)
        .s(QStringLiteral("p%1").arg(playerID))
        .hundredths(amountHundredths)
        .i(3)
        .i(15)
        .hundredths(4500)
        .i(1)
        .add(handWithLinesBytes({ 2, 1 }));
}

// One row of the decoding table. The parse function drops its result, because these checks are
// about which bytes are consumed and whether an error is thrown; the name identifies the row when
// one fails.
struct Family {
    const char* name;
    QByteArray bytes;
    test::ParseFn parse;
};

QList<Family> families()
{
    // A reply is listed both with and without its game because the flag changes the layout that
    // follows it. A new record type needs a row here to get the shared checks.
    return {
        { "SlotLotto_GameModel", gameBytes(), [](WireReader& r) { SlotLotto_GameModel::parse(r); } },
        { "SlotLotto_PayoutModel", payoutBytes(1, 1500),
            [](WireReader& r) { SlotLotto_PayoutModel::parse(r); } },
        { "SlotLotto_LineModel", lineBytes(3, 200, 50),
            [](WireReader& r) { SlotLotto_LineModel::parse(r); } },
        { "SlotLotto_LineWagerResultModel", lineResultBytes(0, 1, 300),
            [](WireReader& r) { SlotLotto_LineWagerResultModel::parse(r); } },
        { "SlotLotto_ReplyModel with game", replyBytes(true),
            [](WireReader& r) { SlotLotto_ReplyModel::parse(r); } },
        { "SlotLotto_ReplyModel without game", replyBytes(false),
            [](WireReader& r) { SlotLotto_ReplyModel::parse(r); } },
        { "SlotLotto_HandWithLinesModel", handWithLinesBytes({ 3, 1, 2 }),
            [](WireReader& r) { SlotLotto_HandWithLinesModel::parse(r); } },
        { "SlotLotto_ReportPlayerModel", reportPlayerBytes(5, 1000),
            [](WireReader& r) { SlotLotto_ReportPlayerModel::parse(r); } },
        { "SLOT_LOTTO_WAGER_REQUEST_Response",
            RecordBytes().i(2).i(7).i(37).i(-1).i(44).hundredths(4000).hundredths(1500).add(
                replyBytes(false)),
            [](WireReader& r) { SLOT_LOTTO_WAGER_REQUEST_Response::parse(r); } },
        { "SLOT_LOTTO_CREATE_Response", hex("00 00 00 02 00 00 00 07 00 00 00 0B 00 00 00 01"),
            [](WireReader& r) { SLOT_LOTTO_CREATE_Response::parse(r); } },
        { "SLOT_LOTTO_CREATE_QUERY_Response",
            RecordBytes().i(2).i(7).hundredths(250).i(2).add(payoutBytes(1, 5)).add(payoutBytes(2, 50)),
            [](WireReader& r) { SLOT_LOTTO_CREATE_QUERY_Response::parse(r); } },
        { "SLOT_LOTTO_LONG_PRESS_Response",
            RecordBytes().i(2).i(7).flag(true).i(44).i(1).add(payoutBytes(1, 5)).i(1).add(payoutBytes(2, 50)),
            [](WireReader& r) { SLOT_LOTTO_LONG_PRESS_Response::parse(r); } },
        { "SLOT_LOTTO_REPORTING_Response", RecordBytes().i(2).i(7).hundredths(123456).i(1).add(gameBytes()),
            [](WireReader& r) { SLOT_LOTTO_REPORTING_Response::parse(r); } },
        { "SLOT_LOTTO_REPORTING_GAME_DETAIL_Response",
            RecordBytes()
                .i(2)
                .i(7)
                .i(44)
                .i(2)
                .add(reportPlayerBytes(5, 1000))
                .add(reportPlayerBytes(6, 9000)),
            [](WireReader& r) { SLOT_LOTTO_REPORTING_GAME_DETAIL_Response::parse(r); } },
        { "SLOT_LOTTO_VIEW_TABLE_Response", RecordBytes().hundredths(2500).add(gameBytes()),
            [](WireReader& r) { SLOT_LOTTO_VIEW_TABLE_Response::parse(r); } },
        { "SLOT_LOTTO_ADD_CURRENCY_Response",
            RecordBytes().i(2).i(7).i(37).i(-1).i(44).hundredths(9900).flag(true),
            [](WireReader& r) { SLOT_LOTTO_ADD_CURRENCY_Response::parse(r); } },
        { "SLOT_LOTTO_CASHOUT_Response", RecordBytes().i(2).i(7).i(44),
            [](WireReader& r) { SLOT_LOTTO_CASHOUT_Response::parse(r); } },
        { "SLOT_LOTTO_ADD_CURRENCY_POPULATE_DIALOG_Response",
            RecordBytes().i(2).i(7).i(37).i(-1).i(44).hundredths(1),
            [](WireReader& r) { SLOT_LOTTO_ADD_CURRENCY_POPULATE_DIALOG_Response::parse(r); } },
    };
}

} // namespace

TEST(SlotLottoRecords, ReadExactlyTheirFieldsAndRejectShortOrHostileBodies)
{
    for (const Family& f : families()) {
        // This check comes first because cutting or altering bytes tells little unless the
        // complete record is known to be read to its exact end.
        test::expectReadsExactly(f.bytes, f.parse, f.name);
        test::expectEveryTruncationThrows(f.bytes, f.parse, f.name);
        test::expectHostileWordsAreSafe(f.bytes, f.parse, f.name);
    }
}

TEST(SlotLottoRecords, MinimumSizesMatchTheSmallestRecord)
{
    // The smallest record has empty texts and zero counts. Flags are written here as plain i(0),
    // since a flag takes a full 32-bit word on the wire. A field added to a model changes its
    // minimum, and this sum must follow.
    EXPECT_EQ(SlotLotto_GameModel::MIN_BYTES,
        RecordBytes().i(0).i(0).i(0).s("").d(0).i(0).i(0).i(0).i(0).d(0).d(0).s("").size());
    EXPECT_EQ(SlotLotto_LineModel::MIN_BYTES,
        RecordBytes().i(0).i(0).d(0).s("").s("").s("").d(0).d(0).s("").s("").i(0).size());
    // The four words are the outcome, the hand id, a game flag of 0 and a line count of 0,
    // followed by empty match cards. No game bytes belong in the minimum, because the game is
    // optional.
    EXPECT_EQ(SlotLotto_ReplyModel::MIN_BYTES, RecordBytes().i(0).i(0).i(0).i(0).s("").size());
    EXPECT_EQ(
        SlotLotto_ReportPlayerModel::MIN_BYTES, RecordBytes().i(0).s("").d(0).i(0).i(0).d(0).i(0).size());
}

TEST(SlotLottoRecords, CreationReplyFromTheWire)
{
    // Four big-endian words: room type 2, room 7, game 0x0B, which is 11, and the success flag 1.
    WireReader yes(hex("00 00 00 02 00 00 00 07 00 00 00 0B 00 00 00 01"));
    const auto ok = SLOT_LOTTO_CREATE_Response::parse(yes);
    EXPECT_EQ(ok->roomTypeID, 2);
    EXPECT_EQ(ok->roomID, 7);
    EXPECT_EQ(ok->slotLottoGameID, 11);
    EXPECT_TRUE(ok->isSuccess);

    WireReader two(hex("00 00 00 02 00 00 00 07 00 00 00 0B 00 00 00 02"));
    EXPECT_FALSE(SLOT_LOTTO_CREATE_Response::parse(two)->isSuccess); // only 1 is true
}

TEST(SlotLottoRecords, GameRowFieldsAndTexts)
{
    test::TestTexts texts({ { "CURRENCY_GOLD", "Gold" } });
    // Equal bets collapse into one number, so 500 and 500 give "5". Larger ones are shortened
    // after scaling: 150000 hundredths are 1500, shown as "1.5k", and 250000000 are 2500000, shown
    // as "2.50m".
    struct Case {
        double minH, maxH;
        bool five;
        const char* stakes;
        const char* cards;
    } cases[] = {
        { 500, 500, true, "5", "5-Card Game" },
        { 500, 50000, false, "5 - 500", "3-Card Game" },
        { 150000, 250000000, true, "1.5k - 2.50m", "5-Card Game" },
    };
    for (const Case& c : cases) {
        WireReader r(gameBytes(c.minH, c.maxH, c.five));
        const auto g = SlotLotto_GameModel::parse(r);
        // Adds the stakes text to any failure message below, since the cases share the same
        // assertions.
        SCOPED_TRACE(c.stakes);
        EXPECT_EQ(g->tableID, 44);
        EXPECT_EQ(g->roomTypeID, 2);
        EXPECT_EQ(g->roomID, 7);
        EXPECT_EQ(g->tableName, QStringLiteral("Lucky Lines"));
        EXPECT_EQ(g->dateCreated, 1714564800000.0);
        EXPECT_FALSE(g->isVersusHost);
        EXPECT_EQ(g->hostPlayerID, 901);
        EXPECT_EQ(g->currencyID, GameConstants::GOLD);
        EXPECT_EQ(g->is5CardGame, c.five);
        EXPECT_DOUBLE_EQ(g->minBet, c.minH / 100);
        EXPECT_DOUBLE_EQ(g->maxBet, c.maxH / 100);
        EXPECT_EQ(g->slotLottoPrizeTier, QStringLiteral("TIER2"));
        EXPECT_EQ(g->stakesText(), QString::fromLatin1(c.stakes));
        EXPECT_EQ(g->currnecyString(), QStringLiteral("Gold"));
        EXPECT_EQ(g->cardsNumString(), QString::fromLatin1(c.cards));
        // These two values are not in the bytes: the model supplies the game type itself, and -1
        // as the tourney id.
        EXPECT_EQ(g->gameTypeID, GameConstants::SLOT_LOTTO);
        EXPECT_EQ(g->gameTourneyID, -1);
    }
}

TEST(SlotLottoRecords, GameRowTextsFollowTheLanguageOnlyWhenUpdated)
{
    // Declared outside the block so that the row outlives the English texts and can be asked again
    // under the other ones.
    std::shared_ptr<SlotLotto_GameModel> g;
    {
        test::TestTexts english({ { "CURRENCY_GOLD", "Gold" } });
        WireReader r(gameBytes());
        g = SlotLotto_GameModel::parse(r);
        // This has to be asked before any text getter is called, because the first getter call
        // creates the texts and keeps them.
        EXPECT_FALSE(g->hasTexts()); // made when first asked for
        EXPECT_EQ(g->currnecyString(), QStringLiteral("Gold"));
    }
    test::TestTexts other({ { "CURRENCY_GOLD", "Or" } });
    EXPECT_EQ(g->currnecyString(), QStringLiteral("Gold")); // kept from when it was shown
    // A language change does not reach a row that has already made its texts. Whoever shows the
    // row must call updateText(), or the old wording stays.
    g->updateText();
    EXPECT_EQ(g->currnecyString(), QStringLiteral("Or"));
}

TEST(SlotLottoRecords, PayoutRowTexts)
{
    test::TestTexts texts({ { "FULL_HOUSE", "Full House" } });
    WireReader r(payoutBytes(4, 1500, QStringLiteral("FULL_HOUSE")));
    const auto p = SlotLotto_PayoutModel::parse(r);
    EXPECT_EQ(p->id, 4);
    EXPECT_TRUE(p->is5CardGame);
    EXPECT_EQ(p->slotLottoPrizeTier, QStringLiteral("TIER1"));
    EXPECT_EQ(p->payout, 1500); // a multiple: not scaled
    // The text groups thousands and adds an "x", so 1500 becomes "1,500x".
    EXPECT_EQ(p->payoutString, QStringLiteral("1,500x"));
    EXPECT_EQ(p->handValueLocalized, QStringLiteral("Full House"));
}

TEST(SlotLottoRecords, LineTextFormAndOutcomeLabels)
{
    struct Case {
        qint32 outcome;
        double matchWon, bonusWon;
        const char* label;
    } cases[] = {
        { 0, 0, 0, "SUCCESS#3 " }, { 0, 250, 0, "SUCCESS#3 MATCH_2 2.5 " },
        { 3, 0, 1000, "SUCCESS_UNWAGERED#3 BONUS_PAIR 10 " },
        { 1, 100, 50, "ERROR_HOST_NOT_ENOUGH_GOLD#3 MATCH_2 1 BONUS_PAIR 0.5 " },
        { 2, 0, 0, "ERROR_INSUFFICIENT_FUNDS#3 " }, { 9, 0, 0, "#3 " }, // unlisted outcome: no name
    };
    for (const Case& c : cases) {
        WireReader r(lineResultBytes(c.outcome, 3, c.matchWon, c.bonusWon));
        const auto res = SlotLotto_LineWagerResultModel::parse(r);
        EXPECT_EQ(res->responseTypeID, c.outcome);
        EXPECT_EQ(res->label, QString::fromLatin1(c.label));
    }

    WireReader r(lineBytes(4, 300, 150, 100));
    const auto line = SlotLotto_LineModel::parse(r);
    EXPECT_EQ(line->id, 104);
    EXPECT_EQ(line->slotLottoHandID, 77);
    EXPECT_DOUBLE_EQ(line->wagerAmount, 1);
    EXPECT_EQ(line->cards, QStringLiteral("AsKdQh"));
    EXPECT_EQ(line->handWon_matchCards, QStringLiteral("As"));
    EXPECT_EQ(line->handWon_handBonus, QStringLiteral("KdKh"));
    EXPECT_EQ(line->lineNumber, 4);
    // Both winnings are added and the wager is taken off once: 300, 150 and 100 hundredths give 3
    // + 1.5 - 1 = 3.5.
    EXPECT_DOUBLE_EQ(line->net(), 3 + 1.5 - 1);
}

TEST(SlotLottoRecords, ReplyWithAndWithoutGame)
{
    WireReader with(replyBytes(true));
    const auto a = SlotLotto_ReplyModel::parse(with);
    // The pointer is asserted before use, because a reply without a game leaves it null.
    ASSERT_TRUE(a->gameModel);
    EXPECT_EQ(a->gameModel->tableID, 44);
    EXPECT_EQ(a->lineWagersList.size(), 2);
    EXPECT_EQ(a->matchCards, QStringLiteral("2c3d4h5s6c"));

    // A game flag of 0 (or any value but 1) reads no game and goes on with the line count.
    WireReader without(replyBytes(false));
    const auto b = SlotLotto_ReplyModel::parse(without);
    EXPECT_EQ(b->responseTypeID, SlotLotto_ReplyModel::ResponseType__SUCCESS);
    EXPECT_EQ(b->slotLottoHandID, 77);
    EXPECT_FALSE(b->gameModel);
    ASSERT_EQ(b->lineWagersList.size(), 2);
    EXPECT_EQ(b->lineWagersList[1]->responseTypeID,
        SlotLotto_LineWagerResultModel::ResponseType__SUCCESS_UNWAGERED);
    EXPECT_DOUBLE_EQ(b->lineWagersList[1]->lineModel->wonAmount_handBonus, 1.5);

    // The lookup goes by line number and not by position: number 2 finds the entry at index 1. A
    // number that no entry has, such as 5 further down, gives a null pointer.
    EXPECT_EQ(SlotLotto_LineWagerResultModel::getLine(b->lineWagersList, 2), b->lineWagersList[1]);

    // A flag of 2 is not 1: still no game, and nothing more is read for it.
    WireReader two(RecordBytes().i(1).i(0).i(2).i(0).s("").bytes());
    // After the flag of 2 the next word, 0, is taken as the line count and the empty text as the
    // match cards. Had the flag counted as true, the parser would have run out of bytes inside a
    // game.
    const auto c = SlotLotto_ReplyModel::parse(two);
    EXPECT_EQ(c->responseTypeID, SlotLotto_ReplyModel::ResponseType__ERROR_NO_GAME_FOUND);
    EXPECT_FALSE(c->gameModel);
    EXPECT_TRUE(c->lineWagersList.isEmpty());
    EXPECT_TRUE(two.atEnd());
    EXPECT_EQ(SlotLotto_LineWagerResultModel::getLine(b->lineWagersList, 5), nullptr);
}

TEST(SlotLottoRecords, WagerReplyDerivesTheAmountBeforeWinnings)
{
    WireReader r(
        RecordBytes().i(2).i(7).i(37).i(-1).i(44).hundredths(4000).hundredths(1500).add(replyBytes(false)));
    const auto m = SLOT_LOTTO_WAGER_REQUEST_Response::parse(r);
    EXPECT_EQ(m->roomTypeID, 2);
    EXPECT_EQ(m->roomID, 7);
    // The three ids 37, -1 and 44 are compared as one set, which is how a reply is matched to its
    // open game.
    EXPECT_TRUE(m->isMatch(GameIDResponse(37, -1, 44)));
    EXPECT_DOUBLE_EQ(m->tableAmount, 40);
    EXPECT_DOUBLE_EQ(m->wonAmount, 15);
    // This amount is not sent. It is the table amount less the winnings, 40 - 15 = 25, so the
    // table amount on the wire already includes the win.
    EXPECT_DOUBLE_EQ(m->tableAmountBeforeWonAmount, 25);
    ASSERT_TRUE(m->replyModel);
    EXPECT_EQ(m->replyModel->lineWagersList.size(), 2);
}

TEST(SlotLottoRecords, ListsAreSortedAfterReading)
{
    // Report hand: lines 3, 1, 2 are held as 1, 2, 3.
    WireReader hand(handWithLinesBytes({ 3, 1, 2 }));
    const auto h = SlotLotto_HandWithLinesModel::parse(hand);
    ASSERT_EQ(h->lines.size(), 3);
    EXPECT_EQ(h->lines[0]->lineNumber, 1);
    EXPECT_EQ(h->lines[1]->lineNumber, 2);
    EXPECT_EQ(h->lines[2]->lineNumber, 3);
    EXPECT_EQ(h->handID(), 77);
    EXPECT_EQ(h->matchCards(), QStringLiteral("2c3d4h"));
    EXPECT_EQ(h->startDateString(), Utils::getLocaleDateString(1714564800000.0));
    // The hand's net is the sum over its lines: 0 + 1 + 2 = 3.
    EXPECT_DOUBLE_EQ(h->net(), (1 - 1) + (2 - 1) + (3 - 1));

    // Payout rows: largest first (one that is not a number is a decode error, see the hostile numbers).
    WireReader query(RecordBytes()
                         .i(2)
                         .i(7)
                         .hundredths(250)
                         .i(4)
                         .add(payoutBytes(1, 5))
                         .add(payoutBytes(2, 0))
                         .add(payoutBytes(3, 500))
                         .add(payoutBytes(4, 50)));
    const auto q = SLOT_LOTTO_CREATE_QUERY_Response::parse(query);
    EXPECT_DOUBLE_EQ(q->goldPerDraw, 2.5);
    // The payouts arrive as 5, 0, 500 and 50 for ids 1 to 4, so largest first gives the ids 3, 4,
    // 1, 2. The zero payout stays in the list, at its end.
    ASSERT_EQ(q->list.size(), 4);
    EXPECT_EQ(q->list[0]->id, 3);
    EXPECT_EQ(q->list[1]->id, 4);
    EXPECT_EQ(q->list[2]->id, 1);
    EXPECT_EQ(q->list[3]->id, 2);

    // Report players: largest amount first.
    WireReader detail(RecordBytes()
                          .i(2)
                          .i(7)
                          .i(44)
                          .i(3)
                          .add(reportPlayerBytes(5, 1000))
                          .add(reportPlayerBytes(6, 9000))
                          .add(reportPlayerBytes(7, 5000)));
    const auto d = SLOT_LOTTO_REPORTING_GAME_DETAIL_Response::parse(detail);
    EXPECT_EQ(d->slotLottoGameID, 44);
    ASSERT_EQ(d->list.size(), 3);
    // The amounts sent are 10, 90 and 50 for players 5, 6 and 7. Neither the wire order nor the
    // order of ids gives 6, 7, 5, so only sorting by amount passes.
    EXPECT_EQ(d->list[0]->playerID(), 6);
    EXPECT_EQ(d->list[1]->playerID(), 7);
    EXPECT_EQ(d->list[2]->playerID(), 5);
    EXPECT_DOUBLE_EQ(d->list[0]->amount(), 90);
    EXPECT_EQ(d->list[0]->nickname(), QStringLiteral("p6"));
    EXPECT_EQ(d->list[0]->draws, 3);
    EXPECT_EQ(d->list[0]->lines, 15);
    EXPECT_DOUBLE_EQ(d->list[0]->wagered, 45);
    EXPECT_EQ(d->list[0]->handsPlayed(), 1);
}

TEST(SlotLottoRecords, RoomAndTableReplies)
{
    WireReader press(RecordBytes()
                         .i(2)
                         .i(7)
                         .flag(true)
                         .i(44)
                         .i(1)
                         .add(payoutBytes(1, 5))
                         .i(2)
                         .add(payoutBytes(2, 50))
                         .add(payoutBytes(3, 500)));
    const auto p = SLOT_LOTTO_LONG_PRESS_Response::parse(press);
    EXPECT_TRUE(p->isHost);
    EXPECT_EQ(p->slotLottoGameID, 44);
    // The hand bonus list comes before the match list on the wire. Their different sizes, one and
    // two, reveal a parser that swaps them.
    EXPECT_EQ(p->handBonusList.size(), 1);
    ASSERT_EQ(p->matchList.size(), 2);
    // The payouts here are 50 and then 500, so a largest-first sort like the one in the creation
    // query would put id 3 in front.
    EXPECT_EQ(p->matchList[0]->id, 2); // wire order kept

    WireReader report(RecordBytes().i(3).i(9).hundredths(123456).i(1).add(gameBytes()));
    const auto rep = SLOT_LOTTO_REPORTING_Response::parse(report);
    EXPECT_EQ(rep->roomTypeID, 3);
    EXPECT_DOUBLE_EQ(rep->goldTotal, 1234.56);
    EXPECT_EQ(rep->list.size(), 1);

    WireReader view(RecordBytes().hundredths(2500).add(gameBytes()));
    // This reply starts directly with the amount; no room type or room precedes it as in the other
    // replies here.
    const auto v = SLOT_LOTTO_VIEW_TABLE_Response::parse(view);
    EXPECT_DOUBLE_EQ(v->currency, 25);
    EXPECT_EQ(v->model->tableID, 44);

    WireReader add(RecordBytes().i(2).i(7).i(37).i(-1).i(44).hundredths(9900).flag(true));
    const auto a = SLOT_LOTTO_ADD_CURRENCY_Response::parse(add);
    // This layout matches the dialog reply below up to the amount, but ends with one more word,
    // the success flag.
    EXPECT_TRUE(a->isMatch(GameIDResponse(37, -1, 44)));
    EXPECT_DOUBLE_EQ(a->tableAmount, 99);
    EXPECT_TRUE(a->isSuccess);

    WireReader dialog(RecordBytes().i(2).i(7).i(37).i(-1).i(44).hundredths(1));
    const auto dl = SLOT_LOTTO_ADD_CURRENCY_POPULATE_DIALOG_Response::parse(dialog);
    EXPECT_TRUE(dl->isMatch(GameIDResponse(37, -1, 44)));
    EXPECT_DOUBLE_EQ(dl->availableCurrency, 0.01);

    WireReader cash(RecordBytes().i(2).i(7).i(44));
    EXPECT_EQ(SLOT_LOTTO_CASHOUT_Response::parse(cash)->slotLottoGameID, 44);
}

TEST(SlotLottoWager, WritesHundredthsWithoutChangingTheRecord)
{
    // The last two amounts test the rounding. In binary, 1.15 * 100 falls just below 115 and must
    // still be sent as 115, while 1.005 * 100 falls just below 100.5 and is sent as 100. Plain
    // truncation would fail the first, and sending the raw product would fail both.
    const QList<SlotLotto_WagerModel> wagers { { 1, 0 }, { 2, 0.25 }, { 3, 2.5 }, { 4, 1.15 }, { 5, 1.005 } };
    const QByteArray frame = buildFrame(13001, qint32(900), qint32(2), qint32(7), qint32(44), wagers);

    RecordBytes payload;
    // The list is written as its count, 5, followed by the wagers back to back.
    payload.i(13001).i(900).i(2).i(7).i(44).i(5);
    payload.i(1).d(0).i(2).d(25.0).i(3).d(250.0).i(4).d(115.0).i(5).d(100.0);
    // The frame is a 9C byte, the payload's length, a second 9C byte and the payload. The length
    // counts the payload alone: six words and five wagers of 12 bytes make 24 + 60 = 84.
    QByteArray expected = hex("9C");
    expected += RecordBytes().i(qint32(payload.size())).bytes();
    expected += hex("9C");
    expected += payload.bytes();
    EXPECT_EQ(test::toHex(frame), test::toHex(expected));

    // Four bytes for the line number and eight for the amount. The size does not depend on the
    // values, so it can be asked of the type as well as of an object.
    EXPECT_EQ(SlotLotto_WagerModel::length(), 12);
    EXPECT_EQ(wagers[0].length(), 12);
    // The list the screen built is unchanged, so writing it again gives the same bytes.
    EXPECT_EQ(wagers[1].wagerAmount, 0.25);
    EXPECT_EQ(wagers[2].wagerAmount, 2.5);
    // Scaling inside the stored wagers would turn 0.25 into 25 on the first write and send 2500 on
    // the second; equal frames rule that out.
    EXPECT_EQ(buildFrame(13001, qint32(900), qint32(2), qint32(7), qint32(44), wagers), frame);
}

TEST(SlotLottoWager, OneLineBytes)
{
    QByteArray out;
    WireWriter w(out);
    SlotLotto_WagerModel(2, 0.25).write(w);
    // The amount is a big-endian double: 40 39 followed by six zero bytes is 25.0, which is 0.25
    // in hundredths.
    EXPECT_EQ(test::toHex(out), test::toHex(hex("00 00 00 02 40 39 00 00 00 00 00 00"))); // 2, 25.0
    // The declared length must equal the bytes actually written, so a field added to write() has
    // to be counted in length() too.
    EXPECT_EQ(out.size(), SlotLotto_WagerModel::length());
}
