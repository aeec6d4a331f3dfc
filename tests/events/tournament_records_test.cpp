/*
 * Checks the tournament records: the identity by which they are matched to listeners, the room and
 * tournament ids kept beside it, the defaults, and the texts built from their fields. A record
 * about a whole tournament has tableID -1 in its identity, while one about a table names that
 * table. The last two tests build a dialog text and the clock lines; they register their key texts
 * first, and keyText gives the expected line for a key and its values.
 */
#include "events/responses/ExchangeSatelliteTicketResponse.h"
#include "events/responses/InsufficientGoldTourneyResponse.h"
#include "events/responses/PRIVATE_ROOM_TEMPLATE_GET_ALL_response.h"
#include "events/responses/PushT_BustOutSetPlacementResponse.h"
#include "events/responses/PushT_EnrolledUnenrolledMoreThanOneResponse.h"
#include "events/responses/PushT_EnrolledUnenrolledResponse.h"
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
#include "events/responses/PushT_TournamentStateChangeResponse.h"
#include "events/responses/ReconnectTourneynSitnGoTableResponse.h"
#include "events/responses/T_CloseIfThisTournamentStateResponse.h"
#include "events/responses/T_Lobby_ViewANNOUNCEDResponse.h"
#include "events/responses/T_Lobby_ViewCOMPLETEDResponse.h"
#include "events/responses/T_Lobby_ViewInfoResponse.h"
#include "events/responses/T_Lobby_ViewMTTGridBuddyResponse.h"
#include "events/responses/T_Lobby_ViewREGISTERINGResponse.h"
#include "events/responses/T_Lobby_ViewRUNNINGResponse.h"
#include "events/responses/T_Lobby_ViewSitnGoGridBuddyResponse.h"
#include "events/responses/T_MoveToTableResponse.h"
#include "events/responses/T_MultiEntryMergeSeatsPlayerSpecificResponse.h"
#include "events/responses/T_ReconnectTourneyResponse.h"
#include "events/responses/T_ReentryPlayerBustedOutResponse.h"
#include "events/responses/T_ReentryQueryResponse.h"
#include "events/responses/T_RegisterQueryResponse.h"
#include "events/responses/T_RegisterUnregisterResponse.h"
#include "events/responses/T_TourneyTableInfoDialogResponse.h"
#include "events/responses/T_UnregisterQueryResponse.h"
#include "events/responses/T_ViewTableAsObserverResponse.h"
#include "events/responses/T_ViewTableResponse.h"
#include "events/responses/T_ViewTournamentInfoResponse.h"
#include "events/responses/T_ViewTournamentViewResponse.h"
#include "events/responses/TourneysWSatelliteTicketAsEntranceTypeResponse.h"
#include "events/responses/ViewSatelliteTicketForPlayerResponse.h"
#include "events/responses/ViewSatelliteTicketResponse.h"
#include "constants/BreakState.h"
#include "constants/LevelState.h"
#include "wire/WireReader.h"
#include "support/RecordFixtures.h"

#include <gtest/gtest.h>

#include <type_traits>

using namespace felt;
using felt::test::keyText;

namespace {

// Every tournament-wide record reaches the listeners of its game type and tournament.
template <class R, class... A>
void expectTournamentIdentity(A... roomFirst)
{
    // roomFirst is either empty or the pair 2, 7, so one template serves both constructor shapes:
    // (19, 4242) and (2, 7, 19, 4242). The caller names R, and the pack is deduced from the
    // arguments.
    const R r(roomFirst..., 19, 4242);
    // isMatch compares all three ids, so this also proves that the record set its tableID to -1 by
    // itself. The type name is printed because a failure of any record is reported at this same
    // line.
    EXPECT_TRUE(r.isMatch(GameIDResponse(19, 4242, -1))) << typeid(R).name();
}

TEST(TournamentRecords, TournamentRecordsCarryTableMinusOne)
{
    expectTournamentIdentity<T_Lobby_ViewANNOUNCEDResponse>();
    expectTournamentIdentity<T_Lobby_ViewREGISTERINGResponse>();
    expectTournamentIdentity<T_Lobby_ViewRUNNINGResponse>();
    expectTournamentIdentity<T_Lobby_ViewCOMPLETEDResponse>();
    expectTournamentIdentity<T_Lobby_ViewInfoResponse>();
    expectTournamentIdentity<T_Lobby_ViewMTTGridBuddyResponse>();
    expectTournamentIdentity<T_Lobby_ViewSitnGoGridBuddyResponse>();
    expectTournamentIdentity<PushT_Lobby_RemainingEntrantsAndTablesResponse>();
    expectTournamentIdentity<PushT_Lobby_BreakingResponse>();
    expectTournamentIdentity<PushT_Lobby_PrizeScheduleResponse>();
    expectTournamentIdentity<PushT_Lobby_PrizePoolResponse>();
    expectTournamentIdentity<PushT_Lobby_PlacementPaidListResponse>();
    // These records take roomTypeID and roomID ahead of the game type and the tournament.
    expectTournamentIdentity<PushT_TournamentStateChangeResponse>(2, 7);
    expectTournamentIdentity<PushT_EnrolledUnenrolledResponse>(2, 7);
    expectTournamentIdentity<PushT_EnrolledUnenrolledMoreThanOneResponse>(2, 7);
    expectTournamentIdentity<PushT_Lobby_PlayersResponse>(2, 7);
    expectTournamentIdentity<PushT_Lobby_ChipsResponse>(2, 7);
    expectTournamentIdentity<PushT_BustOutSetPlacementResponse>(2, 7);
    expectTournamentIdentity<PushT_Lobby_BustOutSetPlacementResponse>(2, 7);
    expectTournamentIdentity<PushT_Lobby_BlindsLevelResponse>(2, 7);
    expectTournamentIdentity<PushT_Lobby_Tables_AddResponse>(2, 7);
    expectTournamentIdentity<PushT_Lobby_Tables_RemoveResponse>(2, 7);
    expectTournamentIdentity<PushT_Lobby_Tables_UpdateResponse>(2, 7);
    expectTournamentIdentity<PushT_Lobby_Tables_UpdateMoreThanOneResponse>(2, 7);
    expectTournamentIdentity<PushT_Lobby_Tables_DetailResponse>(2, 7);
    // No room ids from here on, apart from T_MultiEntryMergeSeatsPlayerSpecificResponse. A record
    // added to the list has to use the form that its constructor takes.
    expectTournamentIdentity<T_RegisterQueryResponse>();
    expectTournamentIdentity<T_UnregisterQueryResponse>();
    expectTournamentIdentity<T_ReentryQueryResponse>();
    expectTournamentIdentity<T_ReentryPlayerBustedOutResponse>();
    expectTournamentIdentity<T_RegisterUnregisterResponse>();
    expectTournamentIdentity<T_ReconnectTourneyResponse>();
    expectTournamentIdentity<T_MultiEntryMergeSeatsPlayerSpecificResponse>(2, 7);
    expectTournamentIdentity<T_TourneyTableInfoDialogResponse>();
    expectTournamentIdentity<T_CloseIfThisTournamentStateResponse>();
}

TEST(TournamentRecords, RoomAndTournamentIdAreKeptBesideTheIdentity)
{
    const PushT_Lobby_ChipsResponse chips(2, 7, 19, 4242);
    EXPECT_EQ(chips.roomTypeID, 2);
    EXPECT_EQ(chips.roomID, 7);
    EXPECT_TRUE(chips.entryIDsArray.isEmpty());
    const T_Lobby_ViewRUNNINGResponse view(19, 4242);
    // The tournament id is held twice, in tournamentID and in the gameTourneyID that isMatch
    // reads, so code that changes one must change the other to keep them equal.
    EXPECT_EQ(view.tournamentID, 4242);
    EXPECT_EQ(view.tableID, -1);
}

TEST(TournamentRecords, TableRecordsNameTheTableLeftAndJoined)
{
    T_MoveToTableResponse move(2, 7, 19, 4242, 3);
    // The destination is set after construction and leaves the identity alone: the record still
    // matches table 3, the one being left, and not table 5.
    move.moveToTableID = 5;
    EXPECT_TRUE(move.isMatch(GameIDResponse(19, 4242, 3)));
    EXPECT_EQ(move.roomID, 7);
    const T_ViewTableResponse view(2, 7, 13, 88, 1);
    EXPECT_TRUE(view.isMatch(GameIDResponse(13, 88, 1)));
    const T_ViewTableAsObserverResponse watch(2, 7, 19, 4242, 6, "Table 6", 9, "10.0.0.1:9000", false);
    EXPECT_TRUE(watch.isMatch(GameIDResponse(19, 4242, 6)));
    EXPECT_EQ(watch.playersPerTable, 9);
    EXPECT_EQ(watch.IP_Port, "10.0.0.1:9000");
}

TEST(TournamentRecords, DefaultsOfScreenBuiltAndCloseRecords)
{
    // Built without arguments, the record has ids of -1 and so names no tournament, while
    // tournamentState starts at 0.
    const T_ViewTournamentViewResponse view;
    EXPECT_EQ(view.tournamentID, -1);
    EXPECT_EQ(view.gameTypeID, -1);
    EXPECT_EQ(view.tournamentState, 0);
    // This constructor takes 4242 before 19, unlike the calls above, and the state as its sixth
    // value, 3, after a second 7.
    const T_ViewTournamentInfoResponse info(2, 7, 4242, 19, 7, 3, "h:1", "Sunday");
    EXPECT_EQ(info.tournamentState, 3);
    EXPECT_EQ(info.IP_Port, "h:1");
    // A tournament the server doesn't know closes the screens and opens nothing.
    const T_CloseIfThisTournamentStateResponse notFound(-1, 4242);
    EXPECT_EQ(notFound.openTournamentState, -1);
    // The unknown game type is matched as a plain -1: an identity of 19, 4242, -1 would not match
    // this record.
    EXPECT_TRUE(notFound.isMatch(GameIDResponse(-1, 4242, -1)));
}

TEST(TournamentRecords, InsufficientGoldTextNamesWhatHeHasThenTheCost)
{
    // The number beside the key equals the count of values that its text takes, 2 here, and the
    // same holds for the keys of the next test.
    const felt::test::ScopedKeyTexts texts{{"InsufficientGoldTourney", 2}};
    InsufficientGoldTourneyResponse r;
    // gold is the cost and hisAvailableGold is what the player has; they are set here in the
    // opposite order to the one the text uses. The whole amount 1 appears without decimals, and
    // 2.5 keeps its own.
    r.gold = 2.5;
    r.hisAvailableGold = 1;
    EXPECT_EQ(r.dialogText(), keyText("InsufficientGoldTourney", {"1", "2.5"}));
}

// The break and level lines that the running lobby shows from the fields of its view and pushes.
TEST(TournamentRecords, ClockStateTextsFromRunningFields)
{
    const felt::test::ScopedKeyTexts texts{{"BreakState.BREAKING_NOW", 1},
                                           {"BreakState.BREAKING_IN_X_TIME_1", 1},
                                           {"BreakState.BREAKING_IN_X_TIME_2", 1},
                                           {"LevelState.LEVEL_IN_X_TIME", 4}};
    PushT_Lobby_BreakingResponse breaking(19, 4242);
    breaking.isBreaksInTourney = true;
    breaking.breakState = BreakState::BREAKING_IN_X_TIME;
    // Times are in milliseconds: 65000 becomes 1 min 5 secs, and 300000 becomes 5 mins with the
    // empty seconds part dropped.
    breaking.nextBreakTimeUntil = 65000;
    breaking.breakingForAmountOfTimeMS = 300000;
    // Captures by reference, so each call reads the fields as they stand after the latest change.
    auto breakLine = [&] {
        return BreakState::lineText(breaking.breakState, breaking.isBreaksInTourney, breaking.nextBreakTimeUntil,
                                    breaking.breakingForAmountOfTimeMS);
    };
    EXPECT_EQ(breakLine(), keyText("BreakState.BREAKING_IN_X_TIME_1", {"1 min 5 secs"}));
    // With the state unchanged, a time of 0 until the break switches to the second text, which
    // gives the length of the break instead of the wait.
    breaking.nextBreakTimeUntil = 0;
    EXPECT_EQ(breakLine(), keyText("BreakState.BREAKING_IN_X_TIME_2", {"5 mins"}));
    breaking.breakState = BreakState::BREAKING_NOW;
    EXPECT_EQ(breakLine(), keyText("BreakState.BREAKING_NOW", {"5 mins"}));
    // The flag wins over the state: breakState is still BREAKING_NOW, yet the line is None. That
    // word is compared as a literal and has no key among the texts above.
    breaking.isBreaksInTourney = false;
    EXPECT_EQ(breakLine(), "None");

    PushT_Lobby_BlindsLevelResponse level(2, 7, 19, 4242);
    level.levelState = LevelState::LEVEL_IN_X_TIME;
    level.isNextLevel = true;
    level.nextLevelTimeUntil = 120000;
    level.nextSmallBlind = 50;
    level.nextBigBlind = 100;
    level.nextAnte = 10;
    // The values go into the text as wait, small blind, big blind and ante: 120000 is shown as 2
    // mins, and the amounts as plain whole numbers.
    EXPECT_EQ(LevelState::lineText(level.levelState, level.isNextLevel, level.nextLevelTimeUntil,
                                   level.nextSmallBlind, level.nextBigBlind, level.nextAnte),
              keyText("LevelState.LEVEL_IN_X_TIME", {"2 mins", "50", "100", "10"}));
}

} // namespace
