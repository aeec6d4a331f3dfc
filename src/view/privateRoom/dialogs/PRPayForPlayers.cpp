/*
 * Lists the accounts a host pays gold into for one room and lets the host add a player by
 * nickname. Requests go out through the room's connection, and the replies come back as lobby
 * events bound in bindReplies. The three list replies end in fill, which swaps the rows and
 * reports the new count. A success notice for added chips asks for the list again instead.
 */
#include "view/privateRoom/dialogs/PRPayForPlayers.h"

#include "Loc.h"
#include "constants/GameConstants.h"
#include "events/EventBundles.h"
#include "events/LobbyEventDispatcher.h"
#include "events/responses/PrivateRoomMemberResponses.h"
#include "network/MessageDispatcher.h"
#include "network/ServerConnection.h"
#include "privateRoom/CashierRules.h"
#include "view/helpers/UIHelper.h"
#include "view/helpers/network/NetworkHelper.h"

#include <QVariantMap>

namespace felt {

PRPayForPlayers::PRPayForPlayers(QObject* parent)
    : RoomIdentityScreen(parent)
{
}

// Disposing here, while m_players and this class's overrides still exist, matters because a
// virtual call from a base destructor would no longer reach them.
PRPayForPlayers::~PRPayForPlayers() { dispose(); }

QString PRPayForPlayers::getTag(int roomTypeID, int roomID)
{
    // Type 2 and room 15 give "PRPayForPlayers: roomTypeID: 2 roomID:15", so two rooms never share
    // a tag.
    return QStringLiteral("PRPayForPlayers: roomTypeID: %1 roomID:%2").arg(roomTypeID).arg(roomID);
}

ScreenConfigPtr PRPayForPlayers::screenConfig(int roomTypeID, int roomID, const QString& roomName, const QString& ipPort)
{
    // The role is fixed to host rather than passed in.
    return roomConfig(QStringLiteral("PRPayForPlayersView"), getTag(roomTypeID, roomID), roomTypeID, roomID, roomName,
        ipPort, GameConstants::ROOM_ROLE_HOST);
}

QString PRPayForPlayers::title() const { return LocArg(QStringLiteral("PayGoldForPlayers"), { m_roomName }); }

void PRPayForPlayers::bindReplies()
{
    using LED = LobbyEventDispatcher;
    // Whichever request a list answers, it replaces the rows.
    bindRoomReply<PrivateRooms_pay_for_player_query_Response>(LED::PRIVATE_ROOM_HOST_PAY_FOR_PLAYER_QUERY,
        [this](const PrivateRooms_pay_for_player_query_Response& r) { fill(r.players); });
    bindRoomReply<PrivateRooms_pay_for_player_add_Response>(LED::PRIVATE_ROOM_HOST_PAY_FOR_PLAYER_ADD,
        [this](const PrivateRooms_pay_for_player_add_Response& r) { fill(r.players); });
    bindRoomReply<PrivateRooms_pay_for_player_addGold_Response>(LED::PRIVATE_ROOM_HOST_PAY_FOR_PLAYER_ADD_GOLD,
        [this](const PrivateRooms_pay_for_player_addGold_Response& r) { fill(r.players); });
    // A refusal comes as a server dialog; this notice ends the loading look.
    listenValue<RoomLoadingStateReturn>(LED::PRIVATE_ROOM_GENERIC_RETURN_FROM_LOADING_STATE,
        [this](const RoomLoadingStateReturn& r) {
            // Both the type and the room must match, so a notice for another room leaves this
            // screen's loading state alone.
            if (r.roomTypeID == m_roomTypeID && isThisRoom(r.roomID))
                showContent();
        });
    listenValue<qint32>(LED::PRIVATE_ROOM_ADD_CHIPS_TO_PLAYER_SUCCESS, [this](qint32 roomID) {
        // This event brings only a room number and no rows, so the new totals have to be fetched.
        if (isThisRoom(roomID))
            load();
    });
}

ServerConnection* PRPayForPlayers::requestConnection() const { return NetworkHelper::connection(); }

void PRPayForPlayers::sendRequest(ServerConnection* c)
{
    MessageDispatcher::privateRooms_host_pay_for_player_query(c->nio, c->playerID, m_roomTypeID, m_roomID);
}

bool PRPayForPlayers::addPlayerButton_triggeredHandler(const QString& nickname, const QString& prompt)
{
    if (CashierRules::isBlank(nickname, prompt))
        return false;
    // The loading state is set only when a request can go out, since it is a reply that ends it.
    // The result is true in either case: it tells that a nickname was typed, not that it was sent.
    if (ServerConnection* c = NetworkHelper::connection()) {
        setCurrentStateVesk(QStringLiteral("loading"));
        MessageDispatcher::privateRooms_host_pay_for_player_add(c->nio, c->playerID, m_roomTypeID, m_roomID, nickname);
    }
    return true;
}

void PRPayForPlayers::helpIcon_triggeredHandler()
{
    UIHelper::alert(Loc(QStringLiteral("PayGoldForPlayersDesc")), Loc(QStringLiteral("PayGoldForPlayers")));
}

void PRPayForPlayers::fill(const QList<std::shared_ptr<PrivateRoomHostPayForPlayerGold>>& players)
{
    // Null entries are dropped here because players() reads each entry without a check. The count
    // passed on is the one after dropping: three entries with one null show as 2.
    m_players.clear();
    for (const auto& p : players)
        if (p)
            m_players.append(p);
    listShown(m_players.size());
}

QVariantList PRPayForPlayers::players() const
{
    QVariantList out;
    for (const auto& p : m_players)
        out.append(QVariantMap { { QStringLiteral("id"), p->id }, { QStringLiteral("roomTypeID"), p->roomTypeID },
            { QStringLiteral("roomID"), p->roomID }, { QStringLiteral("playerID"), p->playerID },
            { QStringLiteral("nickname"), p->nickname }, { QStringLiteral("totalAdded"), p->totalAdded },
            { QStringLiteral("amount"), p->amount } });
    return out;
}

} // namespace felt
