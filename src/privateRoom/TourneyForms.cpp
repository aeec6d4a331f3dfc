/*
 * Turns the raw texts and boxes of the two tournament forms into a request, or into the first
 * failure found. Each validator copies the plain values, tests that the required texts are filled,
 * then reads numbers and checks ranges, and leaves the name, payout and league checks to helpers
 * both use. The helpers write into the request as they go, but a failure is returned in its place,
 * so callers never see a half-filled one.
 */
#include "privateRoom/TourneyForms.h"

#include "privateRoom/RoomRules.h"
#include "privateRoom/TourneyRules.h"

#include <cmath>
#include <optional>

namespace felt {

namespace {

using TourneyRules::readFieldNumber;
using TourneyRules::readWhole;

FormFailure failure(const char* key, const char* field, int page, QStringList args = {})
{
    return FormFailure{ QString::fromLatin1(key), std::move(args), QString::fromLatin1(field), page };
}

// A number that does not read is NaN, which every range comparison below refuses.
double number(const QString& text)
{
    // Empty or blank text reads as 0 and not as NaN, so a caller that requires an entry has to
    // test for emptiness itself.
    double v = 0;
    return readFieldNumber(text, v) ? v : std::nan("");
}
// Both ends are included. NaN makes both comparisons false and is therefore refused.
bool within(double v, double lo, double hi) { return v >= lo && v <= hi; }

// A whole number that does not read (or leaves 32 bits) fails the check it feeds.
struct Whole {
    // When false, the value stays 0, which can look like a real entry; test this flag before using
    // the number.
    bool ok = false;
    int value = 0;
};
Whole whole(const QString& text)
{
    Whole w;
    w.ok = readWhole(text, w.value);
    return w;
}
// The range is applied after the cut toward zero: with 10 to 3600, "10.9" becomes 10 and passes,
// while "9.9" becomes 9 and fails.
bool wholeWithin(const Whole& w, int lo, int hi) { return w.ok && w.value >= lo && w.value <= hi; }

// The checks both forms share, each with its place in the order given by its caller.
std::optional<FormFailure> checkNameAndDescLength(const TourneyFormInput& in)
{
    // The size counts UTF-16 units, so a character outside the basic plane, such as many emoji,
    // uses two of the 200. Exactly 200 still passes.
    if (in.t_name.size() > 200)
        return failure("createTourney__constraint__nameLength", "t_nameInput", nameDescriptionState);
    if (in.t_desc.size() > 400)
        return failure("createTourney__constraint__descLength", "t_descInput", nameDescriptionState);
    return std::nullopt;
}

// A limit of -1 means that the number of paid places is not compared with the players. The
// request's list is set only when the whole text is good.
std::optional<FormFailure> checkPayouts(const TourneyFormInput& in, int playerLimit, TourneyRequest& out)
{
    const RoomRules::PayoutList p = RoomRules::parsePayoutList(in.payoutList, playerLimit);
    if (!p.errorKey.isEmpty()) {
        // The argument list stays empty when the error has no piece or sum to show.
        QStringList args;
        if (!p.errorArg.isEmpty())
            args << p.errorArg;
        return FormFailure{ p.errorKey, args, QStringLiteral("payoutListInput"), prizeScheduleState };
    }
    out.payoutList = p.entries;
    return std::nullopt;
}

std::optional<FormFailure> checkLeague(const TourneyFormInput& in, TourneyRequest& out)
{
    // Outside a league the texts of the league page are ignored, even bad ones, and the request
    // keeps a pot of 0 and no ranking.
    if (!in.isLeague())
        return std::nullopt;
    if (in.leaguePot.isEmpty())
        return failure("LeaguePotRequired", "leaguePotInput", leagueSettingsState);
    const double pot = number(in.leaguePot);
    // Written as a negated comparison so that NaN fails too; "pot < 0" would let unreadable text
    // through. A pot of 0 is accepted.
    if (!(pot >= 0))
        return failure("createTourney__constraint__leaguePotSubZero", "leaguePotInput", leagueSettingsState);
    out.leaguePot = pot;
    // An unranked league needs only its pot, so the points and ranking texts are not looked at.
    if (!in.isRanked)
        return std::nullopt;
    const Whole kp = whole(in.knockoutPoints);
    // A points text that does not read counts as missing: the field has no range.
    if (in.knockoutPoints.isEmpty() || !kp.ok)
        return failure("KnockoutPointsRequired", "knockoutPointsInput", leagueSettingsState);
    if (in.rankingText.isEmpty())
        return failure("RankingRequired", "rankingTextInput", leagueSettingsState);
    const TourneyRules::RankingList r = TourneyRules::parseRankingList(in.rankingText);
    // No field is named here, so the form shows this failure as an alert; the argument carries the
    // piece or place at fault.
    if (!r.errorKey.isEmpty())
        return FormFailure{ r.errorKey, { r.errorArg }, QString(), leagueSettingsState };
    out.isRanked = true;
    out.knockoutPoints = kp.value;
    out.pointsPerPlacement = r.entries;
    return std::nullopt;
}

// Copies only what needs no reading. The number texts are left to the validators, which store them
// after their checks.
void fillCommon(const TourneyFormInput& in, TourneyRequest& out)
{
    out.roomTypeID = in.roomTypeID;
    out.roomID = in.roomID;
    out.gameTypeID = in.gameTypeID;
    out.playersPerTable = in.playersPerTable;
    out.playerTimeoutSeconds = in.playerTimeoutSeconds;
    // Derived, not typed: 30 seconds gives 30 / 4 = 7, while 12 gives 3 and is raised to 5.
    out.playerTimeoutSeconds2 = TourneyRules::secondTimeout(in.playerTimeoutSeconds);
    out.isAllInDisconnectionProtection = in.isAllInDisconnectionProtection;
    out.t_name = in.t_name;
    out.t_desc = in.t_desc;
    out.blindLevels = in.blindLevels;
    out.isShowHandsWhenEveryoneAllin = in.isShowHandsWhenEveryoneAllin;
    out.isGPS = in.isGPS;
}

} // namespace

// The order of the checks decides which message appears when several fields are wrong, so moving a
// block changes what the user sees. The emptiness tests come first because an empty number would
// otherwise read as 0 and could pass a range that allows it.
std::variant<FormFailure, MttRequest> validateMtt(const MttFormInput& in)
{
    MttRequest out;
    fillCommon(in, out);
    if (in.t_name.isEmpty())
        return failure("NameRequired", "t_nameInput", nameDescriptionState);
    if (in.t_desc.isEmpty())
        return failure("DescriptionRequired", "t_descInput", nameDescriptionState);
    if (in.startingChips.isEmpty())
        return failure("StartingChipsRequired", "startingChipsInput", mainState);
    if (in.buyIn.isEmpty())
        return failure("BuyRequired", "buyInInput", mainState);
    if (in.fee.isEmpty())
        return failure("FeeRequired", "feeInput", mainState);
    if (in.minPlayers.isEmpty())
        return failure("MinPlayersRequired", "minPlayersInput", mainState);
    if (in.payoutList.isEmpty())
        return failure("PayoutIsRequired", "payoutListInput", prizeScheduleState);
    if (in.blindsSecondsBetween.isEmpty())
        return failure("SecondsIsRequired", "blindsSecondsBetweenInput", blindsScheduleState);
    // The seconds are checked but not copied; the request carries the blind level rows instead.
    if (!wholeWithin(whole(in.blindsSecondsBetween), 10, 3600))
        return failure(
            "createTourney__constraint__blindsSecondsLength", "blindsSecondsBetweenInput", blindsScheduleState);
    const double knockout = number(in.knockoutAmount);
    // The bounty has no range of its own: a text that does not read counts as missing.
    if (in.knockoutAmount.isEmpty() || std::isnan(knockout))
        return failure("KnockoutRequired", "knockoutAmountInput", prizeScheduleState);
    out.knockoutAmount = knockout;
    // With the box off, its text is not read and the request keeps false and 0. The breaks, time
    // bank, maximum and re-entry blocks below work the same way.
    if (in.isGuaranteedPrizePool) {
        if (in.guaranteedPrizePool.isEmpty())
            return failure("GuaranteedPrizePoolRequired", "guaranteedPrizePoolInput", prizeScheduleState);
        const double g = number(in.guaranteedPrizePool);
        if (!(g > 0))
            return failure(
                "createTourney__constraint__guaranteedPrizePool", "guaranteedPrizePoolInput", prizeScheduleState);
        out.isGuaranteedPrizePool = true;
        out.guaranteedPrizePool = g;
    }
    if (in.isBreaks) {
        const Whole every = whole(in.breakEveryXMinutes);
        if (!wholeWithin(every, 1, 180))
            return failure("createTourney__constraint__breakEveryXMinutes", "breakEveryXMinutesInput", mainState);
        const Whole length = whole(in.breakForSeconds);
        if (!wholeWithin(length, 30, 600))
            return failure("createTourney__constraint__breakForSeconds", "breakForSecondsInput", mainState);
        out.isBreaks = true;
        out.breakEveryXMinutes = every.value;
        out.breakForSeconds = length.value;
    }
    if (in.isTimeBank) {
        // Typed in seconds, checked and sent in milliseconds: "10" gives 10000 and passes, "60.5"
        // gives 60500 and fails. Empty text gives 0, which is below the range, so it needs no test
        // of its own.
        const double ms = number(in.timeBankTimeSeconds) * 1000;
        if (!within(ms, 10000, 60000))
            return failure("createTourney__constraint__timeBankTimeMS", "timeBankTimeSecondsInput", mainState);
        out.isTimeBank = true;
        out.timeBankTimeMS = ms;
    }
    // Both pickers are already in milliseconds, so one hour and 30 minutes give 3600000 + 1800000
    // = 5400000. With both at 0 the check fails as an alert, since no input is named.
    out.startTime = in.startHours + in.startMinutes;
    if (!(out.startTime > 0))
        return failure("TournamentStartsRequired", "", mainState);
    const Whole minP = whole(in.minPlayers);
    if (!minP.ok || minP.value < 2)
        return failure("MinPlayers>=2", "minPlayersInput", mainState);
    out.minPlayers = minP.value;
    if (in.isMaxPlayers) {
        const Whole maxP = whole(in.maxPlayers);
        // A maximum equal to the minimum is allowed. Empty text reads as 0, which is below the
        // minimum of at least 2, and so fails here.
        if (!maxP.ok || maxP.value < 0 || maxP.value < minP.value)
            return failure("MaxMinPlayersError", "maxPlayersInput", mainState);
        out.isMaxPlayers = true;
        out.maxPlayers = maxP.value;
    }
    out.buyIn = number(in.buyIn);
    out.fee = number(in.fee);
    // A buy-in of 0 is allowed here, and the upper ends differ: the buy-in may be exactly 1000000,
    // the fee must stay below it. Either one failing marks the buy-in input.
    if (!within(out.buyIn, 0, 1000000) || !(out.fee >= 0 && out.fee < 1000000))
        return failure("createTourney__constraint__buyinFee", "buyInInput", mainState);
    out.startingChips = number(in.startingChips);
    if (!within(out.startingChips, 100, 100000))
        return failure("StaringChipsMinMaxError", "startingChipsInput", mainState);
    if (auto f = checkNameAndDescLength(in))
        return *f;
    // Paid places are held against the player count only when a maximum is set; it must already be
    // stored in the request at this point.
    if (auto f = checkPayouts(in, in.isMaxPlayers ? out.maxPlayers : -1, out))
        return *f;
    if (auto f = checkLeague(in, out))
        return *f;
    if (in.isReentry) {
        const Whole entries = whole(in.numberofEntries);
        if (!entries.ok || entries.value <= 0)
            return failure("createTourney__constraint__reentryNumAllowed", "numberofEntriesInput", mainState);
        const Whole level = whole(in.entrytoLevel);
        const int rows = int(in.blindLevels.size());
        // The last level for re-entry can't lie beyond the blind rows: with 12 rows, 12 passes and
        // 13 fails, and the message receives the 12.
        if (!level.ok || level.value > rows)
            return failure("createTourney__constraint__reentryToLevelBlindsNumX", "entrytoLevelInput", mainState,
                { QString::number(rows) });
        // When re-entry is off, both numbers keep their default of -1.
        out.isReentry = true;
        out.reentryNumAllowed = entries.value;
        out.reentryToLevel = level.value;
    }
    return out;
}

// Follows the same order as the multi-table check, without its optional blocks, bounty and start
// time. The player count is a fixed number here, so it takes the place of minimum and maximum.
std::variant<FormFailure, SngRequest> validateSng(const SngFormInput& in)
{
    SngRequest out;
    fillCommon(in, out);
    out.numToCreate = in.numToCreate;
    if (in.t_name.isEmpty())
        return failure("NameRequired", "t_nameInput", nameDescriptionState);
    if (in.t_desc.isEmpty())
        return failure("DescriptionRequired", "t_descInput", nameDescriptionState);
    if (in.startingChips.isEmpty())
        return failure("StartingChipsRequired", "startingChipsInput", mainState);
    // Failures of the player count name the input "maxPlayersInput", although the value comes from
    // the players text.
    if (in.players.isEmpty())
        return failure("MaxPlayersRequired", "maxPlayersInput", mainState);
    if (in.buyIn.isEmpty())
        return failure("BuyRequired", "buyInInput", mainState);
    if (in.fee.isEmpty())
        return failure("FeeRequired", "feeInput", mainState);
    if (in.payoutList.isEmpty())
        return failure("PayoutIsRequired", "payoutListInput", prizeScheduleState);
    if (in.blindsSecondsBetween.isEmpty())
        return failure("SecondsIsRequired", "blindsSecondsBetweenInput", blindsScheduleState);
    if (!wholeWithin(whole(in.blindsSecondsBetween), 10, 3600))
        return failure(
            "createTourney__constraint__blindsSecondsLength", "blindsSecondsBetweenInput", blindsScheduleState);
    const Whole players = whole(in.players);
    if (!players.ok || players.value < 2)
        return failure("Players>=2", "maxPlayersInput", mainState);
    out.players = players.value;
    out.buyIn = number(in.buyIn);
    out.fee = number(in.fee);
    // Unlike the multi-table form, a buy-in of 0 is refused.
    if (!(out.buyIn > 0 && out.buyIn <= 1000000) || !(out.fee >= 0 && out.fee < 1000000))
        return failure("createTourney__constraint__buyinFee", "buyInInput", mainState);
    out.startingChips = number(in.startingChips);
    if (!within(out.startingChips, 100, 100000))
        return failure("StaringChipsMinMaxError", "startingChipsInput", mainState);
    if (auto f = checkNameAndDescLength(in))
        return *f;
    // The player count is known by now, so the limit always applies: with 9 players, a tenth
    // payout entry fails.
    if (auto f = checkPayouts(in, out.players, out))
        return *f;
    if (auto f = checkLeague(in, out))
        return *f;
    return out;
}

} // namespace felt
