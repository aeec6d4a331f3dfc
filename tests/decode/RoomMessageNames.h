/*
 * Holds message names as compile-time text and no logic. The lists divide the names by two
 * questions: which side sends the message, shown by the prefix c_ or s_, and whether the program's
 * code handles it. A name stands in one list only, so a message that starts or stops being sent or
 * read has to move from one list to the other, not be copied. The arrays are inline constexpr, so
 * several test sources can include the header and share one definition, and the views point at
 * string literals, which live as long as the program.
 */
#pragma once

// The messages of the private-room, league, room-game, template, jackpot, lottery and
// report families, by the names of the id table.

#include <string_view>

namespace felt::test {

// Spelling and letter case count. The names mix c_privateRooms_, c_privateRoom_ and
// c_privateroom_, and a string_view that differs in one letter is a different name. No common
// prefix gathers the list either, since c_leagues_, c_bbj_ and c_slot_lotto_ names belong to it,
// and one c_pushNotifications_ name. A digit at the end is part of the name, as in
// c_privateRooms_addBBJ2 or c_privateRooms_create_ringgame_4. The array length comes from the
// initializer, so adding a name needs no count, but a name entered twice compiles without
// complaint.
inline constexpr std::string_view ROOM_CLIENT_MESSAGES[] = {
    "c_privateRooms_getList", "c_privateRooms_createNewRoom", "c_privateRooms_createNewRoom_query",
    "c_privateRooms_miniStats", "c_privateRoom_viewSatelliteTickets", "c_privateRoom_extend",
    "c_privateRooms_extendRoom_query", "c_privateRooms_closeRoom", "c_privateRooms_viewFinished_list",
    "c_privateRoom_viewFinished", "c_privateRooms_view2", "c_privateRooms_getList_both",
    "c_privateRooms_viewFinished_list_both", "c_pushNotifications_tag_hasCreatedPRLeague",
    "c_privateRooms_getPreviouslyInvitedPlayers", "c_privateRooms_inviteCodeQuery", "c_privateRooms_invite",
    "c_privateRooms_getInvites", "c_privateRooms_invite_delete", "c_privateRooms_invite_accept",
    "c_privateroom_isSearch_view", "c_privateroom_isSearch_update", "c_privateroom_isSearch_getList",
    "c_privateroom_searchInvite_queryDialog", "c_privateroom_searchInvite_cancelInvite",
    "c_privateroom_searchInvite_askToJoin", "c_privateroom_searchInvite_host_viewList",
    "c_privateroom_searchInvite_host_approve", "c_privateroom_searchInvite_host_deny",
    "c_privateroom_searchInvite_host_getUnanswered", "c_privateRooms_getInvites_both",
    "c_privateRooms_viewPlayers_asHost", "c_privateRooms_viewPlayers", "c_privateRooms_addChipsToPlayer",
    "c_privateRooms_cashout_query", "c_privateRooms_cashout", "c_privateRooms_cashout_history",
    "c_privateRooms_cashout_history_host", "c_privateRooms_cashout_approve_deny", "c_privateRooms_deleteChipsToPlayer",
    "c_privateRoom_viewPlayerChips2", "c_privateRooms_findPlayer", "c_privateRooms_addChipsToPlayerAsSubHost",
    "c_privateRooms_host_pay_for_player_query", "c_privateRooms_host_pay_for_player_add",
    "c_privateRooms_host_pay_for_player_addGold", "c_privateRoom_isHostPayGoldForPlayers_update",
    "c_privateRoom_isHostPayGoldForPlayers_view", "c_privateroom_host_pay_for_player_gold_log_viewAll",
    "c_privateroom_ban_player_viewAll", "c_privateroom_ban_player_isBanned", "c_privateroom_ban_player_banUnbanBoot",
    "c_privateRooms_sub_host_grantRevoke", "c_privateRooms_agents_viewAll", "c_privateRooms_agents_delete",
    "c_privateRooms_agents_add", "c_privateRooms_agents_assignAgentToPlayer", "c_privateRoom_viewPlayersAsHostWithAgent",
    "c_privateRooms_agents_reset", "c_privateRooms_agents_stats", "c_privateRoom_addLeaguePointsAndNote",
    "c_leagues_getGeneralLeaderboard", "c_leagues_getRingGameLeaderboard", "c_leagues_getLeagueManuallyAddedPoints",
    "c_leagues_getTourneyLeaguePoints", "c_leagues_renewPayFor", "c_leagues_getLeaguesForSeason", "c_leagues_getResults",
    "c_privateRoom_leaguePayout_query", "c_privateRoom_leaguePayout_update", "c_privateRooms_create_ringgame_query",
    "c_privateRooms_closeRingGameTable", "c_privateRooms_create_sng_query", "c_privateRooms_create_mtt_query",
    "c_privateRoom_shutdown_ringGame", "c_privateRoom_shutdown_MTT", "c_privateRoom_shutdown_SNG",
    "c_privateRooms_create_ringgame_4", "c_privateRooms_create_SNG_createX_2", "c_privateRooms_create_MTT_createX_3",
    "c_privateRooms_template_delete", "c_privateroom_template_getAll", "c_privateRooms_template_get",
    "c_privateRooms_create_template_SNG_2", "c_privateRooms_create_template_MTT_3", "c_bbj_addSubscription",
    "c_bbj_removeSubscriptions", "c_bbj_makeLiveUnlive", "c_privateRooms_host_getBBJs", "c_privateRooms_updateBBJ",
    "c_privateRooms_addBBJ2", "c_slot_lotto_wager_request", "c_slot_lotto_host_delete", "c_slot_lotto_create",
    "c_slot_lotto_create_query", "c_slot_lotto_longPress", "c_slot_lotto_reporting", "c_slot_lotto_reporting_gameDetail",
    "c_slot_lotto_viewTable", "c_slot_lotto_addCurrency", "c_slot_lotto_cashout", "c_slot_lotto_addCurrencyPopulateDialog",
    "c_privateRooms_reporting_viewTourneyResults", "c_privateRooms_reporting_viewBBJ",
    "c_privateRooms_reporting_viewRakeDetail", "c_privateRooms_reporting_viewRakePlayerDetail", "c_privateRoom_reporting",
    "c_privateRooms_reporting_playersStats", "c_privateRooms_reporting_playerCashierHistory2",
};

// Defined, but no send operation writes them.
inline constexpr std::string_view ROOM_CLIENT_UNSENT[] = { "c_bbj_delete" };

// These names can't be derived from the client list by swapping c_ for s_. The client asks with
// c_privateRooms_reporting_viewBBJ while the name here ends in viewBBJ2, and for viewPlayerChips
// the digit is on the client side instead. One request can also have several outcomes:
// c_privateroom_searchInvite_queryDialog faces three _error_ names and one _success. Digits matter
// across the lists too: s_privateRoom_viewLobby2 belongs here, while s_privateRoom_viewLobby is a
// separate message in SERVER_UNHANDLED.
inline constexpr std::string_view ROOM_SERVER_MESSAGES[] = {
    "s_goldInsufficientToCreatePrivateRoom", "s_goldInsufficientToExtendPrivateRoom",
    "s_goldInsufficientToJoinPrivateRoom", "s_privateRooms_getList", "s_privateRooms_createNewRoom_query",
    "s_privateRooms_createNewRoom_response", "s_privateRooms_miniStats", "s_privateRooms_roomClosed",
    "s_privateRoom_viewFinished", "s_privateRoom_viewSatelliteTickets", "s_privateRoom_extended",
    "s_privateRooms_extendRoom_query", "s_privateRooms_playerJoinedRoom", "s_privateRooms_viewFinished_list",
    "s_privateRoom_viewLobby2", "s_privateRooms_getList_both", "s_privateRooms_viewFinished_list_both",
    "s_privateRooms_genericHelper_returnFromLoadingState", "s_pushNotifications_tag_hasCreatedPRLeague",
    "s_privateRooms_getPreviouslyInvitedPlayers", "s_privateRooms_inviteCodeQuery", "s_privateRooms_inviteSentReply",
    "s_privateRooms_invitedNotification", "s_privateRooms_getInvites", "s_privateRooms_invite_delete",
    "s_privateRooms_invite_accept", "s_privateroom_isSearch_view", "s_privateroom_isSearch_getList",
    "s_privateroom_searchInvite_queryDialog_error_alreadyJoined",
    "s_privateroom_searchInvite_queryDialog_error_insufficientGold",
    "s_privateroom_searchInvite_queryDialog_error_unansweredInvite", "s_privateroom_searchInvite_queryDialog_success",
    "s_privateroom_searchInvite_askToJoin_success", "s_privateroom_searchInvite_host_viewList",
    "s_privateroom_inviteFromSearch_deny", "s_privateroom_searchInvite_host_approve",
    "s_privateroom_searchInvite_host_getUnanswered", "s_privateRooms_getInvites_both",
    "s_privateRooms_viewPlayers_asHost", "s_privateRooms_viewPlayers", "s_privateRooms_cashout_query",
    "s_privateRooms_cashout", "s_privateRooms_cashout_history", "s_privateRooms_cashout_history_host",
    "s_privateRooms_cashout_approve_deny", "s_privateRooms_addChipsToPlayer_success", "s_privateRoom_viewPlayerChips",
    "s_privateRooms_findPlayer", "s_privateRooms_addChipsToPlayerAsSubHost", "s_privateRooms_host_pay_for_player_query",
    "s_privateRooms_host_pay_for_player_add", "s_privateRooms_host_pay_for_player_addGold",
    "s_privateRoom_isHostPayGoldForPlayers_view", "s_privateroom_host_pay_for_player_gold_log_viewAll",
    "s_privateroom_ban_player_viewAll", "s_privateroom_ban_player_isBanned", "s_privateRooms_sub_host_grantRevoke",
    "s_privateRooms_agents_viewAll", "s_privateRooms_agents_assignAgentToPlayer",
    "s_privateRoom_viewPlayersAsHostWithAgent", "s_privateRooms_agents_stats", "s_leagues_getGeneralLeaderboard",
    "s_leagues_getRingGameLeaderboard", "s_leagues_getLeagueManuallyAddedPoints", "s_leagues_getTourneyLeaguePoints",
    "s_leagues_renewPayFor_success", "s_leagues_getLeaguesForSeason", "s_leagues_leaguePot_update",
    "s_leagues_getResults", "s_privateRoom_leaguePayout_query", "s_privateRoom_leaguePayout_update",
    "s_privateRooms_create_ringgame_query", "s_privateRooms_create_ringgame_success",
    "s_privateRooms_create_SNG_success", "s_privateRooms_create_MTT_success", "s_privateRooms_create_sng_query",
    "s_privateRooms_create_mtt_query", "s_privateRooms_create_ringgame_fail", "s_privateRooms_create_SNG_fail",
    "s_privateRooms_create_MTT_fail", "s_privateRooms_create_MTT_fail_startTimeConflictsWithScheduledShutdown",
    "s_privateRooms_create_template_MTT_success", "s_privateRooms_create_template_SNG_success",
    "s_privateRooms_template_delete", "s_privateroom_template_getAll", "s_privateRooms_template_get_MTT",
    "s_privateRooms_template_get_SNG", "s_bbjView_amountUpdate", "s_bbjWon2", "s_bbjView_RemoveReplace2",
    "s_bbjView_addUpdate2", "s_privateRooms_updateBBJ_success", "s_privateRooms_addBBJ_success2",
    "s_privateRooms_host_getBBJs2", "s_slot_lotto_wager_request", "s_slot_lotto_create", "s_slot_lotto_create_query",
    "s_slot_lotto_longPress", "s_slot_lotto_reporting", "s_slot_lotto_reporting_gameDetail", "s_slot_lotto_viewTable",
    "s_slot_lotto_reconnectTable", "s_slot_lotto_addCurrency", "s_slot_lotto_cashout",
    "s_slot_lotto_addCurrencyPopulateDialog", "s_privateRooms_reporting_viewTourneyResults",
    "s_privateRooms_reporting_viewRakeDetail", "s_privateRooms_reporting_viewRakePlayerDetail",
    "s_privateRooms_reporting_playersStats", "s_privateRooms_reporting_playerCashierHistory", "s_privateRoom_reporting",
    "s_privateRooms_reporting_viewBBJ2",
};

// Defined, but no case reads them: they are ignored.
inline constexpr std::string_view SERVER_UNHANDLED[] = {
    "s_findAvailableSeatNoTables", "s_findAvailableSeat", "s_admin_scheduledShutdown_view",
    "s_admin_scheduledShutdown_pageTourneys", "s_privateRoom_viewLobby", "s_privateRoom_isHostPayGoldForPlayers_update",
};

} // namespace felt::test
