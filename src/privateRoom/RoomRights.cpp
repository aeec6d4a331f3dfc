/*
 * Maps a role and a room type to the flags that decide what the viewer is shown. Everything
 * derives from three tests: host, staff (host or sub-host) and league. A sub-host in a league may
 * renew it but can't toggle sub-hosts, while an unknown role gets at most the league standings.
 */
#include "privateRoom/RoomRights.h"

#include "PHPConstants.h"
#include "constants/GameConstants.h"

namespace felt {

RoomRights RoomRights::of(int roleID, int roomTypeID)
{
    RoomRights r;
    r.roleID = roleID;
    r.roomTypeID = roomTypeID;
    const bool host = roleID == GameConstants::ROOM_ROLE_HOST;
    const bool staff = host || roleID == GameConstants::ROOM_ROLE_SUB_HOST;
    const bool league = roomTypeID == GameConstants::ROOM_TYPE____LEAGUE;
    r.isHostOrSubHost = staff;
    r.isHostRole = host;
    r.showHostTab = staff;
    // Tied to the private room type itself, not to "no league", so another room type gets no
    // extend button either.
    r.showExtendRoomTime = host && roomTypeID == GameConstants::ROOM_TYPE____PRIVATE_ROOM;
    r.pollJoinRequests = staff;
    r.showJoinRequestBadge = staff;
    r.canAddGames = staff;
    r.membersAsHost = staff;
    r.canInvite = staff;
    r.canCloseRoom = staff;
    r.canRenewLeague = staff && league;
    r.canEditLeaguePot = staff && league;
    r.canToggleSubHost = host;
    r.canAssignAgents = host;
    r.canDeleteChips = host;
    r.canAddChips = staff;
    r.useHostAddChipsPopup = host;
    r.leaderboardAsHost = staff;
    // The one flag that ignores the role.
    r.showLeagueStandings = league;
    r.canViewChips = staff;
    r.canBanMembers = staff;
    r.canViewReports = staff;
    r.canViewGoldLog = staff;
    // Needs the build switch as well as the role, so it can be off even for the host.
    r.canViewLotteryReports = staff && PHPConstants::SLOT_LOTTO_VISIBLE;
    r.showAgents = staff;
    r.canAddDeleteAgents = host;
    r.canViewAgentStats = staff;
    r.canFindMembers = staff;
    r.canSettleCashouts = staff;
    r.canPayForPlayers = host;
    r.canAnswerJoinRequests = staff;
    return r;
}

} // namespace felt
