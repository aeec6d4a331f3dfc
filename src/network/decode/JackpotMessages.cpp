// Bad-beat jackpots: banner pushes, the host's replies, and a hit at a table.

#include "bbj/BadbeatJackPotWon.h"
#include "bbj/BadbeatJackpot.h"
#include "constants/Move.h"
#include "controllers/TableController.h"
#include "controllers/TableControllerFactory.h"
#include "events/LobbyEventDispatcher.h"
#include "events/responses/BBJ_VIEW_AddUpdate_Response.h"
#include "events/responses/BBJ_VIEW_AmountUpdate_Response.h"
#include "events/responses/BBJ_VIEW_RemoveReplace_Response.h"
#include "events/responses/BBJ_WON_Response.h"
#include "events/responses/PrivateRooms_addBBJ_success_Response.h"
#include "events/responses/PrivateRooms_host_getBBJs_Response.h"
#include "events/responses/PrivateRooms_updateBBJ_success_Response.h"
#include "network/ServerConnection.h"
#include "network/Worker.h"
#include "network/decode/RecordReading.h"

#include <QLoggingCategory>

namespace felt {

namespace {

using decode::listOf;
using decode::make;
using LED = LobbyEventDispatcher;

Q_LOGGING_CATEGORY(lcJackpot, "felt.decode.jackpot")

// Reaches only the table's controller, and only from the table's own server.
void won(Worker& w, WireReader& in)
{
    // The ids are read one statement at a time because C++ leaves the evaluation order of function
    // arguments open; reads placed inside the make call could take the fields in the wrong order.
    const qint32 gameTypeID = in.readInt();
    const qint32 gameTourneyID = in.readInt();
    const qint32 tableID = in.readInt();
    const qint32 roomTypeID = in.readInt();
    const qint32 roomID = in.readInt();
    const auto r = make<BBJ_WON_Response>(
        gameTypeID, gameTourneyID, tableID, roomTypeID, roomID, BadbeatJackPotWon::parse(in));
    // The lookup key joins this connection's IP_Port with the game type, tourney and table ids, so
    // equal ids arriving on another server's connection don't match this table.
    const auto controller = TableControllerFactory::getControllerOnConnection(
        w.parent().IP_Port, r->gameTypeID, r->gameTourneyID, r->tableID);
    // The jackpot record has been parsed by now, so a hit for a table that has no controller is
    // dropped with a debug line and nothing else happens.
    if (!controller) {
        qCDebug(lcJackpot) << "jackpot hit for a table without a controller" << gameTypeID << gameTourneyID
                           << tableID;
        return;
    }
    controller->badbeatJackpotWon(r->badbeatJackPotWon);
}

// Carries only the id and the new amount, not a whole BadbeatJackpot, so a listener has to find
// the jackpot it belongs to by bbjID.
void amountUpdate(Worker&, WireReader& in)
{
    auto r = make<BBJ_VIEW_AmountUpdate_Response>();
    r->bbjID = in.readInt();
    r->amount = in.readUnsignedMoney();
    LED::dispatch_BBJ_VIEW_AmountUpdate(r);
}

// The replacement follows only when its flag is exactly 1.
void removeReplace(Worker&, WireReader& in)
{
    auto r = make<BBJ_VIEW_RemoveReplace_Response>();
    // The jackpot to remove comes first on the wire. With any flag but 1, newBBJ keeps the value
    // it was made with and the event goes out all the same.
    r->removeBBJ = BadbeatJackpot::parse(in);
    if (in.readInt() == 1)
        r->newBBJ = BadbeatJackpot::parse(in);
    LED::dispatch_BBJ_VIEW_RemoveReplace(r);
}

// One event serves both add and update; nothing read here tells the two apart.
void addUpdate(Worker&, WireReader& in)
{
    auto r = make<BBJ_VIEW_AddUpdate_Response>();
    r->bbjModel = BadbeatJackpot::parse(in);
    LED::dispatch_BBJ_VIEW_AddUpdate(r);
}

void addSuccess(Worker&, WireReader& in)
{
    auto r = make<PrivateRooms_addBBJ_success_Response>();
    r->roomTypeID = in.readInt();
    r->roomID = in.readInt();
    LED::dispatch_PRIVATE_ROOM_ADD_BBJ_SUCCESS(r);
}

// Same two ids as addSuccess, with the live flag after them.
void updateSuccess(Worker&, WireReader& in)
{
    auto r = make<PrivateRooms_updateBBJ_success_Response>();
    r->roomTypeID = in.readInt();
    r->roomID = in.readInt();
    r->isLive = in.readBool();
    LED::dispatch_PRIVATE_ROOM_UPDATE_BBJ_SUCCESS(r);
}

// The ids name the room the list belongs to; listOf then reads the jackpots that follow.
void hostGetBBJs(Worker&, WireReader& in)
{
    auto r = make<PrivateRooms_host_getBBJs_Response>();
    r->roomTypeID = in.readInt();
    r->roomID = in.readInt();
    r->bbjs = listOf<BadbeatJackpot>(in);
    LED::dispatch_PRIVATE_ROOM_HOST_GET_BBJs(r);
}

} // namespace

// The three private-room replies also pass the event their handler dispatches, and the two must be
// kept in step. The won, amountUpdate, removeReplace and addUpdate handlers are added without one.
void registerWorkerFamily_Jackpot(Worker::HandlerTable& t)
{
    t.add(Move::s_bbjWon2, won);
    t.add(Move::s_bbjView_amountUpdate, amountUpdate);
    t.add(Move::s_bbjView_RemoveReplace2, removeReplace);
    t.add(Move::s_bbjView_addUpdate2, addUpdate);
    t.add(Move::s_privateRooms_addBBJ_success2, addSuccess, LED::PRIVATE_ROOM_ADD_BBJ_SUCCESS);
    t.add(Move::s_privateRooms_updateBBJ_success, updateSuccess, LED::PRIVATE_ROOM_UPDATE_BBJ_SUCCESS);
    t.add(Move::s_privateRooms_host_getBBJs2, hostGetBBJs, LED::PRIVATE_ROOM_HOST_GET_BBJs);
}

} // namespace felt
