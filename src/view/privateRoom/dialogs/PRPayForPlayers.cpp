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

PRPayForPlayers::~PRPayForPlayers() { dispose(); }

QString PRPayForPlayers::getTag(int roomTypeID, int roomID)
{
    return QStringLiteral("PRPayForPlayers: roomTypeID: %1 roomID:%2").arg(roomTypeID).arg(roomID);
}

ScreenConfigPtr PRPayForPlayers::screenConfig(int roomTypeID, int roomID, const QString& roomName, const QString& ipPort)
{
    return roomConfig(QStringLiteral("PRPayForPlayersView"), getTag(roomTypeID, roomID), roomTypeID, roomID, roomName,
        ipPort, GameConstants::ROOM_ROLE_HOST);
}

QString PRPayForPlayers::title() const { return LocArg(QStringLiteral("PayGoldForPlayers"), { m_roomName }); }

void PRPayForPlayers::initialize()
{
    listenOnBuses();
    using LED = LobbyEventDispatcher;
    // Whichever request a list answers, it replaces the rows.
    bindTyped<std::shared_ptr<PrivateRooms_pay_for_player_query_Response>>(LED::PRIVATE_ROOM_HOST_PAY_FOR_PLAYER_QUERY,
        [this](const std::shared_ptr<PrivateRooms_pay_for_player_query_Response>& r) {
            if (r)
                fill(r->roomID, r->players);
        });
    bindTyped<std::shared_ptr<PrivateRooms_pay_for_player_add_Response>>(LED::PRIVATE_ROOM_HOST_PAY_FOR_PLAYER_ADD,
        [this](const std::shared_ptr<PrivateRooms_pay_for_player_add_Response>& r) {
            if (r)
                fill(r->roomID, r->players);
        });
    bindTyped<std::shared_ptr<PrivateRooms_pay_for_player_addGold_Response>>(
        LED::PRIVATE_ROOM_HOST_PAY_FOR_PLAYER_ADD_GOLD,
        [this](const std::shared_ptr<PrivateRooms_pay_for_player_addGold_Response>& r) {
            if (r)
                fill(r->roomID, r->players);
        });
    // A refusal comes as a server dialog; this notice ends the loading look.
    bindTyped<RoomLoadingStateReturn>(LED::PRIVATE_ROOM_GENERIC_RETURN_FROM_LOADING_STATE,
        [this](const RoomLoadingStateReturn& r) {
            if (r.roomTypeID == m_roomTypeID && r.roomID == m_roomID)
                setCurrentStateVesk(QStringLiteral("loaded"));
        });
    bindTyped<qint32>(LED::PRIVATE_ROOM_ADD_CHIPS_TO_PLAYER_SUCCESS, [this](qint32 roomID) {
        if (roomID == m_roomID)
            load();
    });
}

void PRPayForPlayers::creationComplete()
{
    RoomIdentityScreen::creationComplete();
    load();
}

void PRPayForPlayers::load()
{
    setCurrentStateVesk(QStringLiteral("loading"));
    if (ServerConnection* c = NetworkHelper::connection())
        MessageDispatcher::privateRooms_host_pay_for_player_query(c->nio, c->playerID, m_roomTypeID, m_roomID);
}

bool PRPayForPlayers::addPlayerButton_triggeredHandler(const QString& nickname, const QString& prompt)
{
    if (CashierRules::isBlank(nickname, prompt))
        return false;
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

void PRPayForPlayers::fill(int roomID, const QList<std::shared_ptr<PrivateRoomHostPayForPlayerGold>>& players)
{
    if (roomID != m_roomID)
        return;
    m_players.clear();
    for (const auto& p : players)
        if (p)
            m_players.append(p);
    emit listChanged();
    setCurrentStateVesk(QStringLiteral("loaded"));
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
