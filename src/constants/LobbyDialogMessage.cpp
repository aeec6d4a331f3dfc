/*
 * Turns a numeric message code into dialog text in two steps: getKey maps the code to a text key
 * by its position in a table, and getMessage looks that key up through Loc. The variants taking a
 * value format it as text and put it in place of the marker *x1*. Codes without a key produce a
 * fallback text containing the number, so a caller gets a displayable string either way. One code,
 * for insufficient funds when adding chips, has its text only in getMessage_double.
 */
#include "constants/LobbyDialogMessage.h"

#include "Loc.h"
#include "constants/GameConstants.h"
#include "util/Utils.h"

#include <array>

namespace felt {

namespace {

// The position is the code: the key for code n stands at index n - 1, so code 1 is the first
// entry. Add new keys at the end together with a higher LAST_CODE and array size; inserting or
// removing one in the middle would give every later code the wrong message. Entries missing from
// the list would be null pointers at the end.
constexpr std::array<const char*, 113> kKeys{{
    "bbj____bbjNotFound",
    "bbj____notAuthed",
    "bbjDelete____wasDeleted",
    "bbjMakeLiveUnlive____alreadyWon",
    "bbjMakeLiveUnlive___alreadyLive",
    "bbjMakeLiveUnlive___otherExists",
    "ticket____notFound",
    "prCreateNew____errorAdding",
    "pr____notHost",
    "pr____notFoundPrivateRoom",
    "pr____notFoundLeague",
    "pr____notMember",
    "addBBJ___constraint_nameNotSet",
    "addBBJ___constraint_seedZero",
    "addBBJ___constraint_reseedZero",
    "addBBJ___constraint_cardsFormat",
    "addBBJ___constraint_percentagesAddUp100",
    "addBBJ___constraint_oneGameTypeRequired",
    "bbj___gameTypeAlreadyCollectingConstraint",
    "renewLeague____onlyLeaguesCanBeRenewed",
    "renewLeague____wasAlreadyGoingToRenew",
    "renewLeague____leagueRenewed",
    "addLeaguePointsAndNote____pointsAdded",
    "pr____startedClosingPrivateRoom",
    "pr____startedClosingLeague",
    "closeRoom____successIsClosing_PrivateRoom",
    "closeRoom____successIsClosing_League",
    "invite___notFound",
    "pr____alreadyMember_PrivateRoom",
    "pr____alreadyMember_League",
    "playerCountNotBeFound",
    "tourneyNotFound",
    "invite___playerWithThatCodeNotFound",
    "invite___playerAlreadyMember",
    "invite___hasUnopenedInviteFromYou",
    "closeRingGameTable____tableIsClosing",
    "hostPayGoldForPlayer___playerAlreadyHasAccount",
    "hostPayGoldForPlayer___constraint_goldGreaterThan0",
    "hostPayGoldForPlayer___constraint_noAccountForPlayer",
    "hostPayGoldForPlayer___constraint_notEnoughGold",
    "createNewRoom___templateNotFound",
    "createNewRoom___successCreated",
    "addChipsToPlayer___constraint_amountGreaterThan0",
    "pr___playerNotMember",
    "addChipsToPlayer___successAdded",
    "createRingGame__constraint_tableName",
    "createRingGame__constraint_notRingGameStructure",
    "createRingGame__constraint_maxTablePlayers",
    "createRingGame__constraint_blindsAnte",
    "createRingGame__constraint_rake",
    "createRingGame__constraint_rakeCap",
    "createRingGame__constraint_minBuyinLess10xBB",
    "createRingGame__constraint_maxBuyinLessThanMinBuyin",
    "createRingGame__constraint_playerTimeoutSeconds",
    "createRingGame__constraint_currencyForBBJ",
    "createRingGame__internalErrorAdding",
    "createRingGame__constraint_maxTables_PrivateRoom",
    "createRingGame__constraint_maxTables_League",
    "createTourney__constraint__playersGreaterThan2",
    "createTourney__constraint__playersPerTable",
    "createTourney__constraint__buyinFee",
    "createTourney__constraint__gold",
    "createTourney__constraint__startingChips",
    "createTourney__constraint__playerTimeoutSeconds",
    "createTourney__constraint__nameDescSet",
    "createTourney__constraint__nameLength",
    "createTourney__constraint__descLength",
    "createTourney__constraint__payoutSet",
    "createTourney__constraint__payoutList0to100",
    "createTourney__constraint__prizePool100Total",
    "createTourney__constraint__blindLevelsNum",
    "createTourney__constraint__sbisBiggerThanBB",
    "createTourney__constraint__blindsSizes",
    "createTourney__constraint__anteSubZero",
    "createTourney__constraint__anteBiggerThanSB",
    "createTourney__constraint__blindsSecondsLength",
    "createTourney__constraint__leaguePotSubZero",
    "createTourney__constraint__gameTypeNotSNG",
    "createTourney__constraint__gameTypeNotMTT",
    "createTourney__constraint__startTimeSoonest",
    "createTourney__constraint__startTimeToRoomEnding",
    "createTourney__constraint__guaranteedPrizePool",
    "createTourney__constraint__breakEveryXMinutes",
    "createTourney__constraint__breakForSeconds",
    "createTourney__constraint__timeBankTimeMS",
    "createTourney__constraint__maxPlayersToMinPlayers",
    "GSShuttingDown_NoAddingGames",
    "deleteChipsToPlayer___successAdded",
    "pr____successGameShuttingDown",
    "pr____gameShuttingDown_Fail_gameNotFound",
    "pr____gameShuttingDown_Fail_tourneyNotInRegisteringState",
    "ringGame_welcomeBackToGameMessage",
    "pr____successUpdated",
    "pr____bannedReply",
    "searchInvite_notFound",
    "searchInvite_playerIsBanned",
    "searchInvite_playerAlreadyJoined",
    "searchInvite_insufficientGold",
    "pr____templateNotFound",
    "pr____templateMaxNumReached",
    "pr____hostRolesCantBeChanged",
    "createTourney__constraint__reentryToLevelBlindsNum",
    "pr____agentAssign_agentNotMember",
    "pr____agentAssign_agentNotFoundAsAgent",
    "pr____agentAssign_playerNotMember",
    "pr____agentAssign_playerAlreadyHasAgentAssigned",
    "pr____agentAssign_agentHasBeenDeleted",
    "pr____notSubHost",
    "RING_GAME_ADD_CHIPS_INSUFFICIENT_FUNDS",
    "createTourney__constraint__buyinFeeMTT",
    "gps_violation__VIOLATION_NO_LOCATION",
    "gps_violation__VIOLATION_OVERLAPPING",
    "addBBJ___constraint_tooLittleChipsToSeedThatAmount",
}};

// Shows the number so that an unknown code can be identified from the dialog, for example "No
// message found: 500" for a code above the range.
QString noMessage(int code)
{
    return QStringLiteral("No message found: ") + QString::number(code);
}

// Replaces only the first marker and does not scan the inserted value again. A text without a
// marker comes back unchanged and the value is dropped. The parameter is taken by value because
// the replacement edits it.
QString fillFirst(QString text, const QString& value)
{
    const qsizetype at = text.indexOf(QLatin1String("*x1*"));
    // The 4 is the length of the marker *x1* and must change with it.
    if (at >= 0)
        text.replace(at, 4, value);
    return text;
}

} // namespace

QString LobbyDialogMessage::getKey(int code)
{
    // The range test keeps code - 1 inside the table. The insufficient-funds code is refused
    // although it has an entry; that entry holds its place so the keys after it keep their
    // positions.
    if (code < FIRST_CODE || code > LAST_CODE || code == RING_GAME_ADD_CHIPS_INSUFFICIENT_FUNDS)
        return {};
    return QString::fromLatin1(kKeys[static_cast<size_t>(code - 1)]);
}

QString LobbyDialogMessage::getMessage(int code)
{
    const QString key = getKey(code);
    // An empty key covers both a code outside the range and the insufficient-funds code, so the
    // latter gets the fallback text here.
    if (key.isEmpty())
        return noMessage(code);
    return Loc(key);
}

// For a code without a key the fallback text has no marker, so the value does not appear in the
// result.
QString LobbyDialogMessage::getMessage_string(int code, const QString& value)
{
    return fillFirst(getMessage(code), value);
}

QString LobbyDialogMessage::getMessage_int(int code, int value)
{
    // For this code the value is a game type id, not a quantity: 7 is shown as "Pot Limit Omaha"
    // instead of "7". An id with no label puts an empty string in place of the marker.
    if (code == bbj___gameTypeAlreadyCollectingConstraint)
        return getMessage_string(code, GameConstants::getGameTypeString(value));
    return getMessage_string(code, QString::number(value));
}

// The one method with a real text for the insufficient-funds code; the int and string variants end
// in the fallback for it.
QString LobbyDialogMessage::getMessage_double(int code, double value)
{
    // Names the key directly because getKey returns nothing for this code. Only here is the value
    // divided by 100, so 12550 is formatted as 125.5.
    if (code == RING_GAME_ADD_CHIPS_INSUFFICIENT_FUNDS)
        return LocArg(QStringLiteral("RING_GAME_ADD_CHIPS_INSUFFICIENT_FUNDS"), {Utils::addCommaInNumber(value / 100)});
    // For the other codes the value is shown in the unit it was passed in, without any division.
    return getMessage_string(code, Utils::shownNumber(value));
}

} // namespace felt
