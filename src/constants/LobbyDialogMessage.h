/*
 * Names the numbers that game servers send for a dialog and turns them into text. A code leads to
 * a key, the key to a text in the current language, and the three suffixed variants then put a
 * value in the place of the marker "*x1*". The caller picks the variant by the type of its value,
 * but 19 and 109 change how that value is read. The class holds no state, and its codes run from 1
 * to 113 without a gap.
 */
#pragma once

#include <QString>

namespace felt {

// Numeric dialog codes of the game servers and their texts in the current language.
class LobbyDialogMessage {
public:
    // Deleted so that no object can be made: every member is static and is reached through the
    // class name.
    LobbyDialogMessage() = delete;

    // The servers use the same numbers, so a constant can't be renumbered here alone. The text key
    // is the constant's name, so a rename has to go together with its key and language entry.
    // Underscores count too: bbj____notAuthed has four, bbj___gameTypeAlreadyCollectingConstraint
    // three.
    static constexpr int bbj____bbjNotFound = 1;
    static constexpr int bbj____notAuthed = 2;
    static constexpr int bbjDelete____wasDeleted = 3;
    static constexpr int bbjMakeLiveUnlive____alreadyWon = 4;
    static constexpr int bbjMakeLiveUnlive___alreadyLive = 5;
    static constexpr int bbjMakeLiveUnlive___otherExists = 6;
    static constexpr int ticket____notFound = 7;
    static constexpr int prCreateNew____errorAdding = 8;
    static constexpr int pr____notHost = 9;
    // Some messages come as a pair, one for a private room and one for a league, with the league
    // code one higher: 10 and 11, 24 and 25, 26 and 27, 29 and 30, 57 and 58. Keep both halves in
    // step when one changes.
    static constexpr int pr____notFoundPrivateRoom = 10;
    static constexpr int pr____notFoundLeague = 11;
    static constexpr int pr____notMember = 12;
    // The addBBJ___ codes are not one block: they fill 13 to 18 and go on at 113, so a range test
    // for 13 to 18 misses the last one.
    static constexpr int addBBJ___constraint_nameNotSet = 13;
    static constexpr int addBBJ___constraint_seedZero = 14;
    static constexpr int addBBJ___constraint_reseedZero = 15;
    static constexpr int addBBJ___constraint_cardsFormat = 16;
    static constexpr int addBBJ___constraint_percentagesAddUp100 = 17;
    static constexpr int addBBJ___constraint_oneGameTypeRequired = 18;
    // With this code getMessage_int reads its integer as a game type and shows that type's name.
    // With another code, such as 31, a value of 12 appears as the number 12, so a count passed
    // with 19 would be taken for a game type.
    static constexpr int bbj___gameTypeAlreadyCollectingConstraint = 19;
    static constexpr int renewLeague____onlyLeaguesCanBeRenewed = 20;
    static constexpr int renewLeague____wasAlreadyGoingToRenew = 21;
    // Success reports share the sequence with refusals, as 22 and 23 follow 20 and 21 here, so the
    // size of a code doesn't tell whether a request worked.
    static constexpr int renewLeague____leagueRenewed = 22;
    static constexpr int addLeaguePointsAndNote____pointsAdded = 23;
    static constexpr int pr____startedClosingPrivateRoom = 24;
    static constexpr int pr____startedClosingLeague = 25;
    static constexpr int closeRoom____successIsClosing_PrivateRoom = 26;
    static constexpr int closeRoom____successIsClosing_League = 27;
    static constexpr int invite___notFound = 28;
    static constexpr int pr____alreadyMember_PrivateRoom = 29;
    static constexpr int pr____alreadyMember_League = 30;
    static constexpr int playerCountNotBeFound = 31;
    static constexpr int tourneyNotFound = 32;
    static constexpr int invite___playerWithThatCodeNotFound = 33;
    static constexpr int invite___playerAlreadyMember = 34;
    static constexpr int invite___hasUnopenedInviteFromYou = 35;
    static constexpr int closeRingGameTable____tableIsClosing = 36;
    static constexpr int hostPayGoldForPlayer___playerAlreadyHasAccount = 37;
    static constexpr int hostPayGoldForPlayer___constraint_goldGreaterThan0 = 38;
    static constexpr int hostPayGoldForPlayer___constraint_noAccountForPlayer = 39;
    static constexpr int hostPayGoldForPlayer___constraint_notEnoughGold = 40;
    static constexpr int createNewRoom___templateNotFound = 41;
    static constexpr int createNewRoom___successCreated = 42;
    static constexpr int addChipsToPlayer___constraint_amountGreaterThan0 = 43;
    // Differs from pr____notMember (12) and pr____agentAssign_playerNotMember (105) in number and
    // key, so each has its own text and they can't stand in for one another.
    static constexpr int pr___playerNotMember = 44;
    static constexpr int addChipsToPlayer___successAdded = 45;
    static constexpr int createRingGame__constraint_tableName = 46;
    static constexpr int createRingGame__constraint_notRingGameStructure = 47;
    static constexpr int createRingGame__constraint_maxTablePlayers = 48;
    static constexpr int createRingGame__constraint_blindsAnte = 49;
    static constexpr int createRingGame__constraint_rake = 50;
    static constexpr int createRingGame__constraint_rakeCap = 51;
    static constexpr int createRingGame__constraint_minBuyinLess10xBB = 52;
    static constexpr int createRingGame__constraint_maxBuyinLessThanMinBuyin = 53;
    static constexpr int createRingGame__constraint_playerTimeoutSeconds = 54;
    static constexpr int createRingGame__constraint_currencyForBBJ = 55;
    static constexpr int createRingGame__internalErrorAdding = 56;
    static constexpr int createRingGame__constraint_maxTables_PrivateRoom = 57;
    static constexpr int createRingGame__constraint_maxTables_League = 58;
    // The createTourney__ codes run from 59 to 86 and continue at 102 and 110. Code that treats
    // them as a group must list those two as well; 110 is a second buy-in fee code beside 61.
    static constexpr int createTourney__constraint__playersGreaterThan2 = 59;
    static constexpr int createTourney__constraint__playersPerTable = 60;
    static constexpr int createTourney__constraint__buyinFee = 61;
    static constexpr int createTourney__constraint__gold = 62;
    static constexpr int createTourney__constraint__startingChips = 63;
    static constexpr int createTourney__constraint__playerTimeoutSeconds = 64;
    static constexpr int createTourney__constraint__nameDescSet = 65;
    static constexpr int createTourney__constraint__nameLength = 66;
    static constexpr int createTourney__constraint__descLength = 67;
    static constexpr int createTourney__constraint__payoutSet = 68;
    static constexpr int createTourney__constraint__payoutList0to100 = 69;
    static constexpr int createTourney__constraint__prizePool100Total = 70;
    static constexpr int createTourney__constraint__blindLevelsNum = 71;
    static constexpr int createTourney__constraint__sbisBiggerThanBB = 72;
    static constexpr int createTourney__constraint__blindsSizes = 73;
    static constexpr int createTourney__constraint__anteSubZero = 74;
    static constexpr int createTourney__constraint__anteBiggerThanSB = 75;
    static constexpr int createTourney__constraint__blindsSecondsLength = 76;
    static constexpr int createTourney__constraint__leaguePotSubZero = 77;
    static constexpr int createTourney__constraint__gameTypeNotSNG = 78;
    static constexpr int createTourney__constraint__gameTypeNotMTT = 79;
    static constexpr int createTourney__constraint__startTimeSoonest = 80;
    static constexpr int createTourney__constraint__startTimeToRoomEnding = 81;
    static constexpr int createTourney__constraint__guaranteedPrizePool = 82;
    static constexpr int createTourney__constraint__breakEveryXMinutes = 83;
    static constexpr int createTourney__constraint__breakForSeconds = 84;
    static constexpr int createTourney__constraint__timeBankTimeMS = 85;
    static constexpr int createTourney__constraint__maxPlayersToMinPlayers = 86;
    static constexpr int GSShuttingDown_NoAddingGames = 87;
    static constexpr int deleteChipsToPlayer___successAdded = 88;
    static constexpr int pr____successGameShuttingDown = 89;
    static constexpr int pr____gameShuttingDown_Fail_gameNotFound = 90;
    static constexpr int pr____gameShuttingDown_Fail_tourneyNotInRegisteringState = 91;
    static constexpr int ringGame_welcomeBackToGameMessage = 92;
    static constexpr int pr____successUpdated = 93;
    static constexpr int pr____bannedReply = 94;
    // Codes 95 to 98 are separate from the invite___ codes 28 and 33 to 35, although some names
    // sound alike.
    static constexpr int searchInvite_notFound = 95;
    static constexpr int searchInvite_playerIsBanned = 96;
    static constexpr int searchInvite_playerAlreadyJoined = 97;
    static constexpr int searchInvite_insufficientGold = 98;
    static constexpr int pr____templateNotFound = 99;
    static constexpr int pr____templateMaxNumReached = 100;
    static constexpr int pr____hostRolesCantBeChanged = 101;
    static constexpr int createTourney__constraint__reentryToLevelBlindsNum = 102;
    static constexpr int pr____agentAssign_agentNotMember = 103;
    static constexpr int pr____agentAssign_agentNotFoundAsAgent = 104;
    static constexpr int pr____agentAssign_playerNotMember = 105;
    static constexpr int pr____agentAssign_playerAlreadyHasAgentAssigned = 106;
    static constexpr int pr____agentAssign_agentHasBeenDeleted = 107;
    static constexpr int pr____notSubHost = 108;
    // The exception among the codes: it has no text key, and getMessage_double takes its value as
    // money in hundredths. An amount of 12.50 is therefore passed as 1250, while the same 1250
    // with another code is shown as a plain number.
    static constexpr int RING_GAME_ADD_CHIPS_INSUFFICIENT_FUNDS = 109;
    static constexpr int createTourney__constraint__buyinFeeMTT = 110;
    static constexpr int gps_violation__VIOLATION_NO_LOCATION = 111;
    static constexpr int gps_violation__VIOLATION_OVERLAPPING = 112;
    static constexpr int addBBJ___constraint_tooLittleChipsToSeedThatAmount = 113;

    // Both bounds are inclusive, so a walk over the codes needs <= LAST_CODE to reach 113. A new
    // code takes the next number, 114, and LAST_CODE has to rise with it. Zero lies below the
    // range and names no message.
    static constexpr int FIRST_CODE = 1;
    static constexpr int LAST_CODE = 113;

    // The text key of a code (its constant's name); empty for 109 and codes outside 1..113.
    static QString getKey(int code);
    // The code's text as the language file has it ("*x1*" stays); "No message found: <code>" without a text.
    static QString getMessage(int code);
    // getMessage with the first "*x1*" replaced by value.
    static QString getMessage_string(int code, const QString& value);
    // Code 19 fills in the display name of a game type; other codes the integer.
    static QString getMessage_int(int code, int value);
    // Code 109 takes money in hundredths; other codes the plain number text.
    static QString getMessage_double(int code, double value);
};

} // namespace felt
