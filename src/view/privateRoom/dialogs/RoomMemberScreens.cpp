/*
 * Runs three member lists of a private room: the plain view for players, the host's view with
 * agents, and the chips list. The shared base turns a row number into a map through each screen's
 * rowAt, while bindReplies and sendRequest supply that screen's events and request. Role, agent
 * and chip buttons act on m_players by row. Changes made on the server are not patched into the
 * rows; the bound events load the whole list again.
 */
#include "view/privateRoom/dialogs/RoomMemberScreens.h"

#include "Loc.h"
#include "constants/GameConstants.h"
#include "events/LobbyEventDispatcher.h"
#include "events/responses/PrivateRoomMemberResponses.h"
#include "network/MessageDispatcher.h"
#include "network/ServerConnection.h"
#include "privateRoom/MemberRules.h"
#include "privateRoom/PRAddChipsDialogHelperModel.h"
#include "view/helpers/UIHelper.h"
#include "view/helpers/network/NetworkHelper.h"
#include "view/helpers/screenManager/ScreenManager.h"
#include "view/league/points/PRDeleteChipsDialog.h"
#include "view/privateRoom/agents/PRAgentsPlayerAssignmentScreen.h"
#include "view/privateRoom/agents/PRAgentsStatsScreen.h"

#include <QVariantMap>

namespace felt {

using LED = LobbyEventDispatcher;

namespace {
// What the host's member rows and the chip rows both show of a member, with the
// sub-host toggle's caption and state.
QVariantMap memberFigures(const QString& nickname, int roleID, double totalAdded, double amount, bool roleEnabled)
{
    // The caption follows the role alone: a sub-host gets RemoveSubHost, every other role
    // MakeSubHost, even where roleEnabled is false and the toggle cannot be used.
    return { { QStringLiteral("nickname"), nickname },
        { QStringLiteral("role"), GameConstants::getRoomRoleIDString(roleID) },
        { QStringLiteral("totalAdded"), totalAdded }, { QStringLiteral("amount"), amount },
        { QStringLiteral("roleEnabled"), roleEnabled },
        { QStringLiteral("roleButtonKey"),
            roleID == GameConstants::ROOM_ROLE_SUB_HOST ? QStringLiteral("RemoveSubHost") : QStringLiteral("MakeSubHost") } };
}

} // namespace

// ---- the shared list screen ----

RoomMemberListScreen::RoomMemberListScreen(const QString& screenName, QObject* parent)
    : RoomIdentityScreen(parent)
    , m_screenName(screenName)
    , m_rows([this](int row) { return row < m_count ? rowAt(row) : QVariantMap(); })
{
}

ServerConnection* RoomMemberListScreen::requestConnection() const { return NetworkHelper::connection(); }

// Shared by the host's view and the chips list, which both show roles and totals. Both events are
// matched by room number, and neither brings rows to show, so each leads to a fresh load.
void RoomMemberListScreen::reloadOnMemberChanges()
{
    listenValue<qint32>(LED::PRIVATE_ROOM_VIEW_PLAYERS_AS_HOST_RELOAD, [this](qint32 roomID) {
        if (roomID == m_roomID)
            load();
    });
    listen<PrivateRooms_SubHost_GrantRevoke_Response>(LED::PRIVATE_ROOM_SUBHOST_GRANT_REVOKE,
        [this](const PrivateRooms_SubHost_GrantRevoke_Response& r) {
            if (r.roomID == m_roomID)
                load();
        });
}

QString RoomMemberListScreen::tagOf(const QString& screen, int roomTypeID, int roomID)
{
    // The name goes in first and the later arg calls scan the result again, so a screen name must
    // not contain a % marker of its own. "PRViewPlayers" with type 3 and room 42 gives
    // "PRViewPlayers: roomTypeID: 3 roomID:42".
    return QStringLiteral("%1: roomTypeID: %2 roomID:%3").arg(screen).arg(roomTypeID).arg(roomID);
}

// Asks before granting or revoking the sub-host role; both screens with a role button end here. It
// takes plain numbers and no screen, so the answer still works after the list was reloaded or the
// screen closed.
void askSubHostToggle(int roomTypeID, int roomID, int memberPlayerID, int memberRoleID)
{
    // The role at the time of the tap fixes both the question and the grant flag, so what is sent
    // matches what was asked.
    const MemberRules::RoleToggle t = MemberRules::roleToggle(memberRoleID);
    if (!t.offered)
        return;
    UIHelper::alert_YesNo(Loc(t.questionKey), Loc(QStringLiteral("Sub-HostRole")),
        [=](bool yes) {
            if (!yes)
                return;
            // The connection is looked up when the answer comes, not when the question opens,
            // because it may have changed in between.
            if (ServerConnection* c = NetworkHelper::loggedInConnection())
                MessageDispatcher::privateRooms_sub_host_grantRevoke(
                    c->nio, c->playerID, roomTypeID, roomID, memberPlayerID, t.grant);
        });
}

// ---- the members' view ----

PRViewPlayers::PRViewPlayers(QObject* parent)
    : RoomMemberListScreen(QStringLiteral("PRViewPlayers"), parent)
{
}

// Disposal runs here, before m_players goes away; the two other screens do the same.
PRViewPlayers::~PRViewPlayers() { dispose(); }

QString PRViewPlayers::getTag(int roomTypeID, int roomID)
{
    return tagOf(QStringLiteral("PRViewPlayers"), roomTypeID, roomID);
}

ScreenConfigPtr PRViewPlayers::screenConfig(int roomTypeID, int roomID, const QString& roomName, const QString& ipPort)
{
    // This screen takes no role from its caller and is set up as a plain player's.
    return roomConfig(QStringLiteral("PRViewPlayersView"), getTag(roomTypeID, roomID), roomTypeID,
        roomID, roomName, ipPort, GameConstants::ROOM_ROLE_PLAYER);
}

QString PRViewPlayers::title() const { return LocArg(QStringLiteral("ViewPlayersX"), { m_roomName }); }

void PRViewPlayers::bindReplies()
{
    // Names the event, the list to fill and the response field it comes from. rowAt then reads
    // that same list.
    bindRows(LED::PRIVATE_ROOM_VIEW_PLAYERS, m_players, &PrivateRooms_ViewPlayers_Response::players);
}

void PRViewPlayers::sendRequest(ServerConnection* c)
{
    MessageDispatcher::privateRooms_viewPlayers(c->nio, c->playerID, m_roomTypeID, m_roomID);
}

QVariantMap PRViewPlayers::rowAt(int row) const
{
    // The row must be within m_players, as at() does not handle one beyond the end. The base
    // constructor's row function checks the upper bound before it calls this.
    const auto& p = m_players.at(row);
    // The number shown as roomPlayerID is the record's own id, turned into text.
    return { { QStringLiteral("nickname"), p->nickname }, { QStringLiteral("roomPlayerID"), QString::number(p->id) },
        { QStringLiteral("role"), GameConstants::getRoomRoleIDString(p->roleID) },
        // The avatar view loads only the addresses it allows.
        { QStringLiteral("avatar"), p->avatar } };
}

// ---- the host's view ----

PRViewPlayersAsHost::PRViewPlayersAsHost(QObject* parent)
    : RoomMemberListScreen(QStringLiteral("PRViewPlayersAsHost"), parent)
{
}

PRViewPlayersAsHost::~PRViewPlayersAsHost() { dispose(); }

QString PRViewPlayersAsHost::getTag(int roomTypeID, int roomID)
{
    return tagOf(QStringLiteral("PRViewPlayersAsHost"), roomTypeID, roomID);
}

ScreenConfigPtr PRViewPlayersAsHost::screenConfig(
    int roomTypeID, int roomID, const QString& roomName, const QString& ipPort, int roleID)
{
    return roomConfig(QStringLiteral("PRViewPlayersAsHostView"), getTag(roomTypeID, roomID),
        roomTypeID, roomID, roomName, ipPort, roleID);
}

QString PRViewPlayersAsHost::title() const { return LocArg(QStringLiteral("ViewPlayersAsHost"), { m_roomName }); }

// The list loads again for three reasons besides opening: a reload notice for the room, a sub-host
// change, and a successful agent assignment.
void PRViewPlayersAsHost::bindReplies()
{
    bindRows(LED::PRIVATE_ROOM_VIEW_PLAYERS_AS_HOST_WITH_AGENT, m_players,
        &PrivateRoom_ViewPlayerAsHostWithAgent_Response::list);
    reloadOnMemberChanges();
    listen<PrivateRoom_Agents_AssignAgentToPlayer_Response>(LED::PRIVATE_ROOM_AGENTS_ASIGN_AGENT_TO_PLAYER,
        [this](const PrivateRoom_Agents_AssignAgentToPlayer_Response& r) {
            // A failed assignment changed nothing in the list, so it does not cause a request.
            if (r.isSuccess)
                load();
        });
}

void PRViewPlayersAsHost::sendRequest(ServerConnection* c)
{
    MessageDispatcher::privateRoom_viewPlayersAsHostWithAgent(c->nio, c->playerID, m_roomTypeID, m_roomID);
}

QVariantMap PRViewPlayersAsHost::rowAt(int i) const
{
    const auto& p = m_players.at(i);
    // The rules turn the host options, the member's role and the agent id into one set of flags.
    // The button handlers ask the same rules again, so display and action cannot drift apart.
    const auto ctl = MemberRules::memberRow(isHostOptionsVisible(), p->roleID, p->agentID);
    QVariantMap row = memberFigures(p->nickname, p->roleID, p->totalAdded, p->amount, ctl.roleEnabled);
    row.insert(QStringLiteral("isAgent"), ctl.hasAgent);
    // A member without an agent gets an empty name, whatever the record holds.
    row.insert(QStringLiteral("agentName"), ctl.hasAgent ? p->agentName : QString());
    row.insert(QStringLiteral("resetEnabled"), ctl.resetEnabled);
    row.insert(QStringLiteral("assignEnabled"), ctl.assignEnabled);
    return row;
}

void PRViewPlayersAsHost::updateRoleButton_triggeredHandler(int row)
{
    // The view passes a row number that may be out of date after a reload: with three members
    // left, row 3 is ignored.
    if (row < 0 || row >= m_players.size())
        return;
    const auto& p = m_players[row];
    // The rule is checked again on the current record, since the list may have been replaced after
    // the row was drawn.
    if (!MemberRules::memberRow(isHostOptionsVisible(), p->roleID, p->agentID).roleEnabled)
        return;
    askSubHostToggle(m_roomTypeID, m_roomID, p->playerID, p->roleID);
}

void PRViewPlayersAsHost::resetAgentButton_triggeredHandler(int row)
{
    if (row < 0 || row >= m_players.size())
        return;
    const auto& p = m_players[row];
    if (!MemberRules::memberRow(isHostOptionsVisible(), p->roleID, p->agentID).resetEnabled)
        return;
    // Plain copies are taken because p refers into m_players, which a reload can replace while the
    // question is open. The lambda captures only these numbers and not the screen.
    const int type = m_roomTypeID, room = m_roomID, agent = p->agentID, member = p->playerID;
    UIHelper::alert_YesNo(Loc(QStringLiteral("ResetAgentConfirmation?")), Loc(QStringLiteral("Confirm")),
        [=](bool yes) {
            if (!yes)
                return;
            if (ServerConnection* c = NetworkHelper::connection())
                MessageDispatcher::privateRooms_agents_reset(c->nio, c->playerID, type, room, agent, member);
        });
}

void PRViewPlayersAsHost::assignAgentButton_triggeredHandler(int row)
{
    // This depends on the viewer's right to assign agents. Nothing is changed here: the opened
    // screen does the assigning, and its reply, bound in bindReplies, reloads this list.
    if (row < 0 || row >= m_players.size() || !m_rights.canAssignAgents)
        return;
    if (ScreenManager* sm = ScreenManager::instance())
        sm->open(PRAgentsPlayerAssignmentScreen::screenConfig(m_roomTypeID, m_roomID, m_players[row]->playerID));
}

void PRViewPlayersAsHost::agentButton_triggeredHandler(int row)
{
    // Two conditions apply: the viewer may see agent statistics, and the member has an agent. The
    // second is needed because the agent's id and name go to the statistics screen.
    if (row < 0 || row >= m_players.size() || !m_rights.canViewAgentStats)
        return;
    const auto& p = m_players[row];
    if (!MemberRules::memberRow(isHostOptionsVisible(), p->roleID, p->agentID).hasAgent)
        return;
    if (ScreenManager* sm = ScreenManager::instance())
        sm->open(PRAgentsStatsScreen::screenConfig(m_roomTypeID, m_roomID, p->agentID, p->agentName));
}

// ---- the chips list ----

PRViewPlayerChips::PRViewPlayerChips(QObject* parent)
    : RoomMemberListScreen(QStringLiteral("PRViewPlayerChips"), parent)
{
}

PRViewPlayerChips::~PRViewPlayerChips() { dispose(); }

QString PRViewPlayerChips::getTag(int roomTypeID, int roomID)
{
    return tagOf(QStringLiteral("PRViewPlayerChips"), roomTypeID, roomID);
}

// The viewer's role comes from the caller and is later passed along when chips are added.
ScreenConfigPtr PRViewPlayerChips::screenConfig(
    int roomTypeID, int roomID, const QString& roomName, const QString& ipPort, int roleID)
{
    return roomConfig(QStringLiteral("PRViewPlayerChipsView"), getTag(roomTypeID, roomID),
        roomTypeID, roomID, roomName, ipPort, roleID);
}

QString PRViewPlayerChips::title() const { return LocArg(QStringLiteral("ViewPlayersAsHost"), { m_roomName }); }

void PRViewPlayerChips::bindReplies()
{
    // The rows come from the chips reply, and the role and total changes that
    // reloadOnMemberChanges listens for refresh them.
    bindRows(LED::PRIVATE_ROOM_VIEW_PLAYER_CHIPS, m_players, &PrivateRoomViewPlayerChipsResponse::list);
    reloadOnMemberChanges();
}

void PRViewPlayerChips::sendRequest(ServerConnection* c)
{
    MessageDispatcher::privateRoom_viewPlayerChips(c->nio, c->playerID, m_roomTypeID, m_roomID);
}

QVariantMap PRViewPlayerChips::rowAt(int i) const
{
    const auto& p = m_players.at(i);
    // Chip rows have rules of their own that take no agent id, so the map holds deleteEnabled in
    // place of the agent and reset entries.
    const auto ctl = MemberRules::chipRow(isHostOptionsVisible(), p->roleID);
    QVariantMap row = memberFigures(p->nickname, p->roleID, p->totalAdded, p->amount, ctl.roleEnabled);
    row.insert(QStringLiteral("deleteEnabled"), ctl.deleteEnabled);
    return row;
}

void PRViewPlayerChips::addChipsButton_triggeredHandler(int row)
{
    if (row < 0 || row >= m_players.size())
        return;
    // The room type and room number are taken from the member's record here, while the role is the
    // one this screen was opened with.
    const auto& p = m_players[row];
    // The viewer's role picks the popup; the root opens it.
    LED::dispatch_PRIVATE_ROOM_ADD_CHIPS_DIALOG_POP(p->roomTypeID, p->roomID, p->nickname, p->playerID, m_roleID);
}

void PRViewPlayerChips::deleteChipsButton_triggeredHandler(int row)
{
    if (row < 0 || row >= m_players.size() || !MemberRules::chipRow(isHostOptionsVisible(), 1).deleteEnabled)
        return;
    const auto& p = m_players[row];
    PRDeleteChipsDialog::open(p->roomTypeID, p->roomID, p->nickname, p->playerID);
}

void PRViewPlayerChips::updateRoleButton_triggeredHandler(int row)
{
    if (row < 0 || row >= m_players.size())
        return;
    // One record supplies the role for both the check and the question, so the button cannot pass
    // on one role and ask about another.
    const auto& p = m_players[row];
    if (!MemberRules::chipRow(isHostOptionsVisible(), p->roleID).roleEnabled)
        return;
    askSubHostToggle(m_roomTypeID, m_roomID, p->playerID, p->roleID);
}

} // namespace felt
