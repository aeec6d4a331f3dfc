/*
 * Feeds hand-built satellite ticket, tournament table info and hand history messages to the worker
 * and checks the response objects that come out as events. A test writes the fields in wire order
 * with PayloadBuilder, passes the bytes to worker.processEvent, then takes the latest response of
 * an event name with last and compares its fields. The expected values depend on the exact order
 * of the builder calls, so a field added to a message or moved within it has to be added or moved
 * here too. Many neighbouring fields carry different numbers, so a swapped read shows up.
 */
#include "DecodeFixture.h"

#include "constants/Move.h"
#include "events/responses/ExchangeSatelliteTicketResponse.h"
#include "events/responses/HAND_HISTORY_FOR_PERIOD_Response.h"
#include "events/responses/HandHistoryResponse.h"
#include "events/responses/T_TourneyTableInfoDialogResponse.h"
#include "events/responses/TourneysWSatelliteTicketAsEntranceTypeResponse.h"
#include "events/responses/ViewSatelliteTicketForPlayerResponse.h"
#include "events/responses/ViewSatelliteTicketResponse.h"
#include "models/HandHistoryModel.h"
#include "models/SatelliteTicketModel.h"
#include "models/SatelliteTicketPlayerModel.h"
#include "models/T_TourneysWSatelliteTicketAsEntranceOrPrizeTypeModel.h"
#include "models/TourneyInfoDialogEntryModel.h"

using namespace felt;
using namespace felt::test;

namespace {

// Appends one tournament reference to b and returns b for chaining. Callers write the number of
// references themselves before the first one; only the ticket and the tournament id vary, so the
// tests tell references apart by those two.
PayloadBuilder& tourneyRef(PayloadBuilder& b, qint32 ticket, qint32 tournamentID)
{
    return b.i32(ticket).str("10.0.0.2:9000").i32(tournamentID).i32(2).i32(50).i32(0).i32(12).i32(2).i32(90).i32(1)
        .f64(1.7e12).i32(0).str("Sat");
}

class TicketsDecode : public DecodeTest {
protected:
    void SetUp() override
    {
        DecodeTest::SetUp();
        watch({ "VIEW_SATELLITE_TICKET", "VIEW_PLAYERS_SATELLITE_TICKET", "T_EXCHANGE_SATELLITE_TICKET_RESPONSE",
            "T_TOURNEYS_WITH_SATELLITE_TICKET_AS_ENTRANCETYPE_RESPONSE", "T_TOURNEY_TABLE_INFO_DIALOG", "HAND_HISTORY",
            "HAND_HISTORY_FOR_PERIOD" });
    }
};

} // namespace

TEST_F(TicketsDecode, TicketViews)
{
    // Both dates are 0 and the icon is a bare 0: the dates come back as empty strings and the icon
    // as no value at all. The exchange amount 500 is read as 5.0, a hundredth of what is sent.
    PayloadBuilder v(Move::s_t_viewSatelliteTicketResponse);
    v.i32(5).f64(0).f64(0).i32(0).boolean(true).i32(1).f64(500).str("Ticket").str("d");
    // The tournaments that use the ticket come first, then those that award it, each list led by
    // its own count: 2 and 0 here.
    v.i32(2);
    tourneyRef(v, 5, 70);
    tourneyRef(v, 5, 71);
    v.i32(0);
    worker.processEvent(v.compressedPayload());
    const auto r = last<ViewSatelliteTicketResponse>("VIEW_SATELLITE_TICKET");
    ASSERT_TRUE(r && r->satelliteTicketModel);
    const SatelliteTicketModel& t = *r->satelliteTicketModel;
    EXPECT_EQ(t.id, 5);
    EXPECT_FALSE(t.iconURL.has_value());
    EXPECT_TRUE(t.dateExpiresString.isEmpty());
    EXPECT_TRUE(t.dateCreatedString.isEmpty());
    EXPECT_EQ(t.exchangeAmount, 5.0);
    EXPECT_FALSE(t.exchangeCurrencyString.isEmpty());
    EXPECT_EQ(t.name, "Ticket");
    ASSERT_EQ(r->tourneysThatUseThisTicket.size(), 2);
    EXPECT_EQ(r->tourneysThatUseThisTicket[1]->tournamentID, 71);
    EXPECT_EQ(r->tourneysThatUseThisTicket[1]->IP_PORT, "10.0.0.2:9000");
    EXPECT_EQ(r->tourneysThatUseThisTicket[1]->maxPlayers, 90);
    EXPECT_EQ(r->tourneysThatUseThisTicket[1]->tournamentName, "Sat");
    EXPECT_TRUE(r->tourneysThatAwardThisTicket.isEmpty());

    PayloadBuilder p(Move::s_t_viewPlayersSatelliteTicketResponse);
    // The player's own ticket (80) comes before the ticket it refers to (5), and the same two
    // lists follow. This time the first is empty and the second has one entry, so 72 has to land
    // among the awarding tournaments.
    p.i32(80).i32(5).i32(7).boolean(false).f64(1.6e12).f64(0).str("").i32(1).i32(-1);
    p.i32(5).i32(1).i32(-1).f64(0).f64(0).str("").str("").str("Ticket").str("").boolean(false).i32(0).f64(0);
    p.i32(0).i32(1);
    tourneyRef(p, 5, 72);
    worker.processEvent(p.compressedPayload());
    const auto pr = last<ViewSatelliteTicketForPlayerResponse>("VIEW_PLAYERS_SATELLITE_TICKET");
    ASSERT_TRUE(pr);
    EXPECT_EQ(pr->satelliteTicketPlayerModel->id, 80);
    EXPECT_EQ(pr->satelliteTicketModel->name, "Ticket");
    ASSERT_EQ(pr->tourneysThatAwardThisTicket.size(), 1);
    EXPECT_EQ(pr->tourneysThatAwardThisTicket[0]->tournamentID, 72);

    // Codes 6 and 1 come with a message while 7 and 0 leave it empty. The event is raised either
    // way, so whoever shows the message has to cope with an empty one.
    for (const auto& [code, hasText] : { std::pair { 6, true }, std::pair { 1, true }, std::pair { 7, false }, std::pair { 0, false } }) {
        worker.processEvent(PayloadBuilder(Move::s_t_exchangeSatelliteTicketResponse).i32(code).i32(80).payload());
        const auto e = last<ExchangeSatelliteTicketResponse>("T_EXCHANGE_SATELLITE_TICKET_RESPONSE");
        EXPECT_EQ(e->responseCode, code);
        EXPECT_EQ(e->playersSatelliteTicketID, 80);
        EXPECT_EQ(!e->message.isEmpty(), hasText) << code;
    }

    PayloadBuilder l(Move::s_t_getTourneysWSatelliteTicketAsEntranceTypeResponse);
    // The body has no ticket id beside the references, so the response derives it from them:
    // tickets 4 and 9 give 9, the last one's, and an empty list gives 0.
    l.i32(2);
    tourneyRef(l, 4, 70);
    tourneyRef(l, 9, 71);
    worker.processEvent(l.payload());
    EXPECT_EQ(last<TourneysWSatelliteTicketAsEntranceTypeResponse>("T_TOURNEYS_WITH_SATELLITE_TICKET_AS_ENTRANCETYPE_RESPONSE")->salliteTicketID, 9);
    worker.processEvent(PayloadBuilder(Move::s_t_getTourneysWSatelliteTicketAsEntranceTypeResponse).i32(0).payload());
    EXPECT_EQ(last<TourneysWSatelliteTicketAsEntranceTypeResponse>("T_TOURNEYS_WITH_SATELLITE_TICKET_AS_ENTRANCETYPE_RESPONSE")->salliteTicketID, 0);
}

TEST_F(TicketsDecode, TableInfoAndHandHistories)
{
    PayloadBuilder i(Move::s_t_tourneyTableInfoDialog);
    // A level is sent as its number and three amounts, of which the small blind is the second: 50,
    // 100, 200 gives 100, not divided by 100.
    i.i32(50).i32(7).str("Sunday").i32(1).i32(90).i32(80).i32(9).i32(95).i32(85).f64(9000).f64(100).f64(1500);
    i.boolean(true).f64(111).i32(4).f64(222); // next break, then the state, then time left
    i.i32(2).i32(5).f64(50).f64(100).f64(200).boolean(false).i32(6).f64(75).f64(150).f64(300).f64(60000);
    i.i32(1).i32(900).i32(3).f64(0).i32(12).i32(80);
    worker.processEvent(i.compressedPayload());
    const auto t = last<T_TourneyTableInfoDialogResponse>("T_TOURNEY_TABLE_INFO_DIALOG");
    ASSERT_TRUE(t);
    // The body carries only the game type and the tournament, so the table part of the identity is
    // filled with -1.
    EXPECT_EQ(std::tuple(t->gameTypeID, t->gameTourneyID, t->tableID), std::tuple(50, 7, -1));
    EXPECT_EQ(t->nextBreakTimeUntil, 111.0);
    EXPECT_EQ(t->breakState, 4);
    EXPECT_EQ(t->breakingForAmountOfTimeMS, 222.0);
    EXPECT_EQ(t->smallBlind, 100.0);
    EXPECT_EQ(t->nextLevelTimeUntil, 60000.0);
    ASSERT_EQ(t->hisEntries.size(), 1);
    EXPECT_EQ(t->hisEntries[0]->tableID, 3);
    EXPECT_EQ(t->hisEntries[0]->totalEntries, 80);

    // The integer after the identity is the found flag; with 0 the text is still kept. Of the
    // three hand numbers the previous one is sent last: 1000, after 1001 and 1002.
    worker.processEvent(PayloadBuilder(Move::s_handHistory).i32(3).i32(-1).i32(42).i32(0).f64(1001).f64(1002).f64(1000)
            .str("hand text").compressedPayload());
    const auto h = last<HandHistoryResponse>("HAND_HISTORY");
    ASSERT_TRUE(h);
    EXPECT_EQ(std::tuple(h->gameTypeID, h->gameTourneyID, h->tableID), std::tuple(3, -1, 42));
    EXPECT_FALSE(h->isFound);
    EXPECT_EQ(h->handNumberPrevious, 1000.0);
    EXPECT_EQ(h->handHistoryText, "hand text");

    // The count of hands leads the body, before the room, though the records come after it. A
    // count of 0 still raises the event, with an empty list.
    worker.processEvent(PayloadBuilder(Move::s_handHistoryForPeriod).i32(0).i32(2).i32(9).compressedPayload());
    auto p = last<HAND_HISTORY_FOR_PERIOD_Response>("HAND_HISTORY_FOR_PERIOD");
    ASSERT_TRUE(p);
    EXPECT_EQ(std::tuple(p->roomTypeID, p->roomID), std::tuple(2, 9));
    EXPECT_TRUE(p->handHistoryArray.isEmpty());

    // Cards three and four of the first hand are bare zeros, read as no card. The second hand has
    // all four, and its 2c must not turn up in the first hand's cards string.
    worker.processEvent(PayloadBuilder(Move::s_handHistoryForPeriod).i32(2).i32(2).i32(9)
            .i32(1).i32(3).i32(-1).i32(42).str("a").f64(1.6e12).f64(1.6e12).str("As").str("Kd").i32(0).i32(0)
            .i32(2).i32(5).i32(-1).i32(43).str("b").f64(1.6e12).f64(1.6e12).str("2c").str("3c").str("4c").str("5c")
            .compressedPayload());
    p = last<HAND_HISTORY_FOR_PERIOD_Response>("HAND_HISTORY_FOR_PERIOD");
    ASSERT_EQ(p->handHistoryArray.size(), 2);
    EXPECT_FALSE(p->handHistoryArray[0]->playerCard3.has_value());
    EXPECT_FALSE(p->handHistoryArray[0]->playerCardsString.contains("2c"));
    EXPECT_EQ(p->handHistoryArray[1]->playerCard4, QString("5c"));
    EXPECT_EQ(p->handHistoryArray[1]->tableID, 43);

    // A hand count the body can't hold drops the message.
    seen.clear();
    // The body ends right after the room, so there are no bytes behind the 1000 hands it promises.
    worker.processEvent(PayloadBuilder(Move::s_handHistoryForPeriod).i32(1000).i32(2).i32(9).compressedPayload());
    EXPECT_TRUE(seen.isEmpty());
}
