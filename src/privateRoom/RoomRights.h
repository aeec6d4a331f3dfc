#pragma once

namespace felt {

// What the viewer of one room is shown, from his role there (0 host, 1 player,
// 2 sub-host) and the room type. The client only hides what a role can't use:
// the server still decides every command. An unknown role sees the member's view.
struct RoomRights {
    static RoomRights of(int roleID, int roomTypeID);

    int roleID = -1;
    int roomTypeID = 0;
    bool isHostOrSubHost = false;
    bool isHostRole = false;
    // The lobby's Host tab with its tools.
    bool showHostTab = false;
    // Extending is for the host of a private room; a league renews instead.
    bool showExtendRoomTime = false;
    // The join-request count: polled, shown and opened only by those who answer requests.
    bool pollJoinRequests = false;
    bool showJoinRequestBadge = false;
    // The add buttons of the lobby's list tabs.
    bool canAddGames = false;
    // The members button opens the host's member list (else the members' list).
    bool membersAsHost = false;
    bool canInvite = false;
    bool canCloseRoom = false;
    bool canRenewLeague = false;
    bool canEditLeaguePot = false;
    // Host only on every screen that offers them.
    bool canToggleSubHost = false;
    bool canAssignAgents = false;
    bool canDeleteChips = false;
    // Adding chips is every staff member's; the viewer's role picks the popup.
    bool canAddChips = false;
    // The one-step add-chips popup is the host's; everyone else gets the confirming one.
    bool useHostAddChipsPopup = false;
    bool leaderboardAsHost = false;
    // A league's standings and prize schedule, for every member.
    bool showLeagueStandings = false;
    // The chips list and the ban list of the Host tab.
    bool canViewChips = false;
    bool canBanMembers = false;
    // The room's reports and the log of the gold the host paid for players.
    bool canViewReports = false;
    bool canViewGoldLog = false;
    // The lottery report, in a build that has the lottery.
    bool canViewLotteryReports = false;
    // The agents tool of the Host tab; adding and deleting agents are the host's.
    bool showAgents = false;
    bool canAddDeleteAgents = false;
    // A member's agent statistics, from the host's member list.
    bool canViewAgentStats = false;

    // The cashier's and the member finder's tools.
    bool canFindMembers = false;
    bool canSettleCashouts = false;
    // It is the host's own gold that pays.
    bool canPayForPlayers = false;
    bool canAnswerJoinRequests = false;
};

} // namespace felt
