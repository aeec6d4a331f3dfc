/*
 * Defines the integer codes for moves, games, currencies, tournaments and rooms, and declares the
 * static methods that turn them into labels or yes/no answers. Each group is numbered on its own,
 * so the same integer means different things in different groups and a code is only meaningful
 * with its group known. The codes are plain int constants, so the compiler does not notice when
 * one from the wrong group is passed. Since the values are shared with the servers, an existing
 * number must not be changed or reused.
 */
#pragma once

#include <QString>

namespace felt {

// The numeric vocabulary shared with the game servers, and the labels and
// families derived from it. Pure mappings; never instantiated.
class GameConstants {
public:
    GameConstants() = delete;

    // Frame marker byte.
    static constexpr int HEADER = -100;

    // Hero move codes.
    static constexpr int move_NONE = -1;
    // Zero is a real move, so a zeroed variable reads as a check; move_NONE is the value for no
    // move.
    static constexpr int move_CHECK = 0;
    static constexpr int move_CALL = 1;
    static constexpr int move_BET = 2;
    static constexpr int move_RAISE = 3;
    static constexpr int move_FOLD = 4;
    static constexpr int move_POST_SB = 5;
    static constexpr int move_POST_BB = 6;
    static constexpr int move_POST_NEW_PLAYER_BB = 7;
    static constexpr int move_POST_DEAD_SB = 8;
    static constexpr int move_POST_MISSED_BB = 9;
    static constexpr int move_POST_MISSED_SB_AND_BB = 10;
    static constexpr int move_SHOW_LOSING_HAND = 11;
    static constexpr int move_MUCK_LOSING_HAND = 12;
    static constexpr int move_LEFT_DURING_TURN = 13;
    static constexpr int move_TIMEOUT_PUT_ALLIN = 14;
    static constexpr int move_TIMEOUT_FOLD = 15;
    static constexpr int move_DONT_POST = 16;
    static constexpr int move_TIMEBANK = 17;
    static constexpr int move_SHOW_WINNING_HAND = 18;
    static constexpr int move_DEALERS_CHOICE = 19;

    // Betting rounds.
    static constexpr int betting_round_PREFLOP = 0;
    // The rounds are numbered in order of play, so a later round has a higher value.
    static constexpr int betting_round_FLOP = 1;
    static constexpr int betting_round_TURN = 2;
    static constexpr int betting_round_RIVER = 3;
    static constexpr int betting_round_SHOWDOWN = 4;

    // Game types (there is no 22).
    static constexpr int HOLDEM_LIMIT = 0;
    // Up to 11, a fast-fold id is its ring id plus 3, but this fails later: ring 25 pairs with 27.
    // Use the table behind the family methods instead of arithmetic.
    static constexpr int HOLDEM_NO_LIMIT = 1;
    static constexpr int HOLDEM_POT_LIMIT = 2;
    static constexpr int FAST_HOLDEM_LIMIT = 3;
    static constexpr int FAST_HOLDEM_NO_LIMIT = 4;
    static constexpr int FAST_HOLDEM_POT_LIMIT = 5;
    static constexpr int OMAHA_LIMIT = 6;
    static constexpr int OMAHA_POT_LIMIT = 7;
    static constexpr int OMAHA_HI_LO_8 = 8;
    static constexpr int FAST_OMAHA_LIMIT = 9;
    static constexpr int FAST_OMAHA_POT_LIMIT = 10;
    static constexpr int FAST_OMAHA_HI_LO_8 = 11;
    static constexpr int SIT_N_GO_HOLDEM_LIMIT = 12;
    static constexpr int SIT_N_GO_HOLDEM_NO_LIMIT = 13;
    static constexpr int SIT_N_GO_HOLDEM_POT_LIMIT = 14;
    static constexpr int SIT_N_GO_OMAHA_LIMIT = 15;
    static constexpr int SIT_N_GO_OMAHA_POT_LIMIT = 16;
    static constexpr int SIT_N_GO_OMAHA_HI_LO_8 = 17;
    static constexpr int TOURNAMENT_HOLDEM_LIMIT = 18;
    static constexpr int TOURNAMENT_HOLDEM_NO_LIMIT = 19;
    static constexpr int TOURNAMENT_HOLDEM_POT_LIMIT = 20;
    static constexpr int TOURNAMENT_OMAHA_LIMIT = 21;
    // The gap at 22 breaks the step between sit-and-go and tournament ids: 15 pairs with 21, but
    // 16 with 23.
    static constexpr int TOURNAMENT_OMAHA_POT_LIMIT = 23;
    static constexpr int TOURNAMENT_OMAHA_HI_LO_8 = 24;
    // From here on, ids of one family no longer form a single range, so a test such as "18 to 24"
    // would miss tournaments 30, 31, 36 and 41.
    static constexpr int OMAHA_HI_LO_8_POT_LIMIT = 25;
    static constexpr int OMAHA_HI_LO_8_NO_LIMIT = 26;
    static constexpr int FAST_OMAHA_HI_LO_8_POT_LIMIT = 27;
    static constexpr int FAST_OMAHA_HI_LO_8_NO_LIMIT = 28;
    static constexpr int SIT_N_GO_OMAHA_HI_LO_8_POT_LIMIT = 29;
    static constexpr int TOURNAMENT_OMAHA_HI_LO_8_POT_LIMIT = 30;
    static constexpr int TOURNAMENT_OMAHA_HI_LO_8_NO_LIMIT = 31;
    // Numbered after its tournament counterpart 31, the reverse of the pot-limit pair 29 and 30.
    static constexpr int SIT_N_GO_OMAHA_HI_LO_8_NO_LIMIT = 32;
    static constexpr int DEALERS_CHOICE = 33;
    static constexpr int FAST__DEALERS_CHOICE = 34;
    static constexpr int SIT_N_GO__DEALERS_CHOICE = 35;
    static constexpr int TOURNAMENT__DEALERS_CHOICE = 36;
    // Belongs to none of the four families: every family test is false for it, and only
    // isSlotLottoStructure recognises it.
    static constexpr int SLOT_LOTTO = 37;
    // The second dealer's choice group; isDealersChoice is true for 38 to 41 as well as for 33 to
    // 36.
    static constexpr int DEALERS_CHOICE____NLH_PLO = 38;
    static constexpr int FAST__DEALERS_CHOICE____NLH_PLO = 39;
    static constexpr int SIT_N_GO__DEALERS_CHOICE____NLH_PLO = 40;
    static constexpr int TOURNAMENT__DEALERS_CHOICE____NLH_PLO = 41;

    // Currencies.
    static constexpr int CHIPS = 0;
    // CHIPS is 0, so a zeroed currency id means chips and not a missing currency.
    static constexpr int GOLD = 1;
    static constexpr int T_MONEY = 2;
    static constexpr int EMERALDS = 3;
    static constexpr int RUBIES = 4;

    // Tournament states.
    static constexpr int REGISTERING = 0;
    // States 1 to 3 all count as running; use isRUNNINGTournamentState rather than comparing with
    // RUNNING alone, which would miss the first two.
    static constexpr int RUNNING_REENTRY_OPEN = 1;
    static constexpr int RUNNING_REBUY_ADDON_OPEN = 2;
    static constexpr int RUNNING = 3;
    static constexpr int COMPLETED = 4;
    static constexpr int CANCELED = 5;
    static constexpr int ANNOUNCED = 6;

    // Tournament start states (numbered apart from the states above).
    static constexpr int TOURNAMENT_START_STATE_ANNOUNCED = 0;
    // Not interchangeable with REGISTERING above, which is 0: passing this 1 to
    // getTournamentStateString would give the running label.
    static constexpr int TOURNAMENT_START_STATE_REGISTERING = 1;

    // Tournament types (there is no 6).
    static constexpr int T_TYPE____SNG__STANDARD = 1;
    static constexpr int T_TYPE____SNG__SHOOTOUT = 2;
    static constexpr int T_TYPE____SNG__TIME_BASED = 3;
    static constexpr int T_TYPE____SNG__NUM_PLAYERS = 4;
    static constexpr int T_TYPE____SNG__PER_PLAYERS = 5;
    // Tournament types with several tables start at 7, after the unused 6; the sit-and-go types
    // are 1 to 5.
    static constexpr int T_TYPE____MTT__STANDARD = 7;
    static constexpr int T_TYPE____MTT__TIME_BASED = 8;
    static constexpr int T_TYPE____MTT__NUM_PLAYERS = 9;
    static constexpr int T_TYPE____MTT__PER_PLAYERS = 10;
    static constexpr int T_TYPE____MTT__REENTRY = 11;
    static constexpr int T_TYPE____MTT__MULTIENTRY = 12;
    static constexpr int T_TYPE____MTT__REBUY_ADDON = 13;
    // Combines types 12 and 13, but counts only as multi-entry in isMultiEntryTournamentType; a
    // comparison with type 13 alone does not match it.
    static constexpr int T_TYPE____MTT__MULTIENTRY_REBUY_ADDON = 14;
    static constexpr int T_TYPE____MTT__BOUNTY = 15;
    static constexpr int T_TYPE____MTT__KNOCKOUT = 16;

    // Logout codes.
    static constexpr int LOGOUT_CODE____NORMAL = 0;
    static constexpr int LOGOUT_CODE____OTHER_COMPUTER_LOGGED_IN = 1;

    // Lobby pruning.
    static constexpr int PRUNE_FROM_LOBBY_TYPE____NEVER = 0;
    static constexpr int PRUNE_FROM_LOBBY_TYPE____AFTER_X_MINUTES = 1;

    // Sign-up types.
    static constexpr int SIGNUP_TYPE____WEB = 1;
    static constexpr int SIGNUP_TYPE____FACEBOOK = 2;
    static constexpr int SIGNUP_TYPE____IOS = 3;
    static constexpr int SIGNUP_TYPE____ANDROID = 4;
    static constexpr int SIGNUP_TYPE____ADMIN_CREATED = 5;
    static constexpr int SIGNUP_TYPE____DEV = 6;

    // Satellite ticket exchange results; each name is also its text key.
    static constexpr int SATELLITE_TICKET_EXCHANGE_RESPONSE____PLAYER_TICKET_NOT_FOUND = 1;
    static constexpr int SATELLITE_TICKET_EXCHANGE_RESPONSE____PLAYER_TICKET_ALREADY_USED = 2;
    static constexpr int SATELLITE_TICKET_EXCHANGE_RESPONSE____TICKET_NOT_FOUND = 3;
    static constexpr int SATELLITE_TICKET_EXCHANGE_RESPONSE____TICKET_NOT_EXCHANGEABLE = 4;
    static constexpr int SATELLITE_TICKET_EXCHANGE_RESPONSE____TICKET_EXPIRED_ALREADY = 5;
    // Success is the highest code, not zero, so a result must be compared with this constant and
    // not tested for being non-zero.
    static constexpr int SATELLITE_TICKET_EXCHANGE_RESPONSE____SUCCESS_TICKET_EXCHANGED = 6;

    // Room types.
    static constexpr int ROOM_TYPE____PUBLIC_LOBBY = 1;
    // Room types start at 1, so 0 is no room type and gets an empty label.
    static constexpr int ROOM_TYPE____PRIVATE_ROOM = 2;
    static constexpr int ROOM_TYPE____LEAGUE = 3;

    // Room roles.
    static constexpr int ROOM_ROLE_HOST = 0;
    // Roles start at 0, unlike room types, so a zeroed role reads as the host.
    static constexpr int ROOM_ROLE_PLAYER = 1;
    static constexpr int ROOM_ROLE_SUB_HOST = 2;

    // Host-to-player chip transfer types.
    static constexpr int HostToPlayerTransferType_ADD = 0;
    // Has its own label in getHostToPlayerTransferTypeString, but none in the sub-host variant.
    static constexpr int HostToPlayerTransferType_CASHOUT_APPROVED = 1;
    static constexpr int HostToPlayerTransferType_DELETE = 2;

    // Tournament scheduler types.
    static constexpr int TournamentSchedulerType____DAILY = 0;
    static constexpr int TournamentSchedulerType____WEEKLY = 1;
    static constexpr int TournamentSchedulerType____MONTHLY_DATE = 2;
    static constexpr int TournamentSchedulerType____MONTHLY_FIRST_LAST = 3;

    // Premove options.
    static constexpr int PREMOVE_VESK____NONE = 0;
    static constexpr int PREMOVE_VESK____FOLD = 1;
    static constexpr int PREMOVE_VESK____CHECK_FOLD = 2;
    static constexpr int PREMOVE_VESK____CHECK_CALL = 3;

    // Table timing speeds: animation durations are divided by the factor; 0 leaves them.
    static constexpr double TABLE_TIMING_SPEED____NONE = 0;
    // A duration of 600 ms becomes 300 ms at this speed. The value 0 has to be caught before the
    // division.
    static constexpr double TABLE_TIMING_SPEED____2x = 2;
    static constexpr double TABLE_TIMING_SPEED____4x = 4;

    // Game types: labels (fixed English texts) and families.
    static QString getGameTypeString(int gameTypeID);
    // Label without the family prefix; null for an id outside the table, apart from the lottery,
    // which has its own text.
    static QString getGameStructureString_usingGameTypeID(int gameTypeID);
    // Short code such as "NLH" or "PLO8", the same for all four families of a structure.
    static QString getGameStructureSmallerString(int gameTypeID);
    // 2 or 4, or -1 when the id does not fix the number of cards or is unknown.
    static int getNumCardsToDeal(int gameTypeID);
    // At most one of the four family tests is true for an id; for 22, 37 or any unknown id all
    // four are false.
    static bool isRingGameStructure(int gameTypeID);
    static bool isFastPokerStructure(int gameTypeID);
    static bool isSitnGoStructure(int gameTypeID);
    static bool isTournamentStructure(int gameTypeID);
    static bool isSlotLottoStructure(int gameTypeID);
    static bool isOmaha(int gameTypeID);
    // Covers the mixed NLH/PLO ids too and is independent of the family, so a tournament can also
    // be dealer's choice.
    static bool isDealersChoice(int gameTypeID);
    // The first id supplies the family, the second, a ring id, supplies the structure: (34, 1)
    // gives 4. Returns -1 when the first has no family or the second is not a ring id with a fixed
    // structure.
    static int dealersChoiceConvertRingGameTypeID(int tableGameTypeID, int chosenGameTypeID);

    // Currencies (looked up by key).
    static QString getCurrencyIDString(int currencyID);

    // Tournaments.
    static QString getTournamentStateString(int gameTypeID, int numEnrolled, int maxEntrants, int tournamentState);
    // Shorthand that passes -1 for the three arguments the full version ignores, so both give the
    // same text.
    static QString getTournamentStateString3(int tournamentState);
    static bool isRUNNINGTournamentState(int tournamentState);
    static bool isMultiEntryTournamentType(int tournamentType);
    static QString getTournamentTypeStringLowerCase(int tournamentType);

    // Rooms (looked up by key).
    static QString getRoomTypeIDString(int roomType);
    static QString getRoomRoleIDString(int roomRole);
    static QString getHostToPlayerTransferTypeString(int transferType);
    // Uses only one of the two nicknames, depending on the transfer type.
    static QString getHostToPlayerTransferTypeStringSubHostTransfer(int transferType, const QString& subHostNickname,
                                                                    const QString& subHostTransferNickname);
};

} // namespace felt
