/*
 * Feeds hand-built byte records to the parsers for entrance options, prizes, placements and prize
 * schedules, then checks the fields, the labels and the place where the reader stops. The stopping
 * place matters because these records sit back to back or inside one another, so one misread
 * length shifts everything after it. Expected labels are built with keyText from the keys that the
 * fixture registers. Unknown type codes, cut-off bodies and impossible counts must end in
 * DecodeError.
 */
#include "models/EntranceTypeAllowedModel.h"
#include "models/EntranceTypeModel.h"
#include "models/PlacementPaidTypeModel.h"
#include "models/PrizeScheduleModel.h"
#include "wire/WireReader.h"
#include "support/RecordFixtures.h"

#include <gtest/gtest.h>

using namespace felt;
using felt::test::keyText;
using felt::test::WireBytes;

namespace {

class TournamentOptionTexts : public ::testing::Test {
protected:
    // The number beside each key equals the count of arguments the tests pass to keyText for it,
    // so the two must change together. As a fixture member, the set lives for one test.
    felt::test::ScopedKeyTexts texts{{"EntranceTypeModel__BuyinFee", 3},
                                     {"EntranceTypeModel__BuyinFee_LeaguePot", 4},
                                     {"Type_SATELLITE_TICKET", 1},
                                     {"Type_SATELLITE_TICKET_Multiple", 2},
                                     {"Freeroll", 0},
                                     {"PrizeScheduleModel_minMaxEntries", 2},
                                     {"PrizeScheduleModel_minMaxEntries_noMax", 1}};
};

struct EntranceCase {
    // Shown through SCOPED_TRACE, so a failure inside the loop names its case.
    const char* name;
    // The whole option, from its type id on.
    QByteArray body;
    qint32 typeID;
    QString label;
};

TEST_F(TournamentOptionTexts, EveryEntranceKindReadsItsBodyAndLabel)
{
    // A buy-in is laid out as type, row id, currency, buy-in, fee, gold, room type, room id,
    // league pot. The pot comes last in the bytes but second in the label: fee 1 and pot 2 give
    // "10", "2", "1". A satellite has its ticket id in place of currency, buy-in and fee, and no
    // pot.
    const QList<EntranceCase> cases{
        {"buy-in", WireBytes().i(0).i(31).i(1).m(10).m(1).m(0).i(2).i(44).m(0), 0,
         keyText("EntranceTypeModel__BuyinFee", {"10", "1", "GoldCoins"})},
        {"buy-in with league pot", WireBytes().i(0).i(31).i(1).m(10).m(1).m(0).i(3).i(44).m(2), 0,
         keyText("EntranceTypeModel__BuyinFee_LeaguePot", {"10", "2", "1", "GoldCoins"})},
        {"buy-in with gold", WireBytes().i(0).i(31).i(0).m(2.5).m(0.25).m(3).i(1).i(0).m(0), 0,
         keyText("EntranceTypeModel__BuyinFee", {"2.5", "0.25", "Chips"}) + " +3 Gold"},
        {"satellite with gold", WireBytes().i(1).i(32).i(7).m(1.5).i(1).i(0), 1,
         keyText("Type_SATELLITE_TICKET", {"7"}) + " +1.5 Gold"},
        {"freeroll", WireBytes().i(4).i(33).m(0).i(2).i(9), 4, keyText("Freeroll")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A marker int follows the body. A parser that reads too little or too much gets a wrong
        // marker, or runs out of bytes, in the check below.
        WireReader r(WireBytes().raw(c.body).i(0x7E57).bytes());
        const auto option = EntranceTypeModel::parse(r);
        ASSERT_TRUE(option);
        EXPECT_EQ(option->entranceTypeID, c.typeID);
        EXPECT_EQ(option->lobbyGridLabel, c.label);
        EXPECT_EQ(option->getLobbyGridLabel(), c.label);
        // The next field starts right after the option.
        EXPECT_EQ(r.readInt(), 0x7E57);
        EXPECT_TRUE(r.atEnd());
    }
}

TEST_F(TournamentOptionTexts, BuyinOptionHoldsWholeUnitsAndItsRoom)
{
    WireReader r(WireBytes().i(0).i(31).i(1).m(10).m(1).m(0.5).i(2).i(44).m(2));
    // parse returns the base type. The cast gives null if type 0 did not produce the buy-in class,
    // and the ASSERT then stops the test before the fields are touched.
    const auto option = std::dynamic_pointer_cast<EntranceTypeModel__BuyinFee>(EntranceTypeModel::parse(r));
    ASSERT_TRUE(option);
    EXPECT_EQ(option->entranceTypeRowID, 31);
    EXPECT_EQ(option->currencyTypeID, 1);
    EXPECT_DOUBLE_EQ(option->buyIn, 10);
    EXPECT_DOUBLE_EQ(option->fee, 1);
    EXPECT_DOUBLE_EQ(option->gold, 0.5);
    EXPECT_EQ(option->roomTypeID, 2);
    EXPECT_EQ(option->roomID, 44);
    EXPECT_DOUBLE_EQ(option->leaguePot, 2);
}

TEST_F(TournamentOptionTexts, EntranceTypeThreeIsAnEmptyPlaceOfTwoInts)
{
    WireReader r(WireBytes().i(3).i(77).i(4).i(33).m(0).i(1).i(0));
    // Null stands for an empty place here, not for an error, so callers must test the pointer
    // before using it.
    EXPECT_EQ(EntranceTypeModel::parse(r), nullptr);
    // Two ints of four bytes each. The freeroll that follows parses correctly only if nothing more
    // was taken.
    EXPECT_EQ(r.position(), 8);
    EXPECT_TRUE(EntranceTypeModel::parse(r));
}

TEST_F(TournamentOptionTexts, UnknownOrTruncatedEntranceIsADecodeError)
{
    // 2 falls between the known types 0, 1, 3 and 4, while 5 and -1 lie outside them.
    for (qint32 type : {2, 5, -1}) {
        WireReader r(WireBytes().i(type).i(1).m(0).i(1).i(0));
        EXPECT_THROW(EntranceTypeModel::parse(r), DecodeError) << type;
    }
    const QByteArray whole = WireBytes().i(0).i(31).i(1).m(10).m(1).m(0).i(2).i(44).m(2);
    // Tries each shorter prefix, from no bytes up to one byte missing. The full length is left out
    // because it is valid.
    for (qsizetype n = 0; n < whole.size(); ++n) {
        WireReader r(whole.left(n));
        EXPECT_THROW(EntranceTypeModel::parse(r), DecodeError) << n;
    }
}

TEST_F(TournamentOptionTexts, BuyinTextJoinsLabelsAndSkipsEmptyPlaces)
{
    // Three options in a row: a freeroll, an empty place of type 3 and a buy-in.
    WireReader r(WireBytes().i(4).i(1).m(0).i(1).i(0).i(3).i(2).i(0).i(3).i(1).m(10).m(1).m(0).i(1).i(0).m(0));
    QList<std::shared_ptr<EntranceTypeModel>> options;
    for (int k = 0; k < 3; ++k)
        options.append(EntranceTypeModel::parse(r));
    ASSERT_EQ(options[1], nullptr);
    const QString joined = keyText("Freeroll") + ", " + keyText("EntranceTypeModel__BuyinFee", {"10", "1", "GoldCoins"});
    EXPECT_EQ(EntranceTypeModel::doEntranceTypesString(options, 0), joined);
    // The gold amount is added once, after the last label, and 0 adds nothing.
    EXPECT_EQ(EntranceTypeModel::doEntranceTypesString(options, 3), joined + " +3 Gold");
    EXPECT_EQ(EntranceTypeModel::doEntranceTypesString({}, 0), "");
}

TEST_F(TournamentOptionTexts, AllowedWrapperStartsWithNoEntries)
{
    WireReader r(WireBytes().i(4).i(1).m(0).i(1).i(0));
    const EntranceTypeAllowedModel allowed(true, EntranceTypeModel::parse(r), false);
    EXPECT_TRUE(allowed.isOptionAllowedForPlayer);
    EXPECT_FALSE(allowed.isRegister);
    // Not a constructor argument, so the wrapper itself must start it at zero.
    EXPECT_EQ(allowed.totalHeHas, 0);
    EXPECT_EQ(allowed.entranceTypeModel->entranceTypeRowID, 1);
}

struct PrizeCase {
    const char* name;
    QByteArray body;
    QString label;
};

TEST_F(TournamentOptionTexts, EveryPrizeTypeReadsItsBodyAndLabel)
{
    // A percentage prize holds the percentage, two pool amounts and a flag. 25% of 1000 gives
    // "250.00" and 12.5% of 200 gives "25.00". With both pools at 0, the bracketed percentage
    // stands alone.
    const QList<PrizeCase> cases{
        {"percentage, no pool", WireBytes().i(0).d(25).m(0).m(0).i(1), "(25%)"},
        {"percentage of the larger pool", WireBytes().i(0).d(25).m(1000).m(800).i(1), "250.00 (25%)"},
        {"percentage of the current pool", WireBytes().i(0).d(12.5).m(100).m(200).i(0), "25.00 (12.5%)"},
        {"one ticket", WireBytes().i(1).i(7).i(1), keyText("Type_SATELLITE_TICKET", {"7"})},
        {"three tickets", WireBytes().i(1).i(7).i(3), keyText("Type_SATELLITE_TICKET_Multiple", {"3", "7"})},
        {"item", WireBytes().i(2).i(55), ""},
        {"none", WireBytes().i(3), "n/a"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WireReader r(c.body);
        const auto prize = PrizeTypeModel::parse(r);
        EXPECT_EQ(prize->lobbyGridLabel, c.label);
        EXPECT_TRUE(r.atEnd());
    }
    // An item has an empty label, yet its id must still be kept.
    WireReader item(WireBytes().i(2).i(55));
    EXPECT_EQ(PrizeTypeModel::parse(item)->itemID, 55);
    WireReader unknown(WireBytes().i(4).i(0));
    EXPECT_THROW(PrizeTypeModel::parse(unknown), DecodeError);
}

// Builds one placement record holding only ticket prizes, each written as type 1, ticket id and
// number of tickets. The prize count comes from the list, so it cannot disagree with the body.
QByteArray placement(qint32 schedule, qint32 place, std::initializer_list<std::pair<qint32, qint32>> tickets)
{
    WireBytes b;
    b.i(schedule).i(place).i(qint32(tickets.size()));
    for (const auto& [id, n] : tickets)
        b.i(1).i(id).i(n);
    return b;
}

TEST_F(TournamentOptionTexts, PlacementJoinsItsPrizesUnderItsOrdinal)
{
    // Place 2 of schedule 9 with four prizes: 50% of a pool of 10, item 1, a prize of type none,
    // and one ticket of kind 4. The text has three parts because the item adds nothing.
    WireReader r(WireBytes().i(9).i(2).i(4).i(0).d(50).m(0).m(10).i(0).i(2).i(1).i(3).i(1).i(4).i(1));
    const auto p = PrizesForPlacementModel::parse(r);
    EXPECT_EQ(p->prizeScheduleID, 9);
    EXPECT_EQ(p->placementLabel, "2nd");
    ASSERT_EQ(p->prizes.size(), 4);
    // The item has no label and leaves no gap in the text.
    EXPECT_EQ(p->prizesString, "5.00 (50%), n/a, " + keyText("Type_SATELLITE_TICKET", {"4"}));
    EXPECT_TRUE(r.atEnd());
}

TEST_F(TournamentOptionTexts, ScheduleLabelShowsItsEntryRange)
{
    // The fields are id, minimum, maximum, hand-for-hand flag, threshold and placement count. A
    // maximum of 0 means no upper limit, so the label then takes the minimum alone.
    WireReader open(WireBytes().i(5).i(2).i(0).b(true).i(3).i(1).raw(placement(5, 1, {{7, 1}})));
    const auto noMax = PrizeScheduleModel::parse(open);
    EXPECT_EQ(noMax->id, 5);
    EXPECT_TRUE(noMax->isDoesHandForHand);
    EXPECT_EQ(noMax->handForHandRemainingEntriesThreshold, 3);
    EXPECT_EQ(noMax->label, keyText("PrizeScheduleModel_minMaxEntries_noMax", {"2"}));
    ASSERT_EQ(noMax->prizesForPlacementList.size(), 1);
    EXPECT_TRUE(open.atEnd());

    // The flag's place holds the int 2 here, and it must read as false.
    WireReader closed(WireBytes().i(6).i(2).i(9).i(2).i(0).i(0));
    const auto ranged = PrizeScheduleModel::parse(closed);
    EXPECT_FALSE(ranged->isDoesHandForHand);
    EXPECT_EQ(ranged->label, keyText("PrizeScheduleModel_minMaxEntries", {"2", "9"}));
}

TEST_F(TournamentOptionTexts, ScheduleWithImpossibleCountsIsADecodeError)
{
    // Both counts claim far more entries than the remaining bytes could hold. The parser must
    // refuse with DecodeError instead of reserving memory for a count it has not checked.
    WireReader hugePlacements(WireBytes().i(5).i(2).i(0).b(false).i(0).i(1000000));
    EXPECT_THROW(PrizeScheduleModel::parse(hugePlacements), DecodeError);
    WireReader hugePrizes(WireBytes().i(5).i(1).i(0x7FFFFFFF).i(3));
    EXPECT_THROW(PrizesForPlacementModel::parse(hugePrizes), DecodeError);
    // A negative prize count is an empty list.
    WireReader negative(WireBytes().i(5).i(1).i(-4));
    EXPECT_TRUE(PrizesForPlacementModel::parse(negative)->prizes.isEmpty());
}

TEST_F(TournamentOptionTexts, TicketsOfAScheduleAreSummedPerKindInFirstSeenOrder)
{
    // Ticket 7 appears once in each place, giving 1 + 1 = 2, and ticket 9 appears twice in the
    // first place. Ticket 7 comes first because it was seen first.
    WireReader r(WireBytes().raw(placement(1, 1, {{7, 1}, {9, 2}})).raw(placement(1, 2, {{7, 1}})));
    // Both calls advance the same reader. Braces guarantee left-to-right evaluation, so the first
    // placement is parsed first.
    const QList<std::shared_ptr<PrizesForPlacementModel>> places{PrizesForPlacementModel::parse(r),
                                                                 PrizesForPlacementModel::parse(r)};
    const QList<QPair<qint32, qint32>> expected{{7, 2}, {9, 2}};
    EXPECT_EQ(PrizeTypeModel::getNumberOfSatelliteTickets(places), expected);
    EXPECT_TRUE(PrizeTypeModel::getNumberOfSatelliteTickets({}).isEmpty());
}

TEST_F(TournamentOptionTexts, EveryPaidPrizeTypeReadsItsBodyAndLabel)
{
    // Paid prizes differ from scheduled ones: an amount comes with its currency, decimals appear
    // only for a fraction (12.5 becomes "12.50", 100 stays "100"), and an item has no id after its
    // type.
    const QList<PrizeCase> cases{
        {"amount with a fraction", WireBytes().i(0).m(12.5).i(1), "12.50 GoldCoins"},
        {"whole amount", WireBytes().i(0).m(100).i(0), "100 Chips"},
        {"one ticket", WireBytes().i(1).i(7).i(1), keyText("Type_SATELLITE_TICKET", {"7"})},
        {"two tickets", WireBytes().i(1).i(7).i(2), keyText("Type_SATELLITE_TICKET_Multiple", {"2", "7"})},
        {"item: no body", WireBytes().i(2), ""},
        {"none: no body", WireBytes().i(3), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WireReader r(c.body);
        EXPECT_EQ(PlacementPaidTypeModel::parse(r)->lobbyGridLabel, c.label);
        EXPECT_TRUE(r.atEnd());
    }
    WireReader ticket(WireBytes().i(1).i(7).i(2));
    EXPECT_DOUBLE_EQ(PlacementPaidTypeModel::parse(ticket)->satelliteTicketID, 7);
    WireReader unknown(WireBytes().i(9));
    EXPECT_THROW(PlacementPaidTypeModel::parse(unknown), DecodeError);
}

} // namespace
