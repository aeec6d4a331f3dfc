/*
 * Decodes the rows that fill the lobby: ring game tables, fast-fold pools, tournaments, icon keys
 * and the details for a long press on a table. Builders produce valid bytes, and each test changes
 * the few values it is about. Nested lists are written as a count followed by the items, so many
 * checks make sure the reader ends up at the right place for the fields behind a list. Broken
 * input has to surface as a DecodeError. Display texts are checked on the parsed objects, with
 * money scaled from hundredths first.
 */
#include "events/responses/RingGame_longPress_Response.h"
#include "models/EntranceTypeModel.h"
#include "models/LobbyRingGameTableModel.h"
#include "models/LobbyTourneyGridRowModel.h"
#include "models/TournamentIconKeyModel.h"
#include "support/RecordBytes.h"
#include "support/TestTexts.h"

#include "Loc.h"
#include "constants/GameConstants.h"
#include "util/Utils.h"

#include <gtest/gtest.h>

using namespace felt;
using felt::test::RecordBytes;

namespace {

// Holds the values the tests vary, with defaults that form a valid row; everything else is fixed
// in bytes(). A test changes a member first and then calls bytes().
struct RingRow {
    qint32 tableID = 5;
    qint32 maxTablePlayers = 6;
    double blind1 = 50, blind2 = 100; // hundredths
    double minBuyin = 2000, maxBuyin = 10000;
    double goldPerHand = 0, hostTax = 0;
    qint32 gameTypeID = GameConstants::OMAHA_POT_LIMIT;

    // Without the ranked flag the row has 24 fields, which is the layout of a fast-fold pool; with
    // it there are 25, a ring game table. The rest is identical, so both parsers can be tested
    // from one builder.
    RecordBytes bytes(bool withRanked = true) const
    {
        RecordBytes b;
        // The order of these calls is the wire format. The values carry no names, so moving one
        // call shifts the meaning of those behind it.
        b.i(2).i(7).i(gameTypeID).i(tableID).i(GameConstants::GOLD).s("Harbour").i(maxTablePlayers);
        b.hundredths(blind1).hundredths(blind2).d(2.5).hundredths(300).hundredths(minBuyin).hundredths(maxBuyin);
        b.i(15).i(30).flag(true).s("10.0.0.1:9000").i(80).i(35).hundredths(1234).i(4);
        b.hundredths(goldPerHand).hundredths(hostTax).hundredths(75);
        if (withRanked)
            b.flag(true);
        return b;
    }
};

TEST(LobbyRingRow, ReadsTwentyFiveFieldsWithMoneyScaled)
{
    const QByteArray bytes = RingRow{}.bytes();
    std::shared_ptr<LobbyRingGameTableModel> m;
    // The lambda keeps the parsed row in m so that the fields can be checked after the byte count
    // has been. The ASSERT below stops the test before an empty pointer is used.
    felt::test::expectReadsExactly(bytes, [&](WireReader& r) { m = LobbyRingGameTableModel::parse(r); }, "ring row");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->roomTypeID, 2);
    EXPECT_EQ(m->roomID, 7);
    EXPECT_EQ(m->tableID, 5);
    EXPECT_EQ(m->tableName(), "Harbour");
    EXPECT_DOUBLE_EQ(m->blind1, 0.5);
    EXPECT_DOUBLE_EQ(m->blind2, 1);
    // The rake percentage sits between scaled amounts but is a plain number. Scaling it too would
    // give 0.025.
    EXPECT_DOUBLE_EQ(m->rakePercentage, 2.5); // not scaled
    EXPECT_DOUBLE_EQ(m->rakeCap, 3);
    EXPECT_DOUBLE_EQ(m->minBuyin, 20);
    EXPECT_DOUBLE_EQ(m->maxBuyin, 100);
    EXPECT_EQ(m->playerTimeoutSeconds, 15);
    EXPECT_EQ(m->playerTimeoutSeconds2, 30);
    EXPECT_TRUE(m->isAllInDisconnectionProtection);
    EXPECT_EQ(m->IP_Port, "10.0.0.1:9000");
    EXPECT_EQ(m->handsPerHour, 80);
    EXPECT_EQ(m->plrsFlop, 35);
    EXPECT_DOUBLE_EQ(m->averagePot, 12.34);
    EXPECT_EQ(m->numSeatedPlayers, 4);
    EXPECT_DOUBLE_EQ(m->goldForBBJ, 0.75);
    EXPECT_TRUE(m->isRanked);
    // Derived from the game type, not read from the row: Omaha deals four cards.
    EXPECT_EQ(m->numberOfCardsDealtIn(), 4);
    // texts, made when first asked for
    EXPECT_EQ(m->stakesText(), "0.5/1");
    // Seated players over the table's maximum.
    EXPECT_EQ(m->plrsTableText(), "4/6");
    EXPECT_EQ(m->playersPerFlopText(), "35%");
    EXPECT_EQ(m->avgPotText(), Utils::parseChipsLabel(12.34));
    EXPECT_EQ(m->gameTypeString(), GameConstants::getGameTypeString(GameConstants::OMAHA_POT_LIMIT));
    EXPECT_EQ(m->currnecyString(), GameConstants::getCurrencyIDString(GameConstants::GOLD));
    EXPECT_EQ(m->gameStructureSmallerString(), GameConstants::getGameStructureSmallerString(GameConstants::OMAHA_POT_LIMIT));
}

TEST(LobbyRingRow, DisplayTexts)
{
    // Supplies the word shown in place of an upper limit when the maximum buy-in is 0.
    const felt::test::TestTexts texts({{QStringLiteral("None"), QStringLiteral("None")}});
    struct Case {
        // The same maximum is written in two ways: 200000 is "200,000" on its own but "200k" in
        // the buy-in range. The gold text shows gold per hand plus host tax, so 0.5 and 0.25 give
        // "0.75", and a total of 0 gives an empty text. The second case has a maximum below its
        // minimum, which is fine here because only the formatting is checked.
        double blind1, blind2, minBuyin, maxBuyin, gold, tax; // in units
        const char *stakes, *maxBuyInText, *buyIn, *goldText;
    };
    const Case cases[] = {
        {0.5, 1, 20, 0, 0, 0, "0.5/1", "None", "20-None", ""},
        {1500, 3000, 30000, 250.5, 0.5, 0.25, "1.5k/3k", "250.5", "30k-250.5", "0.75"},
        {1, 2, 40, 200000, 1000, 0, "1/2", "200,000", "40-200k", "1,000"},
    };
    for (const Case& c : cases) {
        RingRow row;
        // The table is in units and the row in hundredths, so a blind of 0.5 is sent as 50 and a
        // maximum of 250.5 as 25050.
        row.blind1 = c.blind1 * 100;
        row.blind2 = c.blind2 * 100;
        row.minBuyin = c.minBuyin * 100;
        row.maxBuyin = c.maxBuyin * 100;
        row.goldPerHand = c.gold * 100;
        row.hostTax = c.tax * 100;
        WireReader r(row.bytes());
        const auto m = LobbyRingGameTableModel::parse(r);
        EXPECT_EQ(m->stakesText(), c.stakes);
        EXPECT_EQ(m->maxBuyInText(), c.maxBuyInText);
        EXPECT_EQ(m->buyInText(), c.buyIn);
        EXPECT_EQ(m->goldPerHandString(), c.goldText);
    }
}

TEST(LobbyRingRow, FastFoldRowHasTwentyFourFieldsAndNoTable)
{
    // A pool uses the slot of the table id for its own id. The parser must move it to gameID and
    // set tableID to -1, so that a pool is not mistaken for table 88.
    RingRow row;
    row.tableID = 88; // the pool's id
    const QByteArray bytes = row.bytes(false);
    std::shared_ptr<LobbyFastPokerRingGameModel> m;
    felt::test::expectReadsExactly(bytes, [&](WireReader& r) { m = LobbyFastPokerRingGameModel::parse(r); }, "pool row");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->gameID, 88);
    EXPECT_EQ(m->tableID, -1);
    EXPECT_FALSE(m->isRanked);
    EXPECT_EQ(m->stakesText(), "0.5/1");
}

TEST(LobbyRingRow, BrokenRowsAreDecodeErrors)
{
    // Only the exception matters in this test, so both lambdas drop the parsed row.
    const auto ring = [](WireReader& r) { LobbyRingGameTableModel::parse(r); };
    const auto pool = [](WireReader& r) { LobbyFastPokerRingGameModel::parse(r); };
    felt::test::expectEveryTruncationThrows(RingRow{}.bytes(), ring, "ring row");
    felt::test::expectEveryTruncationThrows(RingRow{}.bytes(false), pool, "pool row");
    felt::test::expectHostileWordsAreSafe(RingRow{}.bytes(), ring, "ring row");
    // The values 1 and 11 lie just outside the accepted range of 2 to 10 seats; the others cover
    // zero, a negative count and one far too large.
    for (qint32 seats : {-1, 0, 1, 11, 1000}) {
        RingRow row;
        row.maxTablePlayers = seats;
        WireReader r(row.bytes());
        EXPECT_THROW(ring(r), DecodeError) << seats << " seats";
    }
    // Both ends of the range are valid, which catches a comparison that is off by one.
    for (qint32 seats : {2, 10}) {
        RingRow row;
        row.maxTablePlayers = seats;
        WireReader r(row.bytes());
        EXPECT_NO_THROW(ring(r)) << seats << " seats";
    }
    // The smallest ring row is what the list readers count with.
    EXPECT_EQ(LobbyRingGameTableModel::MIN_BYTES, RingRow{}.bytes().size() - QByteArray("Harbour10.0.0.1:9000").size());
}

// An entrance option starts with its type, which decides the fields that follow. This one is
// shorter than a buy-in, so a reader that takes the wrong body loses its place in the row.
RecordBytes freeroll(qint32 row, double goldHundredths)
{
    return RecordBytes().i(EntranceTypeModel::Type_FREEROLL).i(row).hundredths(goldHundredths).i(1).i(-1);
}

RecordBytes buyIn(qint32 row)
{
    return RecordBytes().i(EntranceTypeModel::Type_BUYIN_FEE).i(row).i(GameConstants::CHIPS).hundredths(1000)
        .hundredths(100).hundredths(0).i(1).i(-1).hundredths(0);
}

// Builds a tournament row around any list of entrance options. The enrolled and entries counts are
// parameters because their text depends on whether they differ.
RecordBytes tourneyRow(const QList<RecordBytes>& options, qint32 enrolled = 3, qint32 entries = 3)
{
    RecordBytes b;
    b.i(GameConstants::T_TYPE____MTT__REENTRY).i(4001).i(1).i(-1).i(GameConstants::TOURNAMENT_HOLDEM_NO_LIMIT)
        .i(GameConstants::REGISTERING).s("Sunday Major").i(enrolled).i(entries).i(500).i(9);
    // The count comes before the options and must equal the number added. The options carry no
    // length, so the reader finds the start date only after reading each one completely.
    b.i(qint32(options.size()));
    for (const auto& o : options)
        b.add(o);
    // The 2 is the number of icon keys and is followed by the keys 11 and 12. The colour has its
    // top bit set, so it is negative as a qint32; the model has to return it as the unsigned
    // 0xFF336699.
    b.d(1.7e12).i(2).i(11).i(12).i(qint32(0xFF336699)).hundredths(250).flag(true);
    return b;
}

// Gets the expected label by parsing the option on its own. The row tests then check which options
// are kept and how they are joined, independent of the label's wording.
QString labelOf(const RecordBytes& option)
{
    WireReader r(option);
    return EntranceTypeModel::parse(r)->getLobbyGridLabel();
}

TEST(LobbyTourneyRow, ReadsTheRowAndTakesTheReceivingAddress)
{
    const QByteArray bytes = tourneyRow({buyIn(1), freeroll(2, 50)});
    std::shared_ptr<LobbyTourneyGridRowModel> m;
    // The address is not part of the row. The caller passes in the one the row came from, and it
    // must end up in IP_Port.
    felt::test::expectReadsExactly(bytes, [&](WireReader& r) { m = LobbyTourneyGridRowModel::parse("10.0.0.2:9001", r); },
        "tournament row");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->tournamentTypeID, GameConstants::T_TYPE____MTT__REENTRY);
    EXPECT_EQ(m->tournamentID, 4001);
    EXPECT_EQ(m->roomTypeID, 1);
    EXPECT_EQ(m->roomID, -1);
    EXPECT_EQ(m->tournamentName, "Sunday Major");
    EXPECT_EQ(m->maxEntrants, 500);
    EXPECT_EQ(m->playersPerTable, 9);
    ASSERT_EQ(m->entranceTypesAllowed.size(), 2);
    EXPECT_DOUBLE_EQ(m->startDateTime, 1.7e12);
    EXPECT_EQ(m->IP_Port, "10.0.0.2:9001");
    EXPECT_EQ(m->iconKeys, (QList<qint32>{11, 12}));
    EXPECT_EQ(m->labelColor, 0xFF336699u);
    EXPECT_DOUBLE_EQ(m->gold, 2.5);
    EXPECT_TRUE(m->isRanked);
    EXPECT_EQ(m->enrolledText(), "3/500");
    EXPECT_EQ(m->tournamentStateString(), GameConstants::getTournamentStateString3(GameConstants::REGISTERING));
    // Labels are joined with a comma and a space, in the order the options were sent.
    EXPECT_EQ(m->entranceTypesString(), labelOf(buyIn(1)) + ", " + labelOf(freeroll(2, 50)));
}

TEST(LobbyTourneyRow, EntranceOptions)
{
    struct Case {
        QList<RecordBytes> options;
        int kept;
    };
    // This kind consists of its type and row number only. It is left out of the list, yet both
    // numbers must still be consumed.
    const RecordBytes noBody = RecordBytes().i(EntranceTypeModel::Type_FREEROLL_IF_PLAYED_X_HANDS_PREVIOUS_X_DAYS).i(3);
    // In the last case the count on the wire is 2 but one option is kept. Had the first not been
    // read fully, the freeroll behind it would be decoded from the wrong place.
    const Case cases[] = {{{}, 0}, {{freeroll(1, 0)}, 1}, {{noBody, freeroll(1, 0)}, 1}};
    for (const Case& c : cases) {
        WireReader r(tourneyRow(c.options));
        const auto m = LobbyTourneyGridRowModel::parse({}, r);
        EXPECT_EQ(m->entranceTypesAllowed.size(), c.kept);
        EXPECT_EQ(m->entranceTypesString(), c.kept ? labelOf(freeroll(1, 0)) : QString());
        // Reaching the end shows that dropping an option did not shift the fields after the list.
        EXPECT_TRUE(r.atEnd());
    }
    // An option of a kind without a known body can't be skipped: the row is unreadable.
    WireReader r(tourneyRow({RecordBytes().i(9).i(1), freeroll(1, 0)}));
    EXPECT_THROW(LobbyTourneyGridRowModel::parse({}, r), DecodeError);
}

TEST(LobbyTourneyRow, EnrolledAndEntriesText)
{
    // The markers *x1* and *x2* are replaced by the enrolled players and the entries.
    const felt::test::TestTexts texts({{QStringLiteral("mttEnrolledEntriesString"), QStringLiteral("*x1* players")},
        {QStringLiteral("mttEnrolledEntriesString_withEntries"), QStringLiteral("*x1* players, *x2* entries")}});
    // With equal numbers the short text is used. Only when they differ, as with 3 players and 5
    // entries, are the entries mentioned.
    WireReader same(tourneyRow({}, 3, 3));
    EXPECT_EQ(LobbyTourneyGridRowModel::parse({}, same)->mttEnrolledEntriesString(), "3 players");
    WireReader more(tourneyRow({}, 3, 5));
    EXPECT_EQ(LobbyTourneyGridRowModel::parse({}, more)->mttEnrolledEntriesString(), "3 players, 5 entries");
}

TEST(LobbyTourneyRow, BrokenRowsAreDecodeErrors)
{
    const auto parse = [](WireReader& r) { LobbyTourneyGridRowModel::parse({}, r); };
    // The row includes one option, so the cuts also fall inside the nested list.
    felt::test::expectEveryTruncationThrows(tourneyRow({freeroll(1, 0)}), parse, "tournament row");
    felt::test::expectHostileWordsAreSafe(tourneyRow({freeroll(1, 0)}), parse, "tournament row");
}

TEST(TournamentIconKey, OptionalTextsMayBeAbsent)
{
    // The 0 stands where the tooltip text would begin and is read as no text, leaving toolTip
    // without a value. The url behind it is present and needs no extra marker.
    const QByteArray bytes = RecordBytes().i(11).s("Bounty").s("Knockout prizes").s("https://x.test/b.png").i(0)
        .s("https://x.test/b").flag(true);
    std::shared_ptr<TournamentIconKeyModel> m;
    felt::test::expectReadsExactly(bytes, [&](WireReader& r) { m = TournamentIconKeyModel::parse(r); }, "icon key");
    EXPECT_EQ(m->id, 11);
    EXPECT_EQ(m->iconName, "Bounty");
    EXPECT_EQ(m->iconURL, "https://x.test/b.png");
    EXPECT_FALSE(m->toolTip.has_value());
    EXPECT_EQ(m->url, QString("https://x.test/b"));
    EXPECT_TRUE(m->isVisible);
    felt::test::expectEveryTruncationThrows(bytes, [](WireReader& r) { TournamentIconKeyModel::parse(r); }, "icon key");
}

// Statistics come first, then the number of players, the players and last the GPS flag. Because
// the flag lies behind the list, reading it correctly depends on each seat being read completely.
RecordBytes longPress(const QList<RecordBytes>& players, bool gps)
{
    RecordBytes b;
    // Unlike in the lobby row, hands per hour and the timeouts are doubles here, so 72.5 hands is
    // possible. They are not scaled, while the average pot is: 4550 becomes 45.5.
    b.i(GameConstants::HOLDEM_NO_LIMIT).i(31).hundredths(4550).i(40).d(72.5).d(15).d(30).d(5).hundredths(300)
        .hundredths(25).i(GameConstants::CHIPS).i(qint32(players.size()));
    for (const auto& p : players)
        b.add(p);
    return b.flag(gps);
}

TEST(RingGameLongPress, ReadsStatisticsAndSeatedPlayers)
{
    // The 0 in the avatar's place means no text, as for the tooltip of an icon key. Here the model
    // yields an empty string instead of a missing value.
    const RecordBytes seat = RecordBytes().i(3).s("marlin").i(0).hundredths(15050);
    std::shared_ptr<RingGame_longPress_Response> m;
    felt::test::expectReadsExactly(longPress({seat}, true), [&](WireReader& r) { m = RingGame_longPress_Response::parse(r); },
        "long press");
    EXPECT_EQ(m->gameTypeID, GameConstants::HOLDEM_NO_LIMIT);
    EXPECT_EQ(m->tableID, 31);
    EXPECT_DOUBLE_EQ(m->averagePot, 45.5);
    EXPECT_EQ(m->plrsFlop, 40);
    EXPECT_DOUBLE_EQ(m->handsPerHour, 72.5);
    EXPECT_DOUBLE_EQ(m->playerTimeoutSeconds2, 30);
    EXPECT_DOUBLE_EQ(m->rakePercentage, 5);
    EXPECT_DOUBLE_EQ(m->rakeCap, 3);
    EXPECT_DOUBLE_EQ(m->currencyForBBJ, 0.25);
    ASSERT_EQ(m->players.size(), 1);
    EXPECT_EQ(m->players[0]->seatID, 3);
    EXPECT_EQ(m->players[0]->nickname, "marlin");
    EXPECT_EQ(m->players[0]->avatar, "");
    EXPECT_DOUBLE_EQ(m->players[0]->chips, 150.5);
    EXPECT_TRUE(m->isGPS);

    // With nobody seated the count is 0 and the flag follows directly. The list must be empty, not
    // a failure.
    felt::test::expectReadsExactly(longPress({}, true), [&](WireReader& r) { m = RingGame_longPress_Response::parse(r); },
        "long press, nobody seated");
    EXPECT_TRUE(m->players.isEmpty());
    EXPECT_TRUE(m->isGPS);

    const auto parse = [](WireReader& r) { RingGame_longPress_Response::parse(r); };
    felt::test::expectEveryTruncationThrows(longPress({seat}, false), parse, "long press");
    // Two seats make the list longer than one item, so altered words can also hit the step from
    // one player to the next.
    felt::test::expectHostileWordsAreSafe(longPress({seat, seat}, false), parse, "long press");
}

} // namespace
