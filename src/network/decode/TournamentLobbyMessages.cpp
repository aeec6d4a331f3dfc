/*
 * Decodes what the tournament lobby shows: views of a tournament in its different states, and the
 * pushes that change parts of them. A handler reads the opening ids, builds a response from game
 * type and tournament, fills it in wire order and dispatches it as a game-specific event.
 * readFormat and readTerms hold the runs of fields that the announced and registering views share;
 * the _HELPER functions and readBustOuts serve pairs of messages with one layout but two events.
 * Nothing is stored between messages. The reads are sequential, so a moved or missing read spoils
 * the fields after it.
 */
#include "Loc.h"
#include "constants/Move.h"
#include "events/LobbyEventDispatcher.h"
#include "events/responses/PushT_BustOutSetPlacementResponse.h"
#include "events/responses/PushT_Lobby_BlindsLevelResponse.h"
#include "events/responses/PushT_Lobby_BreakingResponse.h"
#include "events/responses/PushT_Lobby_BustOutSetPlacementResponse.h"
#include "events/responses/PushT_Lobby_ChipsResponse.h"
#include "events/responses/PushT_Lobby_PlacementPaidListResponse.h"
#include "events/responses/PushT_Lobby_PlayersResponse.h"
#include "events/responses/PushT_Lobby_PrizePoolResponse.h"
#include "events/responses/PushT_Lobby_PrizeScheduleResponse.h"
#include "events/responses/PushT_Lobby_RemainingEntrantsAndTablesResponse.h"
#include "events/responses/PushT_Lobby_Tables_AddResponse.h"
#include "events/responses/PushT_Lobby_Tables_DetailResponse.h"
#include "events/responses/PushT_Lobby_Tables_RemoveResponse.h"
#include "events/responses/PushT_Lobby_Tables_UpdateMoreThanOneResponse.h"
#include "events/responses/PushT_Lobby_Tables_UpdateResponse.h"
#include "events/responses/T_CloseIfThisTournamentStateResponse.h"
#include "events/responses/T_Lobby_ViewANNOUNCEDResponse.h"
#include "events/responses/T_Lobby_ViewCOMPLETEDResponse.h"
#include "events/responses/T_Lobby_ViewInfoResponse.h"
#include "events/responses/T_Lobby_ViewMTTGridBuddyResponse.h"
#include "events/responses/T_Lobby_ViewREGISTERINGResponse.h"
#include "events/responses/T_Lobby_ViewRUNNINGResponse.h"
#include "events/responses/T_Lobby_ViewSitnGoGridBuddyResponse.h"
#include "models/BlindsLevelModel.h"
#include "models/BountyKnockoutTypeModel.h"
#include "models/BreaksTypeModel.h"
#include "models/EndConditionTypeModel.h"
#include "models/LobbyTournamentInfoModel.h"
#include "models/ReentryTypeModel.h"
#include "models/StartConditionTypeModel.h"
#include "models/TableDetailGridModel.h"
#include "models/TimeBankTypeModel.h"
#include "network/ServerConnection.h"
#include "network/Worker.h"
#include "network/decode/TournamentWire.h"
#include "util/Utils.h"

namespace felt {

using namespace decode;

namespace {

// Least size of one blind level: an int, three amounts and the seconds, 4 + 32 = 36 bytes. It must
// match the loop in viewInfo.
constexpr qsizetype BLIND_LEVEL_MIN = 4 + 4 * 8;
// Least size of one player row, 24 bytes: two ids, the nickname and avatar at 4 bytes each, and
// the chips. Longer strings only add to this.
constexpr qsizetype TABLE_DETAIL_MIN = 4 + 4 + 4 + 4 + 8;

// The five ids that open a view: type, tournament, room type, room, game type.
struct Header {
    // Declaration order is wire order here, as C++ initialises members in this order and not in
    // that of the initialiser list.
    qint32 tournamentTypeID = 0;
    qint32 tournamentID = 0;
    qint32 roomTypeID = 0;
    qint32 roomID = 0;
    qint32 gameTypeID = 0;

    explicit Header(WireReader& in)
        : tournamentTypeID(in.readInt())
        , tournamentID(in.readInt())
        , roomTypeID(in.readInt())
        , roomID(in.readInt())
        , gameTypeID(in.readInt())
    {
    }
};

// The four ids that open a push: tournament, room type, room, game type.
struct PushHeader {
    // The tournament type is missing compared with Header, so the two are not interchangeable:
    // reading a push through Header would take the tournament id for the type and eat one int too
    // many.
    qint32 tournamentID = 0;
    qint32 roomTypeID = 0;
    qint32 roomID = 0;
    qint32 gameTypeID = 0;

    explicit PushHeader(WireReader& in)
        : tournamentID(in.readInt())
        , roomTypeID(in.readInt())
        , roomID(in.readInt())
        , gameTypeID(in.readInt())
    {
    }
};

// ----- Views -----

// The format and prize schedules of a view before the start: minimum players to
// the schedules.
void readFormat(WireReader& in, T_Lobby_ViewTermsResponse& r)
{
    // Takes the terms response that the announced and registering records both convert to, so one
    // body fills either.
    r.minPlayers = in.readInt();
    r.maxPlayers = in.readInt();
    r.maxPlayersPerTable = in.readInt();
    // Chip amounts use the AsSent read and stay unscaled; money such as the prize pools and gold
    // in readTerms goes through readUnsignedMoney. Mixing the two would change the amounts.
    r.startingChips = in.readUnsignedMoneyAsSent();
    // The parse calls take the reader itself and consume the part of the message that belongs to
    // their model, so they are steps in the order like plain reads.
    r.startCondition = StartConditionTypeModel::parse(in);
    r.endCondition = EndConditionTypeModel::parse(in);
    r.isWillPrizeScheduleChange = in.readBool();
    r.currentPrizeScheduleID = in.readInt();
    r.isPrizeScheduleSet = in.readBool();
    r.prizesSchedules = readPrizeSchedules(in);
}

// The prize pool and terms of entry of a view before the start: guaranteed pool to gold.
void readTerms(WireReader& in, T_Lobby_ViewTermsResponse& r)
{
    r.guaranteedPrizePool = in.readUnsignedMoney();
    r.prizePool = in.readUnsignedMoney();
    r.isAwardsPrizePool = in.readBool();
    r.bountyKnockoutTypeModel = BountyKnockoutTypeModel::parse(in);
    r.prizePoolCurrencyTypeID = in.readInt();
    r.entranceTypesAllowed = readEntranceTypes(in);
    r.isUnregistrationAllowed = in.readBool();
    r.unregistrationMinutesBeforeTourneyStarts = in.readDouble();
    in.readInt(); // number of constraints, unused here
    r.reentryTypeModel = ReentryTypeModel::parse(in);
    r.numEntriesAllowed = in.readInt();
    r.rebuyAddonPolicyID = in.readInt();
    r.numRebuysAllowed = in.readInt();
    r.lessThanXChipsToRebuy = in.readUnsignedMoneyAsSent();
    r.rebuysEndAfterLevel = in.readInt();
    r.rebuyTourneyChips = in.readUnsignedMoneyAsSent();
    r.numAddonsAllowed = in.readInt();
    r.addOnPeriodMinutes = in.readInt();
    r.addOnTourneyChips = in.readUnsignedMoneyAsSent();
    r.numRebuyAddonTypesAllowed = in.readInt();
    // This count is a field of its own and is passed in, unlike readEntranceTypes or
    // readPrizeSchedules, which get only the reader. It has to be read before the list.
    r.rebuyAddonTypesAllowedList = readRebuyAddonTypes(in, r.numRebuyAddonTypesAllowed);
    r.gold = in.readUnsignedMoney();
}

void viewAnnounced(Worker&, WireReader& in)
{
    // The room type and room are read with the header but not carried into the response.
    const Header h(in);
    auto r = std::make_shared<T_Lobby_ViewANNOUNCEDResponse>(h.gameTypeID, h.tournamentID);
    r->tournamentTypeID = h.tournamentTypeID;
    r->tournamentName = in.readString(TextKind::Title);
    r->tournamentDescription = in.readString(TextKind::Message);
    // The opening of registration comes before the start here; viewMTTGridBuddy has the two times
    // the other way round.
    r->registationOpensDateTime = in.readDouble();
    r->startDateTime = in.readDouble();
    r->seatsAvailableTimeBeforeTourneyStarts = in.readDouble();
    readFormat(in, *r);
    readTerms(in, *r);
    r->isGPS = in.readBool();
    LobbyEventDispatcher::dispatchGameSpecificEvent_T_LOBBY_VIEW_ANNOUNCED(r);
}

void viewRegistering(Worker&, WireReader& in)
{
    const Header h(in);
    auto r = std::make_shared<T_Lobby_ViewREGISTERINGResponse>(h.gameTypeID, h.tournamentID);
    r->tournamentTypeID = h.tournamentTypeID;
    r->tournamentName = in.readString(TextKind::Title);
    r->tournamentDescription = in.readString(TextKind::Message);
    r->entrants = in.readInt();
    r->entries = in.readInt();
    r->placementsPaid = in.readInt();
    readFormat(in, *r);
    // The player list sits between the format and the terms, so the two helpers cannot be merged
    // into one.
    r->players = readPlayerPlacements(in);
    // Taken from the decoded list, not from the wire, so the number agrees with what is in
    // players.
    r->numPlayers = qint32(r->players.size());
    readTerms(in, *r);
    r->isRanked = in.readBool();
    r->isGPS = in.readBool();
    LobbyEventDispatcher::dispatchGameSpecificEvent_T_LOBBY_VIEW_REGISTERING(r);
}

void viewRunning(Worker& w, WireReader& in)
{
    // This view has its own order throughout: readFormat and readTerms do not fit, and the prize
    // schedule fields come after the paid placements and the bounty type.
    const Header h(in);
    auto r = std::make_shared<T_Lobby_ViewRUNNINGResponse>(h.gameTypeID, h.tournamentID);
    r->tournamentTypeID = h.tournamentTypeID;
    r->tournamentName = in.readString(TextKind::Title);
    r->tournamentDescription = in.readString(TextKind::Message);
    r->timeTournamentStarted = in.readDouble();
    r->isBreaksInTourney = in.readBool();
    // The three break fields have no common order: here state, length, time until the next;
    // pushBreaking swaps the last two.
    r->breakState = in.readInt();
    r->breakingForAmountOfTimeMS = in.readDouble();
    r->nextBreakTimeUntil = in.readDouble();
    r->entrants = in.readInt();
    r->remainingEntrants = in.readInt();
    r->remainingTables = in.readInt();
    r->entries = in.readInt();
    r->remainingEntries = in.readInt();
    readLevels(in, *r);
    r->largestStack = in.readUnsignedMoneyAsSent();
    r->smallestStack = in.readUnsignedMoneyAsSent();
    r->averageStack = in.readUnsignedMoneyAsSent();
    // The header's ids are handed on because readTableGrid takes them as arguments; this is the
    // one view that uses the room ids.
    r->tables = readTableGrid(in, h.roomTypeID, h.roomID, h.gameTypeID, h.tournamentID);
    r->numTables = qint32(r->tables.size());
    r->players = readPlayerPlacements(in);
    r->playersPerTable = in.readInt();
    r->guaranteedPrizePool = in.readUnsignedMoney();
    r->prizePool = in.readUnsignedMoney();
    r->isAwardsPrizePool = in.readBool();
    r->placementPaidList = readPaidPlacements(in);
    r->bountyKnockoutTypeModel = BountyKnockoutTypeModel::parse(in);
    r->prizePoolCurrencyTypeID = in.readInt();
    r->isWillPrizeScheduleChange = in.readBool();
    r->currentPrizeScheduleID = in.readInt();
    r->isPrizeScheduleSet = in.readBool();
    r->prizesSchedules = readPrizeSchedules(in);
    r->gold = in.readUnsignedMoneyAsSent(); // this view sends the gold unscaled
    r->isGPS = in.readBool();
    // Comes from the worker's parent, not the message; the other views here do not set it.
    r->IP_Port = w.parent().IP_Port;
    LobbyEventDispatcher::dispatchGameSpecificEvent_T_LOBBY_VIEW_RUNNING(r);
}

void viewCompleted(Worker&, WireReader& in)
{
    const Header h(in);
    auto r = std::make_shared<T_Lobby_ViewCOMPLETEDResponse>(h.gameTypeID, h.tournamentID);
    r->tournamentTypeID = h.tournamentTypeID;
    r->tournamentName = in.readString(TextKind::Title);
    r->tournamentDescription = in.readString(TextKind::Message);
    r->timeTournamentStarted = in.readDouble();
    r->timeTournamentEnded = in.readDouble();
    r->entrants = in.readInt();
    r->entries = in.readInt();
    // No will-change flag stands before the schedule id in this view; the id follows the entry
    // count directly.
    r->currentPrizeScheduleID = in.readInt();
    r->isPrizeScheduleSet = in.readBool();
    r->prizesSchedules = readPrizeSchedules(in);
    r->players = readPlayerPlacements(in);
    r->bountyResults = readBountyResults(in);
    r->guaranteedPrizePool = in.readUnsignedMoney();
    r->prizePool = in.readUnsignedMoney();
    // Has to stay, or the paid placements would be read one field too early.
    in.readBool(); // awards-prize-pool flag, unused by this view
    r->placementPaidList = readPaidPlacements(in);
    r->prizePoolCurrencyTypeID = in.readInt();
    r->gold = in.readUnsignedMoney();
    r->isRanked = in.readBool();
    r->isGPS = in.readBool();
    LobbyEventDispatcher::dispatchGameSpecificEvent_T_LOBBY_VIEW_COMPLETED(r);
}

void viewInfo(Worker&, WireReader& in)
{
    const Header h(in);
    // This view collects its fields in a model first and wraps it in a response at the end. The
    // tournament and game type ids are therefore given twice, to the model and to the response's
    // constructor.
    auto m = std::make_shared<LobbyTournamentInfoModel>();
    m->tournamentTypeID = h.tournamentTypeID;
    m->tournamentID = h.tournamentID;
    m->gameTypeID = h.gameTypeID;
    m->tournamentName = in.readString(TextKind::Title);
    m->tournamentDescription = in.readString(TextKind::Message);
    m->playerTimeoutSeconds = in.readInt();
    m->playerTimeoutSeconds2 = in.readInt();
    m->isAllInDisconnectionProtection = in.readBool();
    m->minPlayers = in.readInt();
    m->maxPlayers = in.readInt();
    m->maxPlayersPerTable = in.readInt();
    m->startingChips = in.readUnsignedMoneyAsSent();
    m->startCondition = StartConditionTypeModel::parse(in);
    m->isUnregistrationAllowed = in.readBool();
    m->unregistrationMinutesBeforeTourneyStarts = in.readDouble();
    m->numContraints = in.readInt();
    m->reentryTypeModel = ReentryTypeModel::parse(in);
    m->numEntriesAllowed = in.readInt();
    // In readFormat the end condition follows the start condition at once; here it comes only
    // after the re-entry fields.
    m->endCondition = EndConditionTypeModel::parse(in);
    m->isDoesHandForHand = in.readBool();
    m->handForHandRemainingEntrantsThreshold = in.readInt();
    m->breaksTypeModel = BreaksTypeModel::parse(in);
    m->bountyKnockoutTypeModel = BountyKnockoutTypeModel::parse(in);
    m->rebuyAddonPolicyID = in.readInt();
    m->numRebuysAllowed = in.readInt();
    m->lessThanXChipsToRebuy = in.readUnsignedMoneyAsSent();
    m->rebuysEndAfterLevel = in.readInt();
    m->rebuyTourneyChips = in.readUnsignedMoneyAsSent();
    m->numAddonsAllowed = in.readInt();
    m->addOnPeriodMinutes = in.readInt();
    m->addOnTourneyChips = in.readUnsignedMoneyAsSent();
    m->numRebuyAddonTypesAllowed = in.readInt();
    m->rebuyAddonTypesAllowedList = readRebuyAddonTypes(in, m->numRebuyAddonTypesAllowed);
    m->numBlindsSchedule = in.readInt();
    // The model keeps the level count as sent, while reserve and loop use the checked number. A
    // count of 20 stands for at least 20 * 36 = 720 bytes.
    const qint32 levels = checkedCount<std::shared_ptr<BlindsLevelModel>>(in, m->numBlindsSchedule, BLIND_LEVEL_MIN);
    m->blindSchedules.reserve(levels);
    for (qint32 i = 0; i < levels; ++i) {
        // Read into locals first, as C++ does not fix the order in which constructor arguments are
        // evaluated.
        const qint32 level = in.readInt();
        const double smallBlind = in.readUnsignedMoneyAsSent();
        const double bigBlind = in.readUnsignedMoneyAsSent();
        const double ante = in.readUnsignedMoneyAsSent();
        const double seconds = in.readDouble();
        m->blindSchedules.append(std::make_shared<BlindsLevelModel>(level, smallBlind, bigBlind, ante, seconds));
    }
    m->isWillPrizeScheduleChange = in.readBool();
    m->currentPrizeScheduleID = in.readInt();
    m->isPrizeScheduleSet = in.readBool();
    m->prizesSchedules = readPrizeSchedules(in);
    m->timebankModel = TimeBankTypeModel::parse(in);
    m->guaranteedPrizePool = in.readUnsignedMoney();
    m->prizePool = in.readUnsignedMoney();
    m->isAwardsPrizePool = in.readBool();
    m->prizePoolCurrencyTypeID = in.readInt();
    m->entranceTypesAllowed = readEntranceTypes(in);
    m->gold = in.readUnsignedMoney();
    m->isRanked = in.readBool();
    m->isGPS = in.readBool();
    auto r = std::make_shared<T_Lobby_ViewInfoResponse>(h.gameTypeID, h.tournamentID);
    r->model = m;
    LobbyEventDispatcher::dispatchGameSpecificEvent_T_LOBBY_VIEW_INFO(r);
}

void viewSitnGoGridBuddy(Worker&, WireReader& in)
{
    // These are the four ids of PushHeader in the same order, not the five of Header; the room ids
    // are skipped by reading them.
    const qint32 tournamentID = in.readInt();
    in.readInt(); // room type
    in.readInt(); // room
    const qint32 gameTypeID = in.readInt();
    auto r = std::make_shared<T_Lobby_ViewSitnGoGridBuddyResponse>(gameTypeID, tournamentID);
    r->players = readPlayerPlacements(in);
    LobbyEventDispatcher::dispatchGameSpecificEvent_T_LOBBY_VIEW_SITNGO_GRIDBUDDY(r);
}

void viewMTTGridBuddy(Worker&, WireReader& in)
{
    const Header h(in);
    auto r = std::make_shared<T_Lobby_ViewMTTGridBuddyResponse>(h.gameTypeID, h.tournamentID);
    r->tournamentTypeID = h.tournamentTypeID;
    r->tournamentState = in.readInt();
    r->startDateTime = in.readDouble();
    r->registationOpensDateTime = in.readDouble();
    r->enrolled = in.readInt();
    r->entries = in.readInt();
    r->tournamentName = in.readString(TextKind::Title);
    r->tournamentDescription = in.readString(TextKind::Message);
    LobbyEventDispatcher::dispatchGameSpecificEvent_T_LOBBY_VIEW_MTT_GRIDBUDDY(r);
}

void closeIfThisTournamentState(Worker&, WireReader& in)
{
    const qint32 tournamentID = in.readInt();
    const qint32 gameTypeID = in.readInt();
    auto r = std::make_shared<T_CloseIfThisTournamentStateResponse>(gameTypeID, tournamentID);
    // Both states are handed on untouched; whether a screen closes is left to the listener.
    r->tournamentState = in.readInt();
    r->openTournamentState = in.readInt();
    LobbyEventDispatcher::dispatchGameSpecificEvent_T_CLOSE_IF_THIS_TOURNAMENTSTATE(r);
}

void tourneyNotFound(Worker&, WireReader& in)
{
    // The message is read as just these two ints. Game type and open state are filled in below
    // with -1, which lets the closing event be reused.
    const qint32 tournamentID = in.readInt();
    const qint32 state = in.readInt();
    // Game type -1 reaches every screen of this tournament.
    auto r = std::make_shared<T_CloseIfThisTournamentStateResponse>(-1, tournamentID);
    r->tournamentState = state;
    r->openTournamentState = -1;
    // One message gives two events: the close event first, then a dialog that tells the player the
    // tournament was not found.
    LobbyEventDispatcher::dispatchGameSpecificEvent_T_CLOSE_IF_THIS_TOURNAMENTSTATE(r);
    LobbyEventDispatcher::dispatch_LOBBY_DIALOG(Loc(QStringLiteral("t_lobby_viewLobby_tourneyNotFound")));
}

// ----- Pushes -----

void pushBreaking(Worker&, WireReader& in)
{
    const PushHeader h(in);
    auto r = std::make_shared<PushT_Lobby_BreakingResponse>(h.gameTypeID, h.tournamentID);
    r->isBreaksInTourney = in.readBool();
    r->breakState = in.readInt();
    r->nextBreakTimeUntil = in.readDouble();
    r->breakingForAmountOfTimeMS = in.readDouble();
    LobbyEventDispatcher::dispatchGameSpecificEvent_PUSHT_LOBBY_BREAKING(r);
}

void pushPrizeSchedule(Worker&, WireReader& in)
{
    // No PushHeader here: the room ids are absent and the game type follows the tournament
    // directly.
    const qint32 tournamentID = in.readInt();
    const qint32 gameTypeID = in.readInt();
    auto r = std::make_shared<PushT_Lobby_PrizeScheduleResponse>(gameTypeID, tournamentID);
    // Only the id of the current schedule is read, not the schedules themselves; those are decoded
    // by the views.
    r->currentPrizeScheduleID = in.readInt();
    LobbyEventDispatcher::dispatchGameSpecificEvent_PUSHT_LOBBY_PRIZE_SCHEDULE(r);
}

void pushPrizePool(Worker&, WireReader& in)
{
    const PushHeader h(in);
    auto r = std::make_shared<PushT_Lobby_PrizePoolResponse>(h.gameTypeID, h.tournamentID);
    // Read with the same scaling as the pools in the views, so a push and a view give the same
    // unit.
    r->guaranteedPrizePool = in.readUnsignedMoney();
    r->prizePool = in.readUnsignedMoney();
    LobbyEventDispatcher::dispatchGameSpecificEvent_PUSHT_LOBBY_PRIZE_POOL(r);
}

void pushPlacementPaidList(Worker&, WireReader& in)
{
    const PushHeader h(in);
    auto r = std::make_shared<PushT_Lobby_PlacementPaidListResponse>(h.gameTypeID, h.tournamentID);
    r->placementPaidList = readPaidPlacements(in);
    LobbyEventDispatcher::dispatchGameSpecificEvent_PUSHT_LOBBY_PLACEMENT_PAID_LIST(r);
}

void pushRemainingEntrantsAndTables(Worker&, WireReader& in)
{
    const PushHeader h(in);
    auto r = std::make_shared<PushT_Lobby_RemainingEntrantsAndTablesResponse>(h.gameTypeID, h.tournamentID);
    // The tables come first here, whereas viewRunning has them after the entrant counts. The ints
    // would decode in any order and only the values would be wrong.
    r->remainingTables = in.readInt();
    r->entrants = in.readInt();
    r->remainingEntrants = in.readInt();
    r->entries = in.readInt();
    r->remainingEntries = in.readInt();
    LobbyEventDispatcher::dispatchGameSpecificEvent_PUSHT_LOBBY_REMAINING_ENTRANTS_AND_TABLES(r);
}

void pushBlindsLevel(Worker&, WireReader& in)
{
    const PushHeader h(in);
    // Each call reads the next amount and converts it for the header's game type, so the calls
    // below must stay in wire order. The capture by reference makes them advance the one reader,
    // and the lambda does not outlive the function.
    const auto blind = [&] { return Utils::veskCents100(in.readUnsignedMoneyAsSent(), h.gameTypeID); };
    auto r = std::make_shared<PushT_Lobby_BlindsLevelResponse>(h.roomTypeID, h.roomID, h.gameTypeID, h.tournamentID);
    r->levelState = in.readInt();
    r->level = in.readInt();
    // Ante, small blind, big blind is the order for both levels, unlike viewInfo, which has the
    // ante last.
    r->ante = blind();
    r->smallBlind = blind();
    r->bigBlind = blind();
    r->isNextLevel = in.readBool();
    r->nextLevel = in.readInt();
    r->nextAnte = blind();
    r->nextSmallBlind = blind();
    r->nextBigBlind = blind();
    r->nextLevelTimeUntil = in.readDouble();
    LobbyEventDispatcher::dispatchGameSpecificEvent_PUSHT_LOBBY_BLINDS_AND_LEVEL(r);
}

// Both player pushes have this layout and record type; they differ only in the event, which the
// two callers pick.
std::shared_ptr<PushT_Lobby_PlayersResponse> pushT_players_HELPER(WireReader& in)
{
    const PushHeader h(in);
    auto r = std::make_shared<PushT_Lobby_PlayersResponse>(h.roomTypeID, h.roomID, h.gameTypeID, h.tournamentID);
    r->players = readPlayerPlacements(in);
    return r;
}

void pushT_lobby_players(Worker&, WireReader& in)
{
    LobbyEventDispatcher::dispatchGameSpecificEvent_PUSHT_LOBBY_PLAYERS(pushT_players_HELPER(in));
}

void pushT_players(Worker&, WireReader& in)
{
    LobbyEventDispatcher::dispatchGameSpecificEvent_PUSHT_PLAYERS(pushT_players_HELPER(in));
}

std::shared_ptr<PushT_Lobby_ChipsResponse> pushT_chips_HELPER(WireReader& in)
{
    const PushHeader h(in);
    auto r = std::make_shared<PushT_Lobby_ChipsResponse>(h.roomTypeID, h.roomID, h.gameTypeID, h.tournamentID);
    r->largestStack = in.readUnsignedMoneyAsSent();
    r->smallestStack = in.readUnsignedMoneyAsSent();
    r->averageStack = in.readUnsignedMoneyAsSent();
    // The first size is what a pair takes on the wire, the second what the two arrays hold for it
    // in memory; both are 12 here, but they stand for different things.
    const qint32 n = in.readCount(4 + 8, sizeof(qint32) + sizeof(double));
    r->entryIDsArray.reserve(n);
    r->chipsArray.reserve(n);
    for (qint32 i = 0; i < n; ++i) {
        // The two arrays run in parallel: pairs (7, 1500) and (9, 800) give ids [7, 9] and chips
        // [1500, 800], so index 1 is entry 9 with 800. Both appends belong in each round.
        r->entryIDsArray.append(in.readInt());
        r->chipsArray.append(in.readUnsignedMoneyAsSent());
    }
    return r;
}

void pushT_lobby_chips(Worker&, WireReader& in)
{
    LobbyEventDispatcher::dispatchGameSpecificEvent_PUSHT_LOBBY_CHIPS(pushT_chips_HELPER(in));
}

void pushT_chips(Worker&, WireReader& in)
{
    LobbyEventDispatcher::dispatchGameSpecificEvent_PUSHT_CHIPS(pushT_chips_HELPER(in));
}

// n pairs of entry id and final placement.
template <class Record>
std::shared_ptr<Record> readBustOuts(WireReader& in)
{
    // Record only has to offer the four-id constructor and the two arrays, which lets both
    // bust-out pushes use this body with distinct types.
    const PushHeader h(in);
    auto r = std::make_shared<Record>(h.roomTypeID, h.roomID, h.gameTypeID, h.tournamentID);
    const qint32 n = in.readCount(4 + 4, 2 * sizeof(qint32));
    r->entryIDsArray.reserve(n);
    r->placementsArray.reserve(n);
    for (qint32 i = 0; i < n; ++i) {
        // Id and placement alternate on the wire, so the id must be read first; entries 5 and 8
        // placed 40 and 39 give [5, 8] and [40, 39].
        r->entryIDsArray.append(in.readInt());
        r->placementsArray.append(in.readInt());
    }
    return r;
}

void pushLobbyBustout(Worker&, WireReader& in)
{
    // Unlike the player and chip pushes, the two bust-out pushes have a record type each, so the
    // type and the event must be chosen together.
    LobbyEventDispatcher::dispatchGameSpecificEvent_PUSHT_LOBBY_BUSTOUT_SET_PLACEMENT(
        readBustOuts<PushT_Lobby_BustOutSetPlacementResponse>(in));
}

void pushBustout(Worker&, WireReader& in)
{
    LobbyEventDispatcher::dispatchGameSpecificEvent_PUSHT_BUSTOUT_SET_PLACEMENT(
        readBustOuts<PushT_BustOutSetPlacementResponse>(in));
}

void pushTablesAdd(Worker&, WireReader& in)
{
    const PushHeader h(in);
    auto r = std::make_shared<PushT_Lobby_Tables_AddResponse>(h.roomTypeID, h.roomID, h.gameTypeID, h.tournamentID);
    // The same grid reader as in viewRunning, given the header's ids, so added tables come in the
    // form the view had.
    r->tables = readTableGrid(in, h.roomTypeID, h.roomID, h.gameTypeID, h.tournamentID);
    LobbyEventDispatcher::dispatchGameSpecificEvent_PUSHT_LOBBY_TABLES_ADD(r);
}

void pushTablesRemove(Worker&, WireReader& in)
{
    const PushHeader h(in);
    auto r = std::make_shared<PushT_Lobby_Tables_RemoveResponse>(h.roomTypeID, h.roomID, h.gameTypeID, h.tournamentID);
    // A removal needs no rows, just table ids of 4 bytes each.
    r->tablesIDs = in.readList(4, [](WireReader& in) { return in.readInt(); });
    LobbyEventDispatcher::dispatchGameSpecificEvent_PUSHT_LOBBY_TABLES_REMOVE(r);
}

void pushTablesUpdate(Worker&, WireReader& in)
{
    const PushHeader h(in);
    auto r = std::make_shared<PushT_Lobby_Tables_UpdateResponse>(h.roomTypeID, h.roomID, h.gameTypeID, h.tournamentID);
    // Covers one table and has no count; the id tells which. Besides it only the number of players
    // and two stacks are read.
    r->updateTableID = in.readInt();
    r->numPlayers = in.readInt();
    r->largestStack = in.readUnsignedMoneyAsSent();
    r->smallestStack = in.readUnsignedMoneyAsSent();
    LobbyEventDispatcher::dispatchGameSpecificEvent_PUSHT_LOBBY_TABLES_UPDATE(r);
}

void pushTablesUpdateMoreThanOne(Worker&, WireReader& in)
{
    const PushHeader h(in);
    auto r = std::make_shared<PushT_Lobby_Tables_UpdateMoreThanOneResponse>(
        h.roomTypeID, h.roomID, h.gameTypeID, h.tournamentID);
    // Same layout as pushTablesAdd; the record and the event are what tell listeners to update
    // rather than add.
    r->tables = readTableGrid(in, h.roomTypeID, h.roomID, h.gameTypeID, h.tournamentID);
    LobbyEventDispatcher::dispatchGameSpecificEvent_PUSHT_LOBBY_TABLES_UPDATEMORETHANONE(r);
}

void pushTablesDetail(Worker&, WireReader& in)
{
    const PushHeader h(in);
    auto r = std::make_shared<PushT_Lobby_Tables_DetailResponse>(h.roomTypeID, h.roomID, h.gameTypeID, h.tournamentID);
    // Stands before the list and says whose players follow; the rows themselves have no table id.
    r->tableDetailTableID = in.readInt();
    r->players = in.readList(TABLE_DETAIL_MIN, [](WireReader& in) {
        const qint32 entryID = in.readInt();
        const qint32 playerID = in.readInt();
        // Not const, unlike the numbers, so that the strings can be moved into the row.
        QString nickname = in.readString(TextKind::Name);
        auto avatar = in.readOptionalStringNonZero(TextKind::Address);
        const double chips = in.readUnsignedMoneyAsSent();
        return std::make_shared<TableDetailGridModel>(entryID, playerID, std::move(nickname), std::move(avatar), chips);
    });
    LobbyEventDispatcher::dispatchGameSpecificEvent_PUSHT_LOBBY_TABLE_DETAIL(r);
}

} // namespace

// The handlers above are local to this file, so a row here is what makes one reachable. The view
// rows name their event as a third argument; the two closing messages and the pushes do not.
void registerWorkerFamily_TournamentLobby(Worker::HandlerTable& t)
{
    t.add(Move::s_t_lobby_viewANNOUNCED, viewAnnounced, LobbyEventDispatcher::T_LOBBY_VIEW_ANNOUNCED);
    t.add(Move::s_t_lobby_viewREGISTERING, viewRegistering, LobbyEventDispatcher::T_LOBBY_VIEW_REGISTERING);
    t.add(Move::s_t_lobby_viewRUNNING, viewRunning, LobbyEventDispatcher::T_LOBBY_VIEW_RUNNING);
    t.add(Move::s_t_lobby_viewCOMPLETED, viewCompleted, LobbyEventDispatcher::T_LOBBY_VIEW_COMPLETED);
    t.add(Move::s_t_lobby_viewInfo, viewInfo, LobbyEventDispatcher::T_LOBBY_VIEW_INFO);
    t.add(Move::s_t_lobby_viewSitnGoGridBuddy, viewSitnGoGridBuddy, LobbyEventDispatcher::T_LOBBY_VIEW_SITNGO_GRIDBUDDY);
    t.add(Move::s_t_lobby_viewMTTGridBuddy, viewMTTGridBuddy, LobbyEventDispatcher::T_LOBBY_VIEW_MTT_GRIDBUDDY);
    t.add(Move::s_t_tournamentLobbyCloseIfThisTournamentState, closeIfThisTournamentState);
    t.add(Move::s_t_lobby_viewLobby_tourneyNotFound, tourneyNotFound);

    t.add(Move::s_pushT_lobby_breaking, pushBreaking);
    t.add(Move::s_pushT_lobby_prizeSchedule, pushPrizeSchedule);
    t.add(Move::s_pushT_lobby_prizePool, pushPrizePool);
    t.add(Move::s_pushT_lobby_PlacementPaidList, pushPlacementPaidList);
    t.add(Move::s_pushT_lobby_remainingEntrantsAndTables, pushRemainingEntrantsAndTables);
    t.add(Move::s_pushT_lobby_blindsLevel, pushBlindsLevel);
    t.add(Move::s_pushT_lobby_players, pushT_lobby_players);
    t.add(Move::s_pushT_players, pushT_players);
    t.add(Move::s_pushT_lobby_chips, pushT_lobby_chips);
    t.add(Move::s_pushT_chips, pushT_chips);
    t.add(Move::s_pushT_lobby_bustoutSetPlacement, pushLobbyBustout);
    t.add(Move::s_pushT_bustoutSetPlacement, pushBustout);
    t.add(Move::s_pushT_lobby_tables_add, pushTablesAdd);
    t.add(Move::s_pushT_lobby_tables_remove, pushTablesRemove);
    t.add(Move::s_pushT_lobby_tables_update, pushTablesUpdate);
    t.add(Move::s_pushT_lobby_tables_update_moreThanOne, pushTablesUpdateMoreThanOne);
    t.add(Move::s_pushT_lobby_tables_detail, pushTablesDetail);
}

} // namespace felt
