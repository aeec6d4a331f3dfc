/*
 * Builds the requests that players, hosts, agents and sub-hosts make about private rooms and
 * leagues, one message per call. The methods are static and share no state, so ids gained from
 * earlier replies, such as invite, cash-out or agent ids, have to be supplied by the caller.
 * Integer-only requests go through the inherited helper that matches their number of values, with
 * switches converted by booleanToInt. Requests with text, a list or a fractional amount go through
 * send, where amounts are wrapped in Money. Adding a value to an integer request therefore means
 * moving to a wider helper as well.
 */
#pragma once

#include "constants/Move.h"
#include "network/dispatch/MessageDispatcherBase.h"
#include "privateRoom/PrizeTypePerPoolModel.h"

#include <QList>

namespace felt {

// Private rooms and leagues: lists, creation and lifecycle, invitations and the
// room search, members and chips, cash-outs, pay-for-players, bans, agents and
// sub-hosts. The sender's player id comes first, then (as a rule) the room type and id.
struct MessageDispatcher_PrivateRoom : MessageDispatcherBase {
    // ---- lists, creation and lifecycle ----
    static void privateRooms_getList(Nio* nio, qint32 playerID, qint32 roomTypeID)
    {
        // The room type decides which list is asked for; privateRooms_getList_both is the variant
        // without that choice.
        playerIDIntHelper(nio, Move::c_privateRooms_getList, playerID, roomTypeID);
    }
    static void privateRooms_getList_both(Nio* nio, qint32 playerID)
    {
        // With no room type to pass, the message needs nothing beyond the player id, hence the
        // narrower helper.
        playerIDHelper(nio, Move::c_privateRooms_getList_both, playerID);
    }
    static void privateRooms_miniStats(Nio* nio, qint32 playerID, qint32 roomID)
    {
        // Names the room by its id alone, without the room type that most requests about a room
        // pass.
        playerIDIntHelper(nio, Move::c_privateRooms_miniStats, playerID, roomID);
    }
    static void privateRooms_createNewRoom_query(Nio* nio, qint32 playerID, qint32 roomTypeID)
    {
        playerIDIntHelper(nio, Move::c_privateRooms_createNewRoom_query, playerID, roomTypeID);
    }
    // hostTax is a percentage and travels unscaled; an empty payout list is written as count 0.
    static void privateRooms_createNewRoom(Nio* nio, qint32 playerID, qint32 roomTypeID,
        const QString& roomName, double hostTax, qint32 templateID,
        const QList<PrizeTypePerPoolModel>& payouts, bool isHostPayGoldForPlayers)
    {
        // Sent even when payouts is empty, unlike privateRoom_leaguePayout_update, which skips the
        // message in that case. The host tax is passed as a bare double, so wrapping it in Money
        // like the amounts further down would change its value on the wire.
        send(nio, Move::c_privateRooms_createNewRoom, playerID, roomTypeID, roomName, hostTax, templateID,
            payouts, isHostPayGoldForPlayers);
    }
    static void privateRooms_extendRoom_query(Nio* nio, qint32 playerID, qint32 roomTypeID, qint32 roomID)
    {
        // Only the query; privateRoom_extend takes the same three ids under another Move constant,
        // so the constant alone separates asking from acting.
        playerIDIntHelperTwo(nio, Move::c_privateRooms_extendRoom_query, playerID, roomTypeID, roomID);
    }
    static void privateRoom_extend(Nio* nio, qint32 playerID, qint32 roomTypeID, qint32 roomID)
    {
        playerIDIntHelperTwo(nio, Move::c_privateRoom_extend, playerID, roomTypeID, roomID);
    }
    static void privateRooms_closeRoom(Nio* nio, qint32 playerID, qint32 roomTypeID, qint32 roomID)
    {
        playerIDIntHelperTwo(nio, Move::c_privateRooms_closeRoom, playerID, roomTypeID, roomID);
    }
    static void privateRooms_view(Nio* nio, qint32 playerID, qint32 roomTypeID, qint32 roomID)
    {
        // The Move constant ends in 2 while the method name does not, so keep the constant when
        // matching names.
        playerIDIntHelperTwo(nio, Move::c_privateRooms_view2, playerID, roomTypeID, roomID);
    }
    static void privateRoom_viewSatelliteTickets(Nio* nio, qint32 playerID, qint32 roomID)
    {
        playerIDIntHelper(nio, Move::c_privateRoom_viewSatelliteTickets, playerID, roomID);
    }
    static void privateRooms_viewFinished_list(Nio* nio, qint32 playerID, qint32 roomTypeID)
    {
        playerIDIntHelper(nio, Move::c_privateRooms_viewFinished_list, playerID, roomTypeID);
    }
    static void privateRooms_viewFinished_list_both(Nio* nio, qint32 playerID)
    {
        playerIDHelper(nio, Move::c_privateRooms_viewFinished_list_both, playerID);
    }
    static void privateRoom_viewFinished(Nio* nio, qint32 playerID, qint32 roomTypeID, qint32 roomID)
    {
        playerIDIntHelperTwo(nio, Move::c_privateRoom_viewFinished, playerID, roomTypeID, roomID);
    }
    static void pushNotifications_tag_hasCreatedPRLeague(Nio* nio, qint32 playerID)
    {
        // Reports a fact about the player rather than about a room, so no room type or id goes
        // with it.
        playerIDHelper(nio, Move::c_pushNotifications_tag_hasCreatedPRLeague, playerID);
    }

    // ---- invitations and the room search ----
    static void privateRooms_getPreviouslyInvitedPlayers(
        Nio* nio, qint32 playerID, qint32 roomTypeID, qint32 roomID, qint32 pageStart, qint32 pageSize)
    {
        // Both paging values are forwarded as given and no position is kept between calls, so the
        // caller works out the start of each page. A start of 0 with a size of 25 goes out as
        // exactly 0 and 25 after the room id.
        playerIDIntHelperFour(nio, Move::c_privateRooms_getPreviouslyInvitedPlayers, playerID, roomTypeID,
            roomID, pageStart, pageSize);
    }
    static void privateRooms_inviteCodeQuery(
        Nio* nio, qint32 playerID, qint32 roomTypeID, qint32 roomID, const QString& inviteCode)
    {
        // Has the same arguments as privateRooms_invite and differs only in the Move constant;
        // mixing up the two constants would turn a lookup into an invitation without a compile
        // error.
        send(nio, Move::c_privateRooms_inviteCodeQuery, playerID, roomTypeID, roomID, inviteCode);
    }
    static void privateRooms_invite(
        Nio* nio, qint32 playerID, qint32 roomTypeID, qint32 roomID, const QString& inviteCode)
    {
        send(nio, Move::c_privateRooms_invite, playerID, roomTypeID, roomID, inviteCode);
    }
    static void privateRooms_getInvites(Nio* nio, qint32 playerID, qint32 roomTypeID)
    {
        playerIDIntHelper(nio, Move::c_privateRooms_getInvites, playerID, roomTypeID);
    }
    static void privateRooms_getInvites_both(Nio* nio, qint32 playerID)
    {
        playerIDHelper(nio, Move::c_privateRooms_getInvites_both, playerID);
    }
    static void privateRooms_invite_delete(Nio* nio, qint32 playerID, qint32 inviteID)
    {
        // From here an invitation is named by its own id, without room type or room, as in
        // privateRooms_invite_accept.
        playerIDIntHelper(nio, Move::c_privateRooms_invite_delete, playerID, inviteID);
    }
    static void privateRooms_invite_accept(Nio* nio, qint32 playerID, qint32 inviteID)
    {
        playerIDIntHelper(nio, Move::c_privateRooms_invite_accept, playerID, inviteID);
    }
    static void privateroom_isSearch_view(Nio* nio, qint32 playerID, qint32 roomTypeID, qint32 roomID)
    {
        playerIDIntHelperTwo(nio, Move::c_privateroom_isSearch_view, playerID, roomTypeID, roomID);
    }
    static void privateroom_isSearch_update(
        Nio* nio, qint32 playerID, qint32 roomTypeID, qint32 roomID, bool isSearch)
    {
        // The new state is passed outright rather than as a toggle, so repeating the call passes
        // the same value again.
        playerIDIntHelperThree(
            nio, Move::c_privateroom_isSearch_update, playerID, roomTypeID, roomID, booleanToInt(isSearch));
    }
    static void privateroom_isSearch_getList(Nio* nio, qint32 playerID, const QString& hostNickname)
    {
        // Searches by the host's nickname instead of room ids. The text is passed on untrimmed,
        // and an empty nickname is still sent.
        send(nio, Move::c_privateroom_isSearch_getList, playerID, hostNickname);
    }
    static void privateroom_searchInvite_queryDialog(
        Nio* nio, qint32 playerID, qint32 roomTypeID, qint32 roomID)
    {
        playerIDIntHelperTwo(nio, Move::c_privateroom_searchInvite_queryDialog, playerID, roomTypeID, roomID);
    }
    static void privateroom_searchInvite_askToJoin(
        Nio* nio, qint32 playerID, qint32 roomTypeID, qint32 roomID)
    {
        // Passes only the room; the invite id that privateroom_searchInvite_cancelInvite needs is
        // not produced by this call, which returns nothing.
        playerIDIntHelperTwo(nio, Move::c_privateroom_searchInvite_askToJoin, playerID, roomTypeID, roomID);
    }
    static void privateroom_searchInvite_cancelInvite(
        Nio* nio, qint32 playerID, qint32 roomTypeID, qint32 roomID, qint32 inviteID)
    {
        // Unlike privateRooms_invite_delete, this names the room as well as the invite, so three
        // integers follow the player id.
        playerIDIntHelperThree(
            nio, Move::c_privateroom_searchInvite_cancelInvite, playerID, roomTypeID, roomID, inviteID);
    }
    static void privateroom_searchInvite_host_viewList(
        Nio* nio, qint32 playerID, qint32 roomTypeID, qint32 roomID)
    {
        playerIDIntHelperTwo(
            nio, Move::c_privateroom_searchInvite_host_viewList, playerID, roomTypeID, roomID);
    }
    static void privateroom_searchInvite_host_approve(
        Nio* nio, qint32 playerID, qint32 roomTypeID, qint32 roomID, qint32 inviteID)
    {
        // Approving and denying are two Move constants with identical arguments, not one request
        // with a switch as in privateRooms_cashout_approve_deny.
        playerIDIntHelperThree(
            nio, Move::c_privateroom_searchInvite_host_approve, playerID, roomTypeID, roomID, inviteID);
    }
    static void privateroom_searchInvite_host_deny(
        Nio* nio, qint32 playerID, qint32 roomTypeID, qint32 roomID, qint32 inviteID)
    {
        playerIDIntHelperThree(
            nio, Move::c_privateroom_searchInvite_host_deny, playerID, roomTypeID, roomID, inviteID);
    }
    static void privateroom_searchInvite_host_getUnanswered(
        Nio* nio, qint32 playerID, qint32 roomTypeID, qint32 roomID)
    {
        playerIDIntHelperTwo(
            nio, Move::c_privateroom_searchInvite_host_getUnanswered, playerID, roomTypeID, roomID);
    }

    // ---- members, chips and cash-outs (amounts in units, scaled here) ----
    static void privateRooms_viewPlayers_asHost(Nio* nio, qint32 playerID, qint32 roomTypeID, qint32 roomID)
    {
        playerIDIntHelperTwo(nio, Move::c_privateRooms_viewPlayers_asHost, playerID, roomTypeID, roomID);
    }
    static void privateRooms_viewPlayers(Nio* nio, qint32 playerID, qint32 roomTypeID, qint32 roomID)
    {
        playerIDIntHelperTwo(nio, Move::c_privateRooms_viewPlayers, playerID, roomTypeID, roomID);
    }
    static void privateRoom_viewPlayerChips(Nio* nio, qint32 playerID, qint32 roomTypeID, qint32 roomID)
    {
        // As with privateRooms_view, the Move constant carries a 2 that the method name lacks.
        playerIDIntHelperTwo(nio, Move::c_privateRoom_viewPlayerChips2, playerID, roomTypeID, roomID);
    }
    // The nickname is written even when all players are asked for.
    static void privateRooms_findPlayer(Nio* nio, qint32 playerID, qint32 roomTypeID, qint32 roomID,
        bool isAllPlayers, const QString& nickname)
    {
        // The switch comes before the nickname. Because both are passed in either case, the
        // message keeps the same number of values whether one player or all players are asked for.
        send(nio, Move::c_privateRooms_findPlayer, playerID, roomTypeID, roomID, isAllPlayers, nickname);
    }
    static void privateRooms_addChipsToPlayer(
        Nio* nio, qint32 playerID, qint32 roomTypeID, qint32 roomID, qint32 memberID, double amount)
    {
        // playerID is the sender and memberID the player whose chips change. Both are qint32, so
        // swapping them compiles. Wrapping the amount in Money marks it for scaling, so the caller
        // must not scale it beforehand.
        send(nio, Move::c_privateRooms_addChipsToPlayer, playerID, roomTypeID, roomID, memberID,
            Money { amount });
    }
    static void privateRooms_deleteChipsToPlayer(
        Nio* nio, qint32 playerID, qint32 roomTypeID, qint32 roomID, qint32 memberID, double amount)
    {
        // The direction lies in the Move constant, not in the sign: the amount is passed as given,
        // so a caller takes away 50 by passing 50, not -50.
        send(nio, Move::c_privateRooms_deleteChipsToPlayer, playerID, roomTypeID, roomID, memberID,
            Money { amount });
    }
    static void privateRooms_addChipsToPlayerAsSubHost(
        Nio* nio, qint32 playerID, qint32 roomTypeID, qint32 roomID, qint32 memberID, double amount)
    {
        // Same values as the host's request; only the Move constant tells that the sender acts as
        // a sub-host, so the caller picks the method that fits the role.
        send(nio, Move::c_privateRooms_addChipsToPlayerAsSubHost, playerID, roomTypeID, roomID, memberID,
            Money { amount });
    }
    static void privateRooms_cashout_query(Nio* nio, qint32 playerID, qint32 roomID)
    {
        playerIDIntHelper(nio, Move::c_privateRooms_cashout_query, playerID, roomID);
    }
    static void privateRooms_cashout(Nio* nio, qint32 playerID, qint32 roomID, double amount)
    {
        // The amount is not compared with a balance here, and the room type is left out, as in the
        // other cash-out requests.
        send(nio, Move::c_privateRooms_cashout, playerID, roomID, Money { amount });
    }
    static void privateRooms_cashout_history(Nio* nio, qint32 playerID, qint32 roomID)
    {
        playerIDIntHelper(nio, Move::c_privateRooms_cashout_history, playerID, roomID);
    }
    static void privateRooms_cashout_history_host(Nio* nio, qint32 playerID, qint32 roomID)
    {
        // Takes the same ids as privateRooms_cashout_history; the separate constant selects the
        // host's view.
        playerIDIntHelper(nio, Move::c_privateRooms_cashout_history_host, playerID, roomID);
    }
    static void privateRooms_cashout_approve_deny(
        Nio* nio, qint32 playerID, qint32 roomID, qint32 cashoutID, bool approve)
    {
        // One request covers both answers, with approve as the last integer. For playerID 7,
        // roomID 20, cashoutID 3, the values are 7, 20, 3 and then the converted switch.
        playerIDIntHelperThree(nio, Move::c_privateRooms_cashout_approve_deny, playerID, roomID, cashoutID,
            booleanToInt(approve));
    }

    // ---- pay-for-players, bans, agents and sub-hosts ----
    static void privateRooms_host_pay_for_player_query(
        Nio* nio, qint32 playerID, qint32 roomTypeID, qint32 roomID)
    {
        playerIDIntHelperTwo(
            nio, Move::c_privateRooms_host_pay_for_player_query, playerID, roomTypeID, roomID);
    }
    static void privateRooms_host_pay_for_player_add(
        Nio* nio, qint32 playerID, qint32 roomTypeID, qint32 roomID, const QString& nickname)
    {
        // The player to pay for is named by nickname, whereas
        // privateRooms_host_pay_for_player_addGold names an entry and a member by id.
        send(nio, Move::c_privateRooms_host_pay_for_player_add, playerID, roomTypeID, roomID, nickname);
    }
    static void privateRooms_host_pay_for_player_addGold(Nio* nio, qint32 playerID, qint32 roomTypeID,
        qint32 roomID, qint32 entryID, qint32 memberID, double amount)
    {
        // The entry id stands before the member id. Both are qint32 and neighbours, so a swap is
        // not caught by the compiler; the amount follows them, wrapped in Money.
        send(nio, Move::c_privateRooms_host_pay_for_player_addGold, playerID, roomTypeID, roomID, entryID,
            memberID, Money { amount });
    }
    static void privateRoom_isHostPayGoldForPlayers_view(
        Nio* nio, qint32 playerID, qint32 roomTypeID, qint32 roomID)
    {
        playerIDIntHelperTwo(
            nio, Move::c_privateRoom_isHostPayGoldForPlayers_view, playerID, roomTypeID, roomID);
    }
    static void privateRoom_isHostPayGoldForPlayers_update(
        Nio* nio, qint32 playerID, qint32 roomTypeID, qint32 roomID, bool isHostPays)
    {
        // Changes for an existing room the setting that privateRooms_createNewRoom passes as its
        // last value; there it goes as a bool through send, here as an integer.
        playerIDIntHelperThree(nio, Move::c_privateRoom_isHostPayGoldForPlayers_update, playerID, roomTypeID,
            roomID, booleanToInt(isHostPays));
    }
    static void privateroom_host_pay_for_player_gold_log_viewAll(
        Nio* nio, qint32 playerID, qint32 roomTypeID, qint32 roomID)
    {
        playerIDIntHelperTwo(
            nio, Move::c_privateroom_host_pay_for_player_gold_log_viewAll, playerID, roomTypeID, roomID);
    }
    static void privateroom_ban_player_viewAll(Nio* nio, qint32 playerID, qint32 roomTypeID, qint32 roomID)
    {
        playerIDIntHelperTwo(nio, Move::c_privateroom_ban_player_viewAll, playerID, roomTypeID, roomID);
    }
    static void privateroom_ban_player_isBanned(
        Nio* nio, qint32 playerID, qint32 roomTypeID, qint32 roomID, qint32 memberID)
    {
        playerIDIntHelperThree(
            nio, Move::c_privateroom_ban_player_isBanned, playerID, roomTypeID, roomID, memberID);
    }
    // Booting always bans: the server knows boot-and-ban, ban and unban only.
    static void privateroom_ban_player_banUnbanBoot(
        Nio* nio, qint32 playerID, qint32 roomTypeID, qint32 roomID, qint32 memberID, bool ban, bool boot)
    {
        // The ban value is derived from both switches, then boot follows. boot true with ban false
        // gives true, true; ban alone gives true, false; neither gives false, false, which is the
        // unban. Passing ban directly would let the pair false, true through, a combination the
        // server does not know.
        playerIDIntHelperFive(nio, Move::c_privateroom_ban_player_banUnbanBoot, playerID, roomTypeID, roomID,
            memberID, booleanToInt(ban || boot), booleanToInt(boot));
    }
    static void privateRooms_agents_viewAll(Nio* nio, qint32 playerID, qint32 roomTypeID, qint32 roomID)
    {
        playerIDIntHelperTwo(nio, Move::c_privateRooms_agents_viewAll, playerID, roomTypeID, roomID);
    }
    static void privateRooms_agents_add(
        Nio* nio, qint32 playerID, qint32 roomTypeID, qint32 roomID, const QString& agentName)
    {
        // An agent is added by name, while the later agent requests use an agent id that the
        // caller has to obtain elsewhere.
        send(nio, Move::c_privateRooms_agents_add, playerID, roomTypeID, roomID, agentName);
    }
    static void privateRooms_agents_delete(
        Nio* nio, qint32 playerID, qint32 roomTypeID, qint32 roomID, qint32 agentID)
    {
        playerIDIntHelperThree(
            nio, Move::c_privateRooms_agents_delete, playerID, roomTypeID, roomID, agentID);
    }
    static void privateRooms_agents_assignAgentToPlayer(
        Nio* nio, qint32 playerID, qint32 roomTypeID, qint32 roomID, qint32 agentID, qint32 memberID)
    {
        // The agent comes before the member, and privateRooms_agents_reset keeps that order. With
        // agentID 4 and memberID 12, the last two integers are 4, 12; reversed, the call would
        // still compile.
        playerIDIntHelperFour(nio, Move::c_privateRooms_agents_assignAgentToPlayer, playerID, roomTypeID,
            roomID, agentID, memberID);
    }
    static void privateRooms_agents_reset(
        Nio* nio, qint32 playerID, qint32 roomTypeID, qint32 roomID, qint32 agentID, qint32 memberID)
    {
        playerIDIntHelperFour(
            nio, Move::c_privateRooms_agents_reset, playerID, roomTypeID, roomID, agentID, memberID);
    }
    static void privateRooms_agents_stats(
        Nio* nio, qint32 playerID, qint32 roomTypeID, qint32 roomID, qint32 agentID)
    {
        playerIDIntHelperThree(nio, Move::c_privateRooms_agents_stats, playerID, roomTypeID, roomID, agentID);
    }
    static void privateRoom_viewPlayersAsHostWithAgent(
        Nio* nio, qint32 playerID, qint32 roomTypeID, qint32 roomID)
    {
        playerIDIntHelperTwo(
            nio, Move::c_privateRoom_viewPlayersAsHostWithAgent, playerID, roomTypeID, roomID);
    }
    static void privateRooms_sub_host_grantRevoke(
        Nio* nio, qint32 playerID, qint32 roomTypeID, qint32 roomID, qint32 memberID, bool isGrant)
    {
        // Granting and revoking share one request. The member is passed in both cases, and the
        // converted switch comes last.
        playerIDIntHelperFour(nio, Move::c_privateRooms_sub_host_grantRevoke, playerID, roomTypeID, roomID,
            memberID, booleanToInt(isGrant));
    }
};

} // namespace felt
