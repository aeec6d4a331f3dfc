// The slot lottery's replies: room replies to the form, the long-press dialog and the
// reports; table replies to the lottery table screen; the server's call back to a game.

#include "constants/Move.h"
#include "events/LobbyEventDispatcher.h"
#include "events/responses/SLOT_LOTTO_ADD_CURRENCY_POPULATE_DIALOG_Response.h"
#include "events/responses/SLOT_LOTTO_ADD_CURRENCY_Response.h"
#include "events/responses/SLOT_LOTTO_CASHOUT_Response.h"
#include "events/responses/SLOT_LOTTO_CREATE_QUERY_Response.h"
#include "events/responses/SLOT_LOTTO_CREATE_Response.h"
#include "events/responses/SLOT_LOTTO_LONG_PRESS_Response.h"
#include "events/responses/SLOT_LOTTO_REPORTING_GAME_DETAIL_Response.h"
#include "events/responses/SLOT_LOTTO_REPORTING_Response.h"
#include "events/responses/SLOT_LOTTO_VIEW_TABLE_Response.h"
#include "events/responses/SLOT_LOTTO_WAGER_REQUEST_Response.h"
#include "models/SlotLotto_GameModel.h"
#include "network/Worker.h"

namespace felt {

namespace {

using LED = LobbyEventDispatcher;

// The handlers here hand over an unread reader, so the order of the fields is set in the
// response's parse and not in this file. A change to the wire format belongs there.
void createQuery(Worker&, WireReader& in)
{
    LED::dispatch_SLOT_LOTTO_CREATE_QUERY(SLOT_LOTTO_CREATE_QUERY_Response::parse(in));
}

void create(Worker&, WireReader& in)
{
    LED::dispatch_SLOT_LOTTO_CREATE(SLOT_LOTTO_CREATE_Response::parse(in));
}

void longPress(Worker&, WireReader& in)
{
    LED::dispatch_SLOT_LOTTO_LONG_PRESS(SLOT_LOTTO_LONG_PRESS_Response::parse(in));
}

// Goes out through a game-specific dispatch, as do wager and the two add-currency replies. The
// parsed response is the sole argument, so this handler adds no game id of its own.
void viewTable(Worker&, WireReader& in)
{
    LED::dispatchGameSpecificEvent_SLOT_LOTTO_VIEW_TABLE(SLOT_LOTTO_VIEW_TABLE_Response::parse(in));
}

void wager(Worker&, WireReader& in)
{
    LED::dispatchGameSpecificEvent_SLOT_LOTTO_WAGER_REQUEST(SLOT_LOTTO_WAGER_REQUEST_Response::parse(in));
}

void addCurrencyPopulateDialog(Worker&, WireReader& in)
{
    LED::dispatchGameSpecificEvent_SLOT_LOTTO_ADD_CURRENCY_POPULATE_DIALOG(
        SLOT_LOTTO_ADD_CURRENCY_POPULATE_DIALOG_Response::parse(in));
}

void addCurrency(Worker&, WireReader& in)
{
    LED::dispatchGameSpecificEvent_SLOT_LOTTO_ADD_CURRENCY(SLOT_LOTTO_ADD_CURRENCY_Response::parse(in));
}

// Uses the plain dispatch, although wager and addCurrency, its neighbours, use the game-specific
// one. Copying one of those as a pattern would change the route.
void cashout(Worker&, WireReader& in)
{
    LED::dispatch_SLOT_LOTTO_CASHOUT(SLOT_LOTTO_CASHOUT_Response::parse(in));
}

// RoomReportMessages.cpp has a function with this same name and signature. The unnamed namespaces
// keep the two apart, so both files must go on being compiled as separate units.
void reporting(Worker&, WireReader& in)
{
    LED::dispatch_SLOT_LOTTO_REPORTING(SLOT_LOTTO_REPORTING_Response::parse(in));
}

void reportingGameDetail(Worker&, WireReader& in)
{
    LED::dispatch_SLOT_LOTTO_REPORTING_GAME_DETAIL(SLOT_LOTTO_REPORTING_GAME_DETAIL_Response::parse(in));
}

// Parses a whole game model instead of a response type and passes it straight to the event.
void reconnectTable(Worker&, WireReader& in)
{
    LED::dispatch_SLOT_LOTTO_GAME_RECONNECT_TABLE(SlotLotto_GameModel::parse(in));
}

} // namespace

// The id in the third argument doesn't follow from the kind of dispatch. viewTable, wager and
// reconnectTable are added without one, while the two add-currency replies have one even though
// they are dispatched as game-specific events. Check the line itself before adding or moving an
// entry.
void registerWorkerFamily_SlotLotto(Worker::HandlerTable& t)
{
    t.add(Move::s_slot_lotto_create_query, createQuery, LED::SLOT_LOTTO_CREATE_QUERY);
    t.add(Move::s_slot_lotto_create, create, LED::SLOT_LOTTO_CREATE);
    t.add(Move::s_slot_lotto_longPress, longPress, LED::SLOT_LOTTO_LONG_PRESS);
    t.add(Move::s_slot_lotto_viewTable, viewTable);
    t.add(Move::s_slot_lotto_wager_request, wager);
    t.add(Move::s_slot_lotto_addCurrencyPopulateDialog, addCurrencyPopulateDialog, LED::SLOT_LOTTO_ADD_CURRENCY_POPULATE_DIALOG);
    t.add(Move::s_slot_lotto_addCurrency, addCurrency, LED::SLOT_LOTTO_ADD_CURRENCY);
    t.add(Move::s_slot_lotto_cashout, cashout, LED::SLOT_LOTTO_CASHOUT);
    t.add(Move::s_slot_lotto_reporting, reporting, LED::SLOT_LOTTO_REPORTING);
    t.add(Move::s_slot_lotto_reporting_gameDetail, reportingGameDetail, LED::SLOT_LOTTO_REPORTING_GAME_DETAIL);
    t.add(Move::s_slot_lotto_reconnectTable, reconnectTable);
}

} // namespace felt
