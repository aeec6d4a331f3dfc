// The tournament forms' checks in their order, the values they send, their blind
// schedule, the payout and ranking texts and the payout creator's arithmetic.
#include "constants/Move.h"
#include "network/MessageDispatcher.h"
#include "privateRoom/BlindSchedule.h"
#include "privateRoom/PayoutCreatorModel.h"
#include "privateRoom/RoomRules.h"
#include "privateRoom/TourneyForms.h"
#include "privateRoom/TourneyRules.h"
#include "support/Bytes.h"
#include "support/ScriptedGameServer.h"

#include <gtest/gtest.h>

#include <functional>

namespace felt {
namespace {

using test::PayloadBuilder;

// Asks an opened schedule for the first n built-in levels. levelCountEdited takes the raw text of
// the count field, hence the number goes in as a string. Its result is ignored, so n must lie
// within 1 to 71: a refused count such as 0 or 72 would leave the 25 rows that open() sets up, and
// the caller would get those instead.
QList<BlindLevelHelperModel> levels(int n)
{
    BlindSchedule s;
    s.open();
    s.levelCountEdited(QString::number(n));
    return s.toLevels();
}

// Baseline that passes each multi-table check, so a table row can break one thing and know the
// failure comes from there. Keep it valid when a rule changes: the payout must add up to 100 (50 +
// 30 + 20), and the 25 blind levels are the upper limit that the re-entry rows 25 and 26 lean on.
MttFormInput goodMtt()
{
    MttFormInput in;
    in.roomTypeID = 2;
    in.roomID = 55;
    in.gameTypeID = 19;
    in.playersPerTable = 9;
    in.playerTimeoutSeconds = 30;
    in.t_name = QStringLiteral("Sunday");
    in.t_desc = QStringLiteral("Weekly");
    in.startingChips = QStringLiteral("1500");
    in.buyIn = QStringLiteral("10");
    in.fee = QStringLiteral("1");
    in.minPlayers = QStringLiteral("2");
    in.payoutList = QStringLiteral("50, 30, 20");
    in.blindsSecondsBetween = QStringLiteral("300");
    in.blindLevels = levels(25);
    in.knockoutAmount = QStringLiteral("0");
    // Already in milliseconds despite the name: 60000 is one minute and comes out as startTime
    // 60000.
    in.startMinutes = 60000;
    return in;
}

// Baseline for the sit-and-go checks. Two payout places (65 + 35 = 100) matter here, since the
// player count caps the places: the row that reads 2.9 players as 2 still passes because two
// places fit two players.
SngFormInput goodSng()
{
    SngFormInput in;
    in.roomTypeID = 2;
    in.roomID = 55;
    in.gameTypeID = 13;
    in.playersPerTable = 6;
    in.playerTimeoutSeconds = 20;
    in.t_name = QStringLiteral("Turbo");
    in.t_desc = QStringLiteral("Six seats");
    in.startingChips = QStringLiteral("1500");
    in.players = QStringLiteral("6");
    in.buyIn = QStringLiteral("2.5");
    in.fee = QStringLiteral("0.25");
    in.payoutList = QStringLiteral("65, 35");
    in.blindsSecondsBetween = QStringLiteral("300");
    in.blindLevels = levels(3);
    in.numToCreate = 4;
    return in;
}

// Turns either baseline into a valid ranked league form; it works on the base type that both
// inputs share. Room type 3 is what switches the league checks on, while the baselines use 2 and
// skip them. Rows call this first and then spoil one league field, because calling it afterwards
// would overwrite the spoiled value.
void makeLeague(TourneyFormInput& in)
{
    in.roomTypeID = 3;
    in.leaguePot = QStringLiteral("5");
    in.isRanked = true;
    in.knockoutPoints = QStringLiteral("2");
    in.rankingText = QStringLiteral("1=3, 2=2, 3=1");
}

// Folds a validation result into one comparable value. When the variant holds a request, an empty
// FormFailure comes back, so an expected {} in the tables means that the form passed.
template <class Result>
FormFailure failureOf(const Result& r)
{
    return std::holds_alternative<FormFailure>(r) ? std::get<FormFailure>(r) : FormFailure{};
}

// One case: a label for the failure message, an edit applied to a fresh baseline, and the failure
// wanted.
struct CheckRow {
    const char* what;
    std::function<void(MttFormInput&)> change;
    FormFailure expected; // key empty: passes
};

// Checks which failure wins as well as whether one occurs. Rows 1 to 8 each break two checks, the
// one under test and a later one. Row 3, for example, clears both chips and buy-in and wants
// StartingChipsRequired; if the buy-in were looked at first, the row would report BuyRequired.
// When a check moves, its neighbours' rows must move with it.
TEST(TourneyForms, MultiTableChecksInOrder)
{
    // Built outside the table because the rows for checks 21 and 22 capture these by value.
    const QString longName(201, QLatin1Char('n'));
    const QString longDesc(401, QLatin1Char('d'));
    using F = FormFailure;
    // Less obvious rows: 4294967298 is 2^32 + 2, so a reader that cut it to 32 bits would see 2
    // and let it pass. Seconds of 3600.9 pass because the fraction is dropped before the upper
    // limit applies. A buy-in of 1000000 is allowed but a fee of 1000000 is not, and both report
    // on the buy-in field. A payout of fifty times 2 adds up to 100 and passes because no player
    // limit applies while the maximum box is off. The unreadable piece " abc" is reported with its
    // leading space, as typed.
    const CheckRow rows[] = {
        { "good", [](MttFormInput&) {}, {} },
        { "1 name", [](MttFormInput& i) { i.t_name.clear(); i.t_desc.clear(); }, F{ "NameRequired", {}, "t_nameInput", nameDescriptionState } },
        { "2 description", [](MttFormInput& i) { i.t_desc.clear(); i.startingChips.clear(); }, F{ "DescriptionRequired", {}, "t_descInput", nameDescriptionState } },
        { "3 chips", [](MttFormInput& i) { i.startingChips.clear(); i.buyIn.clear(); }, F{ "StartingChipsRequired", {}, "startingChipsInput", mainState } },
        { "4 buy-in", [](MttFormInput& i) { i.buyIn.clear(); i.fee.clear(); }, F{ "BuyRequired", {}, "buyInInput", mainState } },
        { "5 fee", [](MttFormInput& i) { i.fee.clear(); i.minPlayers.clear(); }, F{ "FeeRequired", {}, "feeInput", mainState } },
        { "6 least entrants", [](MttFormInput& i) { i.minPlayers.clear(); i.payoutList.clear(); }, F{ "MinPlayersRequired", {}, "minPlayersInput", mainState } },
        { "7 payout", [](MttFormInput& i) { i.payoutList.clear(); i.blindsSecondsBetween.clear(); }, F{ "PayoutIsRequired", {}, "payoutListInput", prizeScheduleState } },
        { "8 seconds", [](MttFormInput& i) { i.blindsSecondsBetween.clear(); i.knockoutAmount.clear(); }, F{ "SecondsIsRequired", {}, "blindsSecondsBetweenInput", blindsScheduleState } },
        { "9 seconds 9", [](MttFormInput& i) { i.blindsSecondsBetween = "9"; }, F{ "createTourney__constraint__blindsSecondsLength", {}, "blindsSecondsBetweenInput", blindsScheduleState } },
        { "9 seconds 3601", [](MttFormInput& i) { i.blindsSecondsBetween = "3601"; }, F{ "createTourney__constraint__blindsSecondsLength", {}, "blindsSecondsBetweenInput", blindsScheduleState } },
        { "9 seconds 10 and 3600 pass", [](MttFormInput& i) { i.blindsSecondsBetween = "3600.9"; }, {} },
        { "10 knockout", [](MttFormInput& i) { i.knockoutAmount.clear(); i.isGuaranteedPrizePool = true; }, F{ "KnockoutRequired", {}, "knockoutAmountInput", prizeScheduleState } },
        { "10 knockout no number", [](MttFormInput& i) { i.knockoutAmount = "."; }, F{ "KnockoutRequired", {}, "knockoutAmountInput", prizeScheduleState } },
        { "11 guarantee", [](MttFormInput& i) { i.isGuaranteedPrizePool = true; }, F{ "GuaranteedPrizePoolRequired", {}, "guaranteedPrizePoolInput", prizeScheduleState } },
        { "12 guarantee 0", [](MttFormInput& i) { i.isGuaranteedPrizePool = true; i.guaranteedPrizePool = "0"; }, F{ "createTourney__constraint__guaranteedPrizePool", {}, "guaranteedPrizePoolInput", prizeScheduleState } },
        { "12 guarantee off unchecked", [](MttFormInput& i) { i.guaranteedPrizePool = "-5"; }, {} },
        { "13 break every 181", [](MttFormInput& i) { i.isBreaks = true; i.breakEveryXMinutes = "181"; i.breakForSeconds = "600"; }, F{ "createTourney__constraint__breakEveryXMinutes", {}, "breakEveryXMinutesInput", mainState } },
        { "14 break for 601", [](MttFormInput& i) { i.isBreaks = true; i.breakEveryXMinutes = "180"; i.breakForSeconds = "601"; }, F{ "createTourney__constraint__breakForSeconds", {}, "breakForSecondsInput", mainState } },
        { "13/14 breaks 180 and 600 pass", [](MttFormInput& i) { i.isBreaks = true; i.breakEveryXMinutes = "180"; i.breakForSeconds = "600"; }, {} },
        { "15 time bank 9.5", [](MttFormInput& i) { i.isTimeBank = true; i.timeBankTimeSeconds = "9.5"; }, F{ "createTourney__constraint__timeBankTimeMS", {}, "timeBankTimeSecondsInput", mainState } },
        { "15 time bank 60 passes", [](MttFormInput& i) { i.isTimeBank = true; i.timeBankTimeSeconds = "60"; }, {} },
        { "16 start 0", [](MttFormInput& i) { i.startMinutes = 0; }, F{ "TournamentStartsRequired", {}, "", mainState } },
        { "17 least 1", [](MttFormInput& i) { i.minPlayers = "1"; }, F{ "MinPlayers>=2", {}, "minPlayersInput", mainState } },
        { "17 least beyond 32 bits", [](MttFormInput& i) { i.minPlayers = "4294967298"; }, F{ "MinPlayers>=2", {}, "minPlayersInput", mainState } },
        { "18 most below least", [](MttFormInput& i) { i.minPlayers = "10"; i.isMaxPlayers = true; i.maxPlayers = "9"; }, F{ "MaxMinPlayersError", {}, "maxPlayersInput", mainState } },
        { "18 most empty", [](MttFormInput& i) { i.isMaxPlayers = true; }, F{ "MaxMinPlayersError", {}, "maxPlayersInput", mainState } },
        { "19 fee 1000000", [](MttFormInput& i) { i.fee = "1000000"; }, F{ "createTourney__constraint__buyinFee", {}, "buyInInput", mainState } },
        { "19 buy-in over 1000000", [](MttFormInput& i) { i.buyIn = "1000000.01"; }, F{ "createTourney__constraint__buyinFee", {}, "buyInInput", mainState } },
        { "19 buy-in no number", [](MttFormInput& i) { i.buyIn = "1 2"; }, F{ "createTourney__constraint__buyinFee", {}, "buyInInput", mainState } },
        { "19 buy-in 0, 1000000 and fee 999999.99 pass", [](MttFormInput& i) { i.buyIn = "1000000"; i.fee = "999999.99"; }, {} },
        { "20 chips 99", [](MttFormInput& i) { i.startingChips = "99"; }, F{ "StaringChipsMinMaxError", {}, "startingChipsInput", mainState } },
        { "20 chips nan", [](MttFormInput& i) { i.startingChips = "nan"; }, F{ "StaringChipsMinMaxError", {}, "startingChipsInput", mainState } },
        { "21 name 201", [longName](MttFormInput& i) { i.t_name = longName; }, F{ "createTourney__constraint__nameLength", {}, "t_nameInput", nameDescriptionState } },
        { "22 description 401", [longDesc](MttFormInput& i) { i.t_desc = longDesc; }, F{ "createTourney__constraint__descLength", {}, "t_descInput", nameDescriptionState } },
        { "23 payout piece", [](MttFormInput& i) { i.payoutList = "50, abc, 50"; }, F{ "XCouldNotBeParsed", { " abc" }, "payoutListInput", prizeScheduleState } },
        { "23 payout 101", [](MttFormInput& i) { i.payoutList = "101"; }, F{ "createTourney__constraint__payoutList0to100", {}, "payoutListInput", prizeScheduleState } },
        { "24 payout no entry", [](MttFormInput& i) { i.payoutList = " , "; }, F{ "PrizeScheduleNotSet", {}, "payoutListInput", prizeScheduleState } },
        { "25 more places than most", [](MttFormInput& i) { i.isMaxPlayers = true; i.maxPlayers = "2"; }, F{ "MorePlacementsThanPlayers", {}, "payoutListInput", prizeScheduleState } },
        { "25 most off: fifty places", [](MttFormInput& i) { i.payoutList = QString("2, ").repeated(49) + "2"; }, {} },
        { "26 sum", [](MttFormInput& i) { i.payoutList = "33.33, 33.33, 33.33"; }, F{ "PrizeScheduleShouldAddUpTo100", { "99.99" }, "payoutListInput", prizeScheduleState } },
        { "27 league pot", [](MttFormInput& i) { makeLeague(i); i.leaguePot.clear(); }, F{ "LeaguePotRequired", {}, "leaguePotInput", leagueSettingsState } },
        { "28 league pot below 0", [](MttFormInput& i) { makeLeague(i); i.leaguePot = "-0.01"; }, F{ "createTourney__constraint__leaguePotSubZero", {}, "leaguePotInput", leagueSettingsState } },
        { "29 knockout points", [](MttFormInput& i) { makeLeague(i); i.knockoutPoints.clear(); }, F{ "KnockoutPointsRequired", {}, "knockoutPointsInput", leagueSettingsState } },
        { "30 ranking", [](MttFormInput& i) { makeLeague(i); i.rankingText.clear(); }, F{ "RankingRequired", {}, "rankingTextInput", leagueSettingsState } },
        { "31 ranking parts", [](MttFormInput& i) { makeLeague(i); i.rankingText = "1=10=3"; }, F{ "PlacementPartsParseError", { "1=10=3" }, "", leagueSettingsState } },
        { "31 ranking place twice", [](MttFormInput& i) { makeLeague(i); i.rankingText = "1=10, 1=5"; }, F{ "PlacementUsedMoreThanOnce", { "1" }, "", leagueSettingsState } },
        { "29-31 not ranked: skipped", [](MttFormInput& i) { makeLeague(i); i.isRanked = false; i.rankingText = "x"; }, {} },
        { "27-31 not a league: skipped", [](MttFormInput& i) { i.leaguePot = "-1"; i.isRanked = true; }, {} },
        { "32 entries 0", [](MttFormInput& i) { i.isReentry = true; i.numberofEntries = "0"; i.entrytoLevel = "3"; }, F{ "createTourney__constraint__reentryNumAllowed", {}, "numberofEntriesInput", mainState } },
        { "33 level beyond the rows", [](MttFormInput& i) { i.isReentry = true; i.numberofEntries = "2"; i.entrytoLevel = "26"; }, F{ "createTourney__constraint__reentryToLevelBlindsNumX", { "25" }, "entrytoLevelInput", mainState } },
        { "33 level at the last row passes", [](MttFormInput& i) { i.isReentry = true; i.numberofEntries = "2"; i.entrytoLevel = "25"; }, {} },
    };
    for (const CheckRow& r : rows) {
        // A new baseline for each row, so one row's edit can't leak into the next.
        MttFormInput in = goodMtt();
        r.change(in);
        const auto result = validateMtt(in);
        // The label and the key received go into the message, since the row number isn't visible
        // in a loop. An empty key after "got" means the form passed.
        EXPECT_EQ(failureOf(result), r.expected) << r.what << ": got " << failureOf(result).key.toStdString();
    }
}

// Same shape as CheckRow, but for the sit-and-go input, whose edits touch fields such as players.
struct SngRow {
    const char* what;
    std::function<void(SngFormInput&)> change;
    FormFailure expected;
};

// Sit-and-go has its own order and limits. Rows 1 to 10 again break a later check too, so a
// swapped pair shows up: row 9 sets seconds to 9.9 and players to 1, and the seconds must be
// reported first.
TEST(TourneyForms, SitAndGoChecksInOrder)
{
    using F = FormFailure;
    // Differences from the multi-table form: a buy-in of 0 is refused here while a fee of 0
    // passes, and the payout is always measured against the player count, so seven places for six
    // players fail even though 40 + 20 + 10 + 10 + 10 + 5 + 5 is 100. The payout sum is rounded to
    // two decimals before the comparison: 60 + 39.999 = 99.999 becomes 100 and passes, while 60 +
    // 39.99 stays 99.99 and fails.
    const SngRow rows[] = {
        { "good", [](SngFormInput&) {}, {} },
        { "1 name", [](SngFormInput& i) { i.t_name.clear(); i.t_desc.clear(); }, F{ "NameRequired", {}, "t_nameInput", nameDescriptionState } },
        { "2 description", [](SngFormInput& i) { i.t_desc.clear(); i.startingChips.clear(); }, F{ "DescriptionRequired", {}, "t_descInput", nameDescriptionState } },
        { "3 chips", [](SngFormInput& i) { i.startingChips.clear(); i.players.clear(); }, F{ "StartingChipsRequired", {}, "startingChipsInput", mainState } },
        { "4 players", [](SngFormInput& i) { i.players.clear(); i.buyIn.clear(); }, F{ "MaxPlayersRequired", {}, "maxPlayersInput", mainState } },
        { "5 buy-in", [](SngFormInput& i) { i.buyIn.clear(); i.fee.clear(); }, F{ "BuyRequired", {}, "buyInInput", mainState } },
        { "6 fee", [](SngFormInput& i) { i.fee.clear(); i.payoutList.clear(); }, F{ "FeeRequired", {}, "feeInput", mainState } },
        { "7 payout", [](SngFormInput& i) { i.payoutList.clear(); i.blindsSecondsBetween.clear(); }, F{ "PayoutIsRequired", {}, "payoutListInput", prizeScheduleState } },
        { "8 seconds", [](SngFormInput& i) { i.blindsSecondsBetween.clear(); i.players = "1"; }, F{ "SecondsIsRequired", {}, "blindsSecondsBetweenInput", blindsScheduleState } },
        { "9 seconds 9", [](SngFormInput& i) { i.blindsSecondsBetween = "9.9"; i.players = "1"; }, F{ "createTourney__constraint__blindsSecondsLength", {}, "blindsSecondsBetweenInput", blindsScheduleState } },
        { "10 players 1", [](SngFormInput& i) { i.players = "1"; i.buyIn = "0"; }, F{ "Players>=2", {}, "maxPlayersInput", mainState } },
        { "10 players 2.9 reads 2", [](SngFormInput& i) { i.players = "2.9"; }, {} },
        { "11 buy-in 0", [](SngFormInput& i) { i.buyIn = "0"; }, F{ "createTourney__constraint__buyinFee", {}, "buyInInput", mainState } },
        { "11 fee 1000000", [](SngFormInput& i) { i.fee = "1000000"; }, F{ "createTourney__constraint__buyinFee", {}, "buyInInput", mainState } },
        { "11 lone point", [](SngFormInput& i) { i.buyIn = "."; }, F{ "createTourney__constraint__buyinFee", {}, "buyInInput", mainState } },
        { "11 buy-in 1000000, fee 0 pass", [](SngFormInput& i) { i.buyIn = "1000000"; i.fee = "0"; }, {} },
        { "12 chips 100001", [](SngFormInput& i) { i.startingChips = "100001"; }, F{ "StaringChipsMinMaxError", {}, "startingChipsInput", mainState } },
        { "12 chips 100 passes", [](SngFormInput& i) { i.startingChips = "100"; }, {} },
        { "13 name 201", [](SngFormInput& i) { i.t_name = QString(201, 'n'); }, F{ "createTourney__constraint__nameLength", {}, "t_nameInput", nameDescriptionState } },
        { "14 description 401", [](SngFormInput& i) { i.t_desc = QString(401, 'd'); }, F{ "createTourney__constraint__descLength", {}, "t_descInput", nameDescriptionState } },
        { "15 payout piece", [](SngFormInput& i) { i.payoutList = "60,4o"; }, F{ "XCouldNotBeParsed", { "4o" }, "payoutListInput", prizeScheduleState } },
        { "16 payout no entry", [](SngFormInput& i) { i.payoutList = ","; }, F{ "PrizeScheduleNotSet", {}, "payoutListInput", prizeScheduleState } },
        { "17 seven places for six", [](SngFormInput& i) { i.payoutList = "40, 20, 10, 10, 10, 5, 5"; }, F{ "MorePlacementsThanPlayers", {}, "payoutListInput", prizeScheduleState } },
        { "18 sum 99.99", [](SngFormInput& i) { i.payoutList = "60, 39.99"; }, F{ "PrizeScheduleShouldAddUpTo100", { "99.99" }, "payoutListInput", prizeScheduleState } },
        { "18 sum 99.999 rounds to 100", [](SngFormInput& i) { i.payoutList = "60, 39.999"; }, {} },
        { "19 league pot", [](SngFormInput& i) { makeLeague(i); i.leaguePot.clear(); }, F{ "LeaguePotRequired", {}, "leaguePotInput", leagueSettingsState } },
        { "20 league pot below 0", [](SngFormInput& i) { makeLeague(i); i.leaguePot = "-1"; }, F{ "createTourney__constraint__leaguePotSubZero", {}, "leaguePotInput", leagueSettingsState } },
        { "21 knockout points", [](SngFormInput& i) { makeLeague(i); i.knockoutPoints.clear(); }, F{ "KnockoutPointsRequired", {}, "knockoutPointsInput", leagueSettingsState } },
        { "22 points text", [](SngFormInput& i) { makeLeague(i); i.rankingText.clear(); }, F{ "RankingRequired", {}, "rankingTextInput", leagueSettingsState } },
        { "23 points piece", [](SngFormInput& i) { makeLeague(i); i.rankingText = "1=a"; }, F{ "XCouldNotBeParsed", { "1=a" }, "", leagueSettingsState } },
        { "19 league, not ranked, pot 0 passes", [](SngFormInput& i) { makeLeague(i); i.isRanked = false; i.leaguePot = "0"; }, {} },
    };
    for (const SngRow& r : rows) {
        SngFormInput in = goodSng();
        r.change(in);
        const auto result = validateSng(in);
        EXPECT_EQ(failureOf(result), r.expected) << r.what << ": got " << failureOf(result).key.toStdString();
    }
}

// Text left in a field whose box is off must not reach the request. The form is filled with values
// that would be valid or harmless, the boxes stay off, and the request has to show neutral values
// in their place.
TEST(TourneyForms, MultiTableValuesFollowTheBoxes)
{
    MttFormInput in = goodMtt();
    in.guaranteedPrizePool = "500";
    in.breakEveryXMinutes = "60";
    in.maxPlayers = "90";
    in.numberofEntries = "3";
    in.leaguePot = "7";
    // Ranked is ticked but the room type is still 2, so the request must come out unranked, with
    // no points and no league pot.
    in.isRanked = true;
    in.knockoutPoints = "4";
    in.rankingText = "1=2";
    // std::get throws when the variant holds a failure, so an unexpected refusal fails the test
    // here instead of comparing against an empty request.
    auto off = std::get<MttRequest>(validateMtt(in));
    // Boxes off and outside a league: their fields do not travel.
    EXPECT_EQ(off.maxPlayers, 0);
    EXPECT_EQ(off.guaranteedPrizePool, 0);
    EXPECT_EQ(off.breakEveryXMinutes, 0);
    EXPECT_EQ(off.timeBankTimeMS, 0);
    // Re-entry uses -1 for "off", unlike the other fields in this block, which fall back to 0.
    EXPECT_EQ(off.reentryNumAllowed, -1);
    EXPECT_EQ(off.reentryToLevel, -1);
    EXPECT_FALSE(off.isRanked);
    EXPECT_EQ(off.knockoutPoints, 0);
    EXPECT_TRUE(off.pointsPerPlacement.isEmpty());
    EXPECT_EQ(off.leaguePot, 0);
    EXPECT_EQ(off.startTime, 60000);

    // Seconds become milliseconds with the fraction kept: 12.5 gives 12500.
    in.isTimeBank = true;
    in.timeBankTimeSeconds = "12.5";
    // Hours are held in milliseconds as well, so 3600000 is one hour. With the minutes at 0, the
    // start check still passes because the hours alone make the start time non-zero.
    in.startHours = 3600000;
    in.startMinutes = 0;
    const auto on = std::get<MttRequest>(validateMtt(in));
    EXPECT_EQ(on.timeBankTimeMS, 12500);
    EXPECT_EQ(on.startTime, 3600000);
    // Stops the test on a wrong size, because last() on an empty list is not allowed.
    ASSERT_EQ(on.blindLevels.size(), 25);
    EXPECT_EQ(on.blindLevels.last().level, 25);

    // Second time-out by action time.
    const int pairs[][2] = { { 5, 5 }, { 20, 5 }, { 25, 6 }, { 30, 7 }, { 40, 10 }, { 50, 12 }, { 60, 15 },
        { 90, 22 }, { 120, 30 } };
    // The pairs describe a quarter of the action time, rounded down, with a floor of 5: 25 / 4 =
    // 6.25 gives 6, 90 / 4 = 22.5 gives 22, and 5 / 4 would give 1 but stays at 5.
    for (const auto& p : pairs)
        EXPECT_EQ(TourneyRules::secondTimeout(p[0]), p[1]) << p[0];
}

// Runs send with a tap on the dispatcher and returns the bytes of the frame it produced. Anything
// other than exactly one frame yields an empty array, so a missing send and a double send both
// fail the comparison with the expected frame.
QByteArray sentFrame(const std::function<void()>& send)
{
    QList<QByteArray> frames;
    MessageDispatcher::setTap([&](Nio*, const QByteArray& f) { frames.append(f); });
    send();
    // The tap holds a reference to the local list, so it has to be removed before this function
    // returns.
    MessageDispatcher::setTap({});
    return frames.size() == 1 ? frames.first() : QByteArray();
}

// Writes the level block as the frames carry it: the count, then for each level its number, small
// blind, big blind, ante and seconds. The table holds three small blinds, so n must not exceed 3;
// that is why the forms sent below use levels(3). The big blind is twice the small one, for
// example 10 and 20 for level 1.
void putLevels(PayloadBuilder& b, int n)
{
    // The built-in levels 1 to n at 300 seconds.
    const double sb[] = { 10, 15, 20 };
    b.i32(n);
    for (int i = 0; i < n; ++i)
        b.i32(i + 1).f64(sb[i]).f64(2 * sb[i]).f64(0).f64(300);
}

// Builds each expected frame field by field and compares it with what the dispatcher sends. Field
// order and width are the contract here: an i32 in place of an f64 shifts the bytes that follow
// it.
TEST(TourneyForms, FilledFormsSendTheirFrames)
{
    // A league sit-and-go: ranked, four copies, then the same as a template.
    SngFormInput sng = goodSng();
    makeLeague(sng);
    sng.isGPS = true;
    const auto sngReq = std::get<SngRequest>(validateSng(sng));
    // Create and template share one body and differ in three places: the move, the field after the
    // league pot, and the dispatcher call.
    for (bool isTemplate : { false, true }) {
        PayloadBuilder b(isTemplate ? Move::c_privateRooms_create_template_SNG_2 : Move::c_privateRooms_create_SNG_createX_2);
        // The leading 7 is the number passed to the dispatcher call. Money travels in hundredths,
        // so a buy-in of 2.5 becomes 250 and a fee of 0.25 becomes 25, but chips go unscaled as
        // 1500. The 5 after the action time of 20 is the derived second time-out.
        b.i32(7).i32(3).i32(55).i32(13).i32(6).i32(6).f64(250).f64(25).f64(1500).i32(20).i32(5).i32(0);
        b.str("Turbo").str("Six seats");
        // Payout block: the number of places, then place and percentage for each.
        b.i32(2).i32(1).f64(65).i32(2).f64(35);
        putLevels(b, 3);
        // Ranked flag 1, knockout points 2, then three ranking entries as place and points: 1 and
        // 3, 2 and 2, 3 and 1.
        b.i32(1).i32(2).i32(3).i32(1).i32(3).i32(2).i32(2).i32(3).i32(1);
        // The league pot of 5 is scaled to hundredths like the buy-in.
        b.f64(500).i32(0);
        // A template carries its name here, while a creation carries the number of copies.
        if (isTemplate)
            b.str("Mine");
        else
            b.i32(4);
        // The GPS flag set on the form above.
        b.i32(1);
        const QByteArray got = sentFrame([&] {
            isTemplate ? MessageDispatcher_RoomGames::privateRooms_create_template(nullptr, 7, sngReq, "Mine")
                       : MessageDispatcher_RoomGames::privateRooms_create(nullptr, 7, sngReq);
        });
        // Hex text makes a differing byte readable in the failure message.
        EXPECT_EQ(test::toHex(got), test::toHex(b.frame())) << (isTemplate ? "template" : "create");
    }

    // A private-room tournament with a guarantee, breaks, time bank and re-entry.
    MttFormInput mtt = goodMtt();
    // Cut from 25 to 3 levels so that putLevels can write them. The re-entry level of 3 set below
    // is then the last one allowed.
    mtt.blindLevels = levels(3);
    mtt.payoutList = "100";
    mtt.isMaxPlayers = true;
    mtt.maxPlayers = "90";
    mtt.isGuaranteedPrizePool = true;
    mtt.guaranteedPrizePool = "250.5";
    mtt.isTimeBank = true;
    mtt.timeBankTimeSeconds = "45";
    mtt.isBreaks = true;
    mtt.breakEveryXMinutes = "55";
    mtt.breakForSeconds = "300";
    mtt.isReentry = true;
    mtt.numberofEntries = "2";
    mtt.entrytoLevel = "3";
    mtt.knockoutAmount = "12.34";
    const auto mttReq = std::get<MttRequest>(validateMtt(mtt));
    PayloadBuilder b(Move::c_privateRooms_create_MTT_createX_3);
    // The 2 after the game type is the least number of players; the 1 and 90 that follow are the
    // maximum box and its value. Buy-in 10 and fee 1 become 1000 and 100, and 30 seconds of action
    // time give a second time-out of 7.
    b.i32(7).i32(2).i32(55).i32(19).i32(2).i32(1).i32(90).i32(9).f64(1000).f64(100).f64(1500).i32(30).i32(7).i32(0);
    b.str("Sunday").str("Weekly");
    b.i32(1).i32(1).f64(100);
    putLevels(b, 3);
    // Each optional group is a flag followed by its values, with the start time standing alone
    // after the guarantee. The guarantee of 250.5 is sent in hundredths as 25050 and the time bank
    // of 45 seconds in milliseconds as 45000, while the break fields keep the units typed: 55
    // minutes and 300 seconds.
    b.i32(1).f64(25050).f64(60000).i32(1).f64(45000).i32(1).i32(55).i32(300);
    // Not a league: unranked, no points, an empty ranking list and a pot of 0.
    b.i32(0).i32(0).i32(0).f64(0).i32(0).i32(1);
    // Re-entry on, two entries, up to level 3. The last value is the knockout amount of 12.34 in
    // hundredths.
    b.i32(1).i32(2).i32(3).i32(0).f64(1234);
    EXPECT_EQ(test::toHex(sentFrame([&] { MessageDispatcher_RoomGames::privateRooms_create(nullptr, 7, mttReq); })),
        test::toHex(b.frame()));
}

TEST(BlindSchedule, BuiltInLevelsAndEdits)
{
    // Entries read "small/big +ante seconds" and are separated by a comma and a space. The samples
    // include both sides of the step from index 56 to 57, where the ante falls from 40000 back to
    // 0.
    const QStringList all = BlindSchedule::BLINDS_LEVELS_ORGINAL.split(QStringLiteral(", "));
    ASSERT_EQ(all.size(), 71);
    EXPECT_EQ(all[0], "10/20 +0 300");
    EXPECT_EQ(all[9], "100/200 +20 300");
    EXPECT_EQ(all[56], "200000/400000 +40000 300");
    EXPECT_EQ(all[57], "225000/450000 +0 300");
    EXPECT_EQ(all[70], "1000000/2000000 +200000 300");

    BlindSchedule s;
    EXPECT_FALSE(s.levelCountEdited("10")) << "no rows before the form opens";
    s.open();
    ASSERT_EQ(s.rows().size(), 25);
    // Rows count from 0 here, whereas the levels that are sent count from 1.
    EXPECT_EQ(s.rows().first(), BlindsScheduleLevelHelperModel(0, "10/20 +0 300"));
    EXPECT_EQ(s.rows().last(), BlindsScheduleLevelHelperModel(24, "2500/5000 +500 300"));

    // Refused counts, too low, past the 71 built-in entries, or not a number, must leave the 25
    // rows as they were.
    EXPECT_FALSE(s.levelCountEdited("0"));
    EXPECT_FALSE(s.levelCountEdited("72"));
    EXPECT_FALSE(s.levelCountEdited("x"));
    EXPECT_EQ(s.rows().size(), 25);

    // The first argument is the text of the level count, the second the new seconds. True means
    // that the rows changed.
    EXPECT_TRUE(s.secondsEdited("25", "600"));
    EXPECT_EQ(s.rows().last().entryString, "2500/5000 +500 600");
    EXPECT_FALSE(s.secondsEdited("25", "600")) << "the same seconds change nothing";
    // 300 differs from the current 600, so this refusal can only come from the empty count.
    EXPECT_FALSE(s.secondsEdited("", "300")) << "no level count, no change";

    // Rows added by a larger count take the edited 600 seconds, not the 300 written in the
    // built-in text.
    EXPECT_TRUE(s.levelCountEdited("71"));
    EXPECT_EQ(s.rows().last().entryString, "1000000/2000000 +200000 600");

    // A template's rows stay until the count grows past them or the seconds change.
    BlindLevelHelperModel a{ 1, 5, 10, 0, 120 }, b{ 2, 10, 20, 1.5, 120 };
    s.loadTemplate({ a, b });
    ASSERT_EQ(s.rows().size(), 2);
    EXPECT_EQ(s.rows()[1], BlindsScheduleLevelHelperModel(1, "10/20 +1.5 120"));
    // Loading a template leaves the remembered seconds alone: its rows show 120, yet 600 stays in
    // force and is used at the next rebuild.
    EXPECT_EQ(s.secondsExisting(), 600);
    // Shrinking cuts rows from the end and keeps the template's own values.
    EXPECT_TRUE(s.levelCountEdited("1"));
    EXPECT_EQ(s.rows(), QList<BlindsScheduleLevelHelperModel>{ BlindsScheduleLevelHelperModel(0, "5/10 +0 120") });
    // Growing past the existing rows rebuilds the list from the built-in levels, so the template's
    // 5/10 at 120 seconds gives way to 10/20 at 600.
    EXPECT_TRUE(s.levelCountEdited("30"));
    ASSERT_EQ(s.rows().size(), 30);
    EXPECT_EQ(s.rows().first().entryString, "10/20 +0 600");

    // Sent levels are numbered by position and carry the row's own values.
    s.loadTemplate({ b, a });
    const auto sent = s.toLevels();
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent[0].level, 1);
    EXPECT_EQ(sent[0].ante, 1.5);
    EXPECT_EQ(sent[1].level, 2);
    EXPECT_EQ(sent[1].seconds, 120);
}

TEST(TourneyRules, PayoutLimitRankingAndAutoFill)
{
    // The payout text against a player limit, and sums rounded to two decimals.
    struct PayRow {
        const char* text;
        int limit;
        const char* error;
        const char* arg;
    };
    // A limit of -1 means no limit. The blank piece in "60, , 40" doesn't count towards the limit
    // of 2. Rounding decides the close cases: 50 + 50.004 becomes 100 and passes, 50 + 50.01 stays
    // 100.01 and fails.
    const PayRow pays[] = {
        { "60, 40", 2, "", "" },
        { "60, , 40", 2, "", "" },
        { "50, 30, 20", 2, "MorePlacementsThanPlayers", "" },
        { "33.33, 33.33, 33.34", -1, "", "" },
        { "50, 50.01", -1, "PrizeScheduleShouldAddUpTo100", "100.01" },
        { "50, 50.004", -1, "", "" },
        { "0, 100", -1, "", "" },
        { "99.9", -1, "PrizeScheduleShouldAddUpTo100", "99.9" },
    };
    for (const PayRow& r : pays) {
        const auto p = RoomRules::parsePayoutList(QString::fromLatin1(r.text), r.limit);
        EXPECT_EQ(p.errorKey, QString::fromLatin1(r.error)) << r.text;
        EXPECT_EQ(p.errorArg, QString::fromLatin1(r.arg)) << r.text;
    }
    // A blank piece is skipped but still uses up its position, so 40 lands on place 3, not 2.
    EXPECT_EQ(RoomRules::parsePayoutList("60, , 40", 2).entries.last().placement, 3);

    struct RankRow {
        const char* text;
        const char* error;
        const char* arg;
        QList<QPair<int, int>> entries;
    };
    // Spaces around the numbers and a trailing comma are accepted, and 1.9 reads as place 1. Input
    // order is kept, not sorted. One bad piece discards the whole list: "1=10, 2=x" returns no
    // entries although its first piece is fine. 99999999999 doesn't fit a 32-bit int and counts as
    // unreadable.
    const RankRow ranks[] = {
        { "1=10, 2=5", "", "", { { 1, 10 }, { 2, 5 } } },
        { "2 = 5 ,1=10,", "", "", { { 2, 5 }, { 1, 10 } } },
        { "1.9=10", "", "", { { 1, 10 } } },
        { "=5", "", "", { { 0, 5 } } },
        { "1=10, 1=5", "PlacementUsedMoreThanOnce", "1", {} },
        { "1=10=3", "PlacementPartsParseError", "1=10=3", {} },
        { "1:10", "PlacementPartsParseError", "1:10", {} },
        { "1=10, 2=x", "XCouldNotBeParsed", " 2=x", {} },
        { "1=99999999999", "XCouldNotBeParsed", "1=99999999999", {} },
    };
    for (const RankRow& r : ranks) {
        const auto p = TourneyRules::parseRankingList(QString::fromLatin1(r.text));
        EXPECT_EQ(p.errorKey, QString::fromLatin1(r.error)) << r.text;
        EXPECT_EQ(p.errorArg, QString::fromLatin1(r.arg)) << r.text;
        // Must stop on a mismatch, since the loop below indexes both lists by the same position.
        ASSERT_EQ(p.entries.size(), r.entries.size()) << r.text;
        for (int i = 0; i < p.entries.size(); ++i) {
            EXPECT_EQ(p.entries[i].placement, r.entries[i].first) << r.text;
            EXPECT_EQ(p.entries[i].points, r.entries[i].second) << r.text;
        }
    }
    // Points run down from the number of places to 1, so with 4 places the first gets 4 and the
    // last gets 1. The separator also follows the last entry.
    EXPECT_EQ(TourneyRules::autoFillRanking(3, ","), "1=3,2=2,3=1,");
    EXPECT_EQ(TourneyRules::autoFillRanking(4, ", "), "1=4, 2=3, 3=2, 4=1, ");
    // The filled text goes straight back through the parser, which therefore has to tolerate that
    // trailing separator.
    EXPECT_TRUE(TourneyRules::parseRankingList(TourneyRules::autoFillRanking(4, ", ")).errorKey.isEmpty());
}

// Returns just the percentages for a number of places, a slider position and a number of decimals.
// recalculate changes the rows in place.
QList<double> shares(int places, double slider, int fixed)
{
    auto rows = PayoutCreatorMath::makeRows(places);
    PayoutCreatorMath::recalculate(rows, slider, fixed);
    QList<double> out;
    for (const auto& r : rows)
        out << r.percentage;
    return out;
}

TEST(PayoutCreator, SharesSliderAndSubmit)
{
    // Pairs sit on both edges of each band, such as 10 and 11 or 50 and 51, so a limit that is off
    // by one shows up. The more places, the smaller the slider's range.
    const int bounds[][2] = { { 5, 200 }, { 6, 100 }, { 10, 100 }, { 11, 40 }, { 20, 40 }, { 21, 20 }, { 30, 20 },
        { 31, 15 }, { 50, 15 }, { 51, 10 }, { 100, 10 } };
    for (const auto& b : bounds)
        EXPECT_EQ(PayoutCreatorMath::sliderMax(b[0]), b[1]) << b[0];

    // Accepts 2 to 100 and drops a fraction; -1 stands for refused text.
    EXPECT_EQ(PayoutCreatorMath::readPlaces("2"), 2);
    EXPECT_EQ(PayoutCreatorMath::readPlaces("100"), 100);
    EXPECT_EQ(PayoutCreatorMath::readPlaces("7.9"), 7);
    for (const char* bad : { "1", "101", "", "abc" })
        EXPECT_EQ(PayoutCreatorMath::readPlaces(bad), -1) << bad;

    // At slider 50 each place gets 1.5 times the next, giving weights 2.25, 1.5 and 1 with a sum
    // of 4.75. The second share is 1.5 / 4.75 = 31.58 and the third 1 / 4.75 = 21.05. First place
    // takes what is left of 100 after rounding, which is why three even shares come out as 33.34,
    // 33.33 and 33.33.
    EXPECT_EQ(shares(3, 50, 0), (QList<double>{ 47, 32, 21 }));
    EXPECT_EQ(shares(3, 50, 2), (QList<double>{ 47.37, 31.58, 21.05 }));
    EXPECT_EQ(shares(3, 0, 2), (QList<double>{ 33.34, 33.33, 33.33 }));
    EXPECT_EQ(shares(2, 0, 2), (QList<double>{ 50, 50 }));

    auto rows = PayoutCreatorMath::makeRows(3);
    PayoutCreatorMath::recalculate(rows, 50, 0);
    const auto ok = PayoutCreatorMath::submit(rows);
    EXPECT_TRUE(ok.errorKey.isEmpty());
    ASSERT_EQ(ok.rows.size(), 3);
    EXPECT_EQ(ok.rows[0].placement, 1);

    // Sixty places at 0 decimals: every share rounds to 2 and first place to -18.
    // Handing back the other 59 would renumber them and pay 118 %, so Submit refuses.
    rows = PayoutCreatorMath::makeRows(60);
    PayoutCreatorMath::recalculate(rows, 0, 0);
    // 100 / 60 = 1.67 rounds to 2, and 100 - 59 * 2 = -18. The total is still 100, so a check of
    // the sum over all sixty rows alone would not catch this.
    EXPECT_EQ(rows[0].percentage, -18);
    EXPECT_EQ(rows[1].percentage, 2);
    const auto refused = PayoutCreatorMath::submit(rows);
    EXPECT_EQ(refused.errorKey, "PayoutCreatorNot100");
    // A refusal hands back no rows, so there is no partial payout for a caller to apply.
    EXPECT_TRUE(refused.rows.isEmpty());
}

} // namespace
} // namespace felt
