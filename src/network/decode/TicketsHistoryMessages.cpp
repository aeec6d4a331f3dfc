/*
 * Decodes server replies about satellite tickets, a tournament's table info dialog and hand
 * histories, and passes them on as lobby events. registerWorkerFamily_TicketsHistory ties a move
 * code to a handler; the handler pulls fields from the WireReader, fills a shared response and
 * gives it to LobbyEventDispatcher. The reads are sequential, so their order is the message
 * format: a swapped, added or dropped read shifts the fields behind it. The handlers keep no state
 * between messages and do not use the worker.
 */
#include "constants/Move.h"
#include "events/LobbyEventDispatcher.h"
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
#include "models/TourneyInfoDialogEntryModel.h"
#include "network/Worker.h"
#include "network/decode/TournamentWire.h"

namespace felt {

using namespace decode;

namespace {

// Least size of one entry in bytes: two ints, an eight-byte amount and two more ints, 24 in all.
// It must follow the reads in tourneyTableInfoDialog.
constexpr qsizetype TABLE_INFO_ENTRY_MIN = 4 + 4 + 8 + 4 + 4;
// Least size of one hand, 52 bytes: four ids (16), the text (4), two times (16) and four card
// strings (16). A string counts as 4 bytes, its least share, since its length varies.
constexpr qsizetype HAND_MIN = 4 * 4 + 4 + 2 * 8 + 4 * 4;

void viewSatelliteTicket(Worker&, WireReader& in)
{
    // This reply has a layout of its own, shorter than the ticket kind's.
    auto t = std::make_shared<SatelliteTicketModel>();
    t->id = in.readInt();
    t->dateExpires = in.readDouble();
    t->dateCreated = in.readDouble();
    t->iconURL = in.readOptionalString(TextKind::Address);
    t->isExchangeable = in.readBool();
    t->exchangeCurrencyTypeID = in.readInt();
    t->exchangeAmount = in.readUnsignedMoney();
    t->name = in.readString(TextKind::Title);
    t->description = in.readString(TextKind::Message);
    t->doText();
    auto r = std::make_shared<ViewSatelliteTicketResponse>();
    r->satelliteTicketModel = t;
    // Both lists have the same layout, so swapping these two reads would still decode but put the
    // tournaments in the wrong list.
    r->tourneysThatUseThisTicket = readTourneyRefs(in);
    r->tourneysThatAwardThisTicket = readTourneyRefs(in);
    LobbyEventDispatcher::dispatch_VIEW_SATELLITE_TICKET(r);
}

void viewPlayersSatelliteTicket(Worker&, WireReader& in)
{
    auto r = std::make_shared<ViewSatelliteTicketForPlayerResponse>();
    r->satelliteTicketPlayerModel = SatelliteTicketPlayerModel::parse(in);
    r->satelliteTicketModel = SatelliteTicketModel::parse(in);
    r->tourneysThatUseThisTicket = readTourneyRefs(in);
    r->tourneysThatAwardThisTicket = readTourneyRefs(in);
    LobbyEventDispatcher::dispatch_VIEW_PLAYERS_SATELLITE_TICKET(r);
}

void exchangeSatelliteTicket(Worker&, WireReader& in)
{
    // The code comes first on the wire though the response takes the ticket id first. C++ leaves
    // the order of argument evaluation open, so the reads go into locals and not straight into the
    // call.
    const qint32 code = in.readInt();
    const qint32 ticketID = in.readInt();
    auto r = std::make_shared<ExchangeSatelliteTicketResponse>(
        ticketID, ExchangeSatelliteTicketResponse::messageForResponseCode(code), code);
    LobbyEventDispatcher::dispatch_T_EXCHANGE_SATELLITE_TICKET_RESPONSE(r);
}

void tourneysWithTicketAsEntrance(Worker&, WireReader& in)
{
    auto list = readTourneyRefs(in);
    // The message has no ticket id of its own; it is worked out from the list, which must happen
    // before the list is moved into the response.
    const qint32 ticketID = TourneysWSatelliteTicketAsEntranceTypeResponse::ticketIDOf(list);
    auto r = std::make_shared<TourneysWSatelliteTicketAsEntranceTypeResponse>(ticketID, std::move(list));
    LobbyEventDispatcher::dispatch_T_TOURNEYS_WITH_SATELLITE_TICKET_AS_ENTRANCETYPE_RESPONSE(r);
}

void tourneyTableInfoDialog(Worker&, WireReader& in)
{
    const qint32 gameTypeID = in.readInt();
    const qint32 tournamentID = in.readInt();
    auto r = std::make_shared<T_TourneyTableInfoDialogResponse>(gameTypeID, tournamentID);
    r->tournamentName = in.readString(TextKind::Title);
    r->entryState = in.readInt();
    r->entrants = in.readInt();
    r->remainingEntrants = in.readInt();
    r->remainingTables = in.readInt();
    r->entries = in.readInt();
    r->remainingEntries = in.readInt();
    r->largestStack = in.readUnsignedMoneyAsSent();
    r->smallestStack = in.readUnsignedMoneyAsSent();
    r->averageStack = in.readUnsignedMoneyAsSent();
    r->isBreaksInTourney = in.readBool();
    r->nextBreakTimeUntil = in.readDouble();
    r->breakState = in.readInt();
    r->breakingForAmountOfTimeMS = in.readDouble();
    readLevels(in, *r);
    // readList gets the least entry size along with the lambda that decodes one entry. The locals
    // fix the order of the five reads.
    r->hisEntries = in.readList(TABLE_INFO_ENTRY_MIN, [](WireReader& in) {
        const qint32 entryID = in.readInt();
        const qint32 tableID = in.readInt();
        const double chips = in.readUnsignedMoneyAsSent();
        const qint32 placement = in.readInt();
        const qint32 total = in.readInt();
        return std::make_shared<TourneyInfoDialogEntryModel>(entryID, tableID, chips, placement, total);
    });
    LobbyEventDispatcher::dispatchGameSpecific_T_TOURNEY_TABLE_INFO_DIALOG(r);
}

void handHistory(Worker&, WireReader& in)
{
    const qint32 gameTypeID = in.readInt();
    const qint32 gameTourneyID = in.readInt();
    const qint32 tableID = in.readInt();
    // The flag does not shorten the message: the numbers and text behind it are read in either
    // case, and listeners get the flag to tell the cases apart.
    const bool isFound = in.readBool();
    const double number = in.readDouble();
    const double next = in.readDouble();
    const double previous = in.readDouble();
    const QString text = in.readString(TextKind::Document);
    auto r = std::make_shared<HandHistoryResponse>(gameTypeID, gameTourneyID, tableID, isFound, number, next, previous, text);
    LobbyEventDispatcher::dispatchGameSpecificEvent_HAND_HISTORY(r);
}

void handHistoryForPeriod(Worker&, WireReader& in)
{
    auto r = std::make_shared<HAND_HISTORY_FOR_PERIOD_Response>();
    // The count comes before the room.
    const qint32 count = in.readInt();
    r->roomTypeID = in.readInt();
    r->roomID = in.readInt();
    // Checked only here, where the hands start, against 52 bytes a hand: a count of 10 stands for
    // at least 520 bytes. Loop and reserve use the checked n, not the raw count.
    const qint32 n = checkedCount<std::shared_ptr<HandHistoryModel>>(in, count, HAND_MIN);
    r->handHistoryArray.reserve(n);
    for (qint32 i = 0; i < n; ++i) {
        const qint32 id = in.readInt();
        const qint32 gameTypeID = in.readInt();
        const qint32 gameTourneyID = in.readInt();
        const qint32 tableID = in.readInt();
        const QString text = in.readString(TextKind::Document);
        const double started = in.readDouble();
        const double finished = in.readDouble();
        const QString card1 = in.readString(TextKind::Code);
        const QString card2 = in.readString(TextKind::Code);
        // The last two cards may be absent, but their fields are still read for each hand so that
        // the next hand starts at the right place.
        const auto card3 = in.readOptionalString(TextKind::Code);
        const auto card4 = in.readOptionalString(TextKind::Code);
        r->handHistoryArray.append(std::make_shared<HandHistoryModel>(
            id, gameTypeID, gameTourneyID, tableID, text, started, finished, card1, card2, card3, card4));
    }
    LobbyEventDispatcher::dispatch_HAND_HISTORY_FOR_PERIOD(r);
}

} // namespace

// Each row joins a move code, its handler and the event that handler dispatches; the three must be
// changed together.
void registerWorkerFamily_TicketsHistory(Worker::HandlerTable& t)
{
    t.add(Move::s_t_viewSatelliteTicketResponse, viewSatelliteTicket, LobbyEventDispatcher::VIEW_SATELLITE_TICKET);
    t.add(Move::s_t_viewPlayersSatelliteTicketResponse, viewPlayersSatelliteTicket, LobbyEventDispatcher::VIEW_PLAYERS_SATELLITE_TICKET);
    t.add(Move::s_t_exchangeSatelliteTicketResponse, exchangeSatelliteTicket, LobbyEventDispatcher::T_EXCHANGE_SATELLITE_TICKET_RESPONSE);
    t.add(Move::s_t_getTourneysWSatelliteTicketAsEntranceTypeResponse, tourneysWithTicketAsEntrance, LobbyEventDispatcher::T_TOURNEYS_WITH_SATELLITE_TICKET_AS_ENTRANCETYPE_RESPONSE);
    t.add(Move::s_t_tourneyTableInfoDialog, tourneyTableInfoDialog, LobbyEventDispatcher::T_TOURNEY_TABLE_INFO_DIALOG);
    t.add(Move::s_handHistory, handHistory, LobbyEventDispatcher::HAND_HISTORY);
    t.add(Move::s_handHistoryForPeriod, handHistoryForPeriod, LobbyEventDispatcher::HAND_HISTORY_FOR_PERIOD);
}

} // namespace felt
