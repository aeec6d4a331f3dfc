/*
 * Holds the replies about a room's people and their chips and gold, as plain structs in two
 * groups. Those in the first group only store what is put into them, so their zero, false and
 * empty defaults stand until then. Those in the second group build themselves through a static
 * parse, which needs a reader standing at roomTypeID. Lists hold shared pointers, so a copied
 * reply shares its models with the original, and a change to a model shows in both.
 */
#pragma once

// Member lists, mini statistics, sub-host grants, host-pays-gold accounts,
// cashier, bans and agents of a room.

#include "wire/WireReader.h"
#include "privateRoom/PRCashoutHistoryModel.h"
#include "privateRoom/PrivateRoomBanPlayerModel.h"
#include "privateRoom/PrivateRoomHostPayForPlayerGold.h"
#include "privateRoom/PrivateRoomViewPlayerModel.h"
#include "privateRoom/PrivateRoom_Agent_Model.h"

#include <QList>
#include <QString>

#include <memory>

namespace felt {

// ---- filled by the decoder ----

struct PrivateRooms_ViewPlayers_Response {
    qint32 roomID = 0;
    QList<std::shared_ptr<PrivateRoomViewPlayerModel>> players;
};

// Uses the same item model as the plain player list, but adds the room type.
struct PrivateRooms_ViewPlayers_AsHost_Response {
    qint32 roomTypeID = 0;
    qint32 roomID = 0;
    QList<std::shared_ptr<PrivateRoomViewPlayerModel>> players;
};

struct PrivateRoomViewPlayerChipsResponse {
    qint32 roomTypeID = 0;
    qint32 roomID = 0;
    QList<std::shared_ptr<PrivateRoomViewPlayerChipsModel>> list;
};

// The player's own room chips; raised per room.
struct PrivateRooms_MiniStats_Response {
    qint32 privateRoomID = 0;
    double chipsAvailable = 0;
    double chipsTable = 0;
};

// One type serves both directions: isGrant true means granted, false revoked. Here roomID stands
// before roomTypeID, so a positional initializer written for the other order would compile and
// swap them.
struct PrivateRooms_SubHost_GrantRevoke_Response {
    qint32 roomID = 0;
    qint32 roomTypeID = 0;
    qint32 subPlayerID = 0;
    bool isGrant = false;
};

// The three pay-for-players replies: the room's gold accounts in full.
struct PrivateRooms_pay_for_player_query_Response {
    qint32 roomID = 0;
    QList<std::shared_ptr<PrivateRoomHostPayForPlayerGold>> players;
};
// Has the same members as the query reply, but as a type of its own it can be told apart without a
// flag.
struct PrivateRooms_pay_for_player_add_Response {
    qint32 roomID = 0;
    QList<std::shared_ptr<PrivateRoomHostPayForPlayerGold>> players;
};
struct PrivateRooms_pay_for_player_addGold_Response {
    qint32 roomID = 0;
    QList<std::shared_ptr<PrivateRoomHostPayForPlayerGold>> players;
};

// Lists log entries, not the accounts that the three replies above carry.
struct PRIVATE_ROOM_HOST_PAY_FOR_PLAYER_GOLD_VIEW_Response {
    qint32 roomTypeID = 0;
    qint32 roomID = 0;
    QList<std::shared_ptr<PrivateRoomHostPayForPlayerGoldLogModel>> list;
};

struct PrivateRooms_cashout_query_Response {
    qint32 roomID = 0;
    double availableChips = 0;
    double tableChips = 0;
};

// The query's two chip figures plus the outcome; success starts false, so a reply not yet filled
// reads as a failed cashout.
struct PrivateRooms_cashout_Response {
    qint32 roomID = 0;
    double availableChips = 0;
    double tableChips = 0;
    bool success = false;
    double amount = 0;
};

struct PrivateRooms_cashout_history_Response {
    qint32 roomID = 0;
    QList<std::shared_ptr<PRCashoutHistoryModel>> cashouts;
};

// Matches the other history reply member for member; only the type tells the host's view from the
// player's.
struct PrivateRooms_cashout_history_host_Response {
    qint32 roomID = 0;
    QList<std::shared_ptr<PRCashoutHistoryModel>> cashouts;
};

// Names the cashout but holds no flag for which way it was decided.
struct PrivateRooms_cashout_approve_deny_Response {
    qint32 roomID = 0;
    qint32 cashoutID = 0;
};

struct PRIVATE_ROOM_BAN_PLAYER_VIEW_ALL_Response {
    qint32 roomTypeID = 0;
    qint32 roomID = 0;
    QList<std::shared_ptr<PrivateRoomBanPlayerModel>> list;
};

// The flag concerns viewPlayerID only. As in the sub-host reply, roomID comes before roomTypeID.
struct PRIVATE_ROOM_BAN_PLAYER_IS_BANNED_Response {
    qint32 roomID = 0;
    qint32 roomTypeID = 0;
    qint32 viewPlayerID = 0;
    bool isBanned = false;
};

// ---- self-reading ----

struct PrivateRoom_ViewPlayerAsHostWithAgent_Response {
    qint32 roomTypeID = 0;
    qint32 roomID = 0;
    QList<std::shared_ptr<PrivateRoomViewPlayerAsHostWithAgentModel>> list;

    static std::shared_ptr<PrivateRoom_ViewPlayerAsHostWithAgent_Response> parse(WireReader& r);
};

struct PrivateRooms_FindPlayer_Response {
    qint32 roomTypeID = 0;
    qint32 roomID = 0;
    QList<std::shared_ptr<PrivateRoomViewPlayerModelWithBanned>> list;

    static std::shared_ptr<PrivateRooms_FindPlayer_Response> parse(WireReader& r);
};

struct PrivateRoom_Agents_ViewAll_Response {
    qint32 roomTypeID = 0;
    qint32 roomID = 0;
    QList<std::shared_ptr<PrivateRoom_Agent_Model>> list;

    static std::shared_ptr<PrivateRoom_Agents_ViewAll_Response> parse(WireReader& r);
};

// The one self-reading reply here without a list.
struct PrivateRoom_Agents_AssignAgentToPlayer_Response {
    qint32 roomTypeID = 0;
    qint32 roomID = 0;
    qint32 agentID = 0;
    qint32 assignPlayerID = 0;
    bool isSuccess = false;

    static std::shared_ptr<PrivateRoom_Agents_AssignAgentToPlayer_Response> parse(WireReader& r);
};

struct PrivateRoom_Agent_PlayerStats_Response {
    qint32 roomTypeID = 0;
    qint32 roomID = 0;
    // The agent's total over all his players.
    double rakeTotal = 0;
    // One row per model, read after rakeTotal; an empty list leaves that total as it was sent.
    QList<std::shared_ptr<PrivateRoom_Agent_PlayerStats_Model>> list;

    static std::shared_ptr<PrivateRoom_Agent_PlayerStats_Response> parse(WireReader& r);
};

} // namespace felt
