/*
 * Searches one room's members and works on the one that is selected. A search notes which view it
 * came from, sends the request and returns to that view when the list arrives, refreshing the
 * selected member on the way. Replies to chip, role and ban changes for this room start the same
 * search again, so the figures come from the server and are not adjusted here. The tools act on
 * the selected copy and check the viewer's rights before they open a dialog or send anything.
 */
#include "view/privateRoom/findPlayer/FindPlayer.h"

#include "Loc.h"
#include "constants/GameConstants.h"
#include "events/EventBundles.h"
#include "events/LobbyEventDispatcher.h"
#include "events/responses/PrivateRoomMemberResponses.h"
#include "network/MessageDispatcher.h"
#include "network/ServerConnection.h"
#include "privateRoom/CashierRules.h"
#include "privateRoom/PRAddChipsDialogHelperModel.h"
#include "util/Utils.h"
#include "view/helpers/UIHelper.h"
#include "view/helpers/network/NetworkHelper.h"
#include "view/helpers/screenManager/ScreenManager.h"
#include "view/league/points/PRDeleteChipsDialog.h"
#include "view/privateRoom/bootBan/BanBootPlayerDialog.h"
#include "view/privateRoom/reporting/playerStats/PRReporting_PlayersStats.h"

#include <QPointer>

namespace felt {

namespace {
// State names shared by the code below; LOADED is the same text that contentState() returns in the
// header.
const QString LOADED = QStringLiteral("loaded");
const QString LOADING = QStringLiteral("loading");
const QString SELECTED = QStringLiteral("selectedPlayer");
} // namespace

FindPlayer::FindPlayer(QObject* parent)
    : RoomIdentityScreen(parent)
{
    // Nothing is requested on creation, so the screen starts in its content state with an empty
    // list.
    setCurrentStateVesk(LOADED);
}

FindPlayer::~FindPlayer() { dispose(); }

QString FindPlayer::getTag(int roomTypeID, int roomID)
{
    return QStringLiteral("FindPlayer: roomTypeID: %1 roomID:%2").arg(roomTypeID).arg(roomID);
}

ScreenConfigPtr FindPlayer::screenConfig(
    int roomTypeID, int roomID, const QString& roomName, const QString& ipPort, int roleID)
{
    return roomConfig(
        QStringLiteral("FindPlayerView"), getTag(roomTypeID, roomID), roomTypeID, roomID, roomName, ipPort, roleID);
}

void FindPlayer::bindReplies()
{
    using LED = LobbyEventDispatcher;
    // Replies are matched on the room id alone.
    listen<PrivateRooms_FindPlayer_Response>(LED::PRIVATE_ROOM__FIND_PLAYER, [this](const PrivateRooms_FindPlayer_Response& r) {
        if (!isThisRoom(r.roomID))
            return;
        m_players.clear();
        // Null entries are left out, so the row and selection code can dereference each member.
        for (const auto& p : r.list)
            if (p)
                m_players.append(p);
        listShown(m_players.size());
        // The noted view is empty until a first search, and then the list is shown.
        const QString view = m_returnView.isEmpty() ? LOADED : m_returnView;
        if (view == SELECTED && m_selected) {
            for (const auto& p : std::as_const(m_players))
                if (p->playerID == m_selected->playerID) {
                    // Matched by player id, since the reply brings new objects. When the member is
                    // not in the new list, the earlier copy stays on the page.
                    select(p);
                    break;
                }
        }
        // Comes last, so the member's page appears with the refreshed figures.
        setCurrentStateVesk(view);
    });
    listenValue<qint32>(LED::PRIVATE_ROOM_ADD_CHIPS_TO_PLAYER_SUCCESS, [this](qint32 roomID) {
        if (isThisRoom(roomID))
            reload();
    });
    listenValue<SubHostAddChipsResult>(LED::PRIVATE_ROOM_ADD_CHIPS_TO_PLAYER_AS_SUBHOST, [this](const SubHostAddChipsResult& r) {
        // This reply carries a success flag; a refused grant changed nothing, so no search is run.
        if (isThisRoom(r.roomID) && r.isSuccess)
            reload();
    });
    listen<PrivateRooms_SubHost_GrantRevoke_Response>(LED::PRIVATE_ROOM_SUBHOST_GRANT_REVOKE,
        [this](const PrivateRooms_SubHost_GrantRevoke_Response& r) {
            if (isThisRoom(r.roomID))
                reload();
        });
    listen<PRIVATE_ROOM_BAN_PLAYER_VIEW_ALL_Response>(LED::PRIVATE_ROOM_BAN_PLAYER_VIEW_ALL,
        [this](const PRIVATE_ROOM_BAN_PLAYER_VIEW_ALL_Response& r) {
            if (isThisRoom(r.roomID))
                reload();
        });
    listenValue<RoomLoadingStateReturn>(LED::PRIVATE_ROOM_GENERIC_RETURN_FROM_LOADING_STATE,
        [this](const RoomLoadingStateReturn& r) {
            // The one reply here that is matched on the room type as well. It only leads back to
            // the list and requests nothing.
            if (r.roomTypeID == m_roomTypeID && isThisRoom(r.roomID))
                setCurrentStateVesk(LOADED);
        });
}

ServerConnection* FindPlayer::requestConnection() const { return NetworkHelper::connection(); }

// The nickname is read when the request goes out, not when the search was first made. If the host
// searched "ann" and has since typed "bob", a reload asks for "bob".
void FindPlayer::sendRequest(ServerConnection* c)
{
    // The all flag sends the field's text too, whatever it holds.
    MessageDispatcher::privateRooms_findPlayer(c->nio, c->playerID, m_roomTypeID, m_roomID, m_previousCallIsAll, m_nickname);
}

void FindPlayer::setNicknameText(const QString& t)
{
    if (t == m_nickname)
        return;
    m_nickname = t;
    emit nicknameTextChanged();
}

bool FindPlayer::findButton_triggeredHandler(const QString& prompt)
{
    // The prompt is passed along so that the check can tell it from a typed name.
    if (CashierRules::isBlank(m_nickname, prompt))
        return false;
    search(false);
    return true;
}

void FindPlayer::search(bool all)
{
    // Stored before load() because sendRequest() reads it, and kept so that reload() can repeat
    // the same kind of search. For example, a chips reply while a member's page is open notes
    // SELECTED, and the new list then returns to that page.
    m_previousCallIsAll = all;
    // A search started while another is out keeps the view the first one noted.
    if (currentStateVesk() != LOADING)
        m_returnView = currentStateVesk() == SELECTED ? SELECTED : LOADED;
    clearNoRecords();
    load();
}

QVariantList FindPlayer::players() const
{
    QVariantList out;
    for (const auto& p : m_players)
        out.append(CashierRules::findPlayerRow(p.get()));
    return out;
}

void FindPlayer::rowTapped(int row)
{
    if (row < 0 || row >= m_players.size())
        return;
    // The member is set before the state changes, so the page does not open on the previous one.
    select(m_players[row]);
    setCurrentStateVesk(SELECTED);
}

void FindPlayer::select(const std::shared_ptr<PrivateRoomViewPlayerModelWithBanned>& member)
{
    // Needs a non-null member. The signal also makes the view read isUpdateRoleEnabled again, as
    // it depends on the member's role.
    m_selected = std::make_shared<PrivateRoomViewPlayerModelWithBanned>(*member);
    emit selectedChanged();
}

void FindPlayer::backToList() { setCurrentStateVesk(LOADED); }

QVariantMap FindPlayer::selected() const
{
    QVariantMap m = CashierRules::findPlayerRow(m_selected.get());
    // With no member selected the id is an empty string, and the row helper above is handed a null
    // pointer.
    m.insert(QStringLiteral("playerID"), m_selected ? QString::number(m_selected->playerID) : QString());
    return m;
}

bool FindPlayer::isUpdateRoleEnabled() const
{
    // The host's own role can't be switched, whatever rights the viewer has.
    return m_selected && m_rights.canToggleSubHost && m_selected->roleID != GameConstants::ROOM_ROLE_HOST;
}

void FindPlayer::updateRoleButton_triggeredHandler()
{
    if (!isUpdateRoleEnabled())
        return;
    const int role = m_selected->roleID;
    // Only player and sub-host can be swapped for each other. A host was already turned away
    // above, so this alert is for other role values.
    if (role != GameConstants::ROOM_ROLE_PLAYER && role != GameConstants::ROOM_ROLE_SUB_HOST) {
        UIHelper::alert(Loc(QStringLiteral("pr____hostRolesCantBeChanged")), Loc(QStringLiteral("Error")));
        return;
    }
    // The question is a toggle: a player is offered the grant, a sub-host the revocation.
    const bool grant = role == GameConstants::ROOM_ROLE_PLAYER;
    // Copied now, so the answer applies to the member the question was about even if another one
    // is selected meanwhile.
    const qint32 memberID = m_selected->playerID;
    QPointer<FindPlayer> self(this);
    UIHelper::alert_YesNo(Loc(grant ? QStringLiteral("SubHost_Grant") : QStringLiteral("SubHost_Revoke")),
        Loc(QStringLiteral("Sub-HostRole")), [self, grant, memberID](bool yes) {
            if (!yes || !self || self->isDisposed())
                return;
            // The page is not changed here; the grant or revoke reply starts the reload that shows
            // the new role.
            if (ServerConnection* c = NetworkHelper::loggedInConnection())
                MessageDispatcher::privateRooms_sub_host_grantRevoke(
                    c->nio, c->playerID, self->m_roomTypeID, self->m_roomID, memberID, grant);
        });
}

void FindPlayer::statsDetailButton_triggeredHandler()
{
    if (!m_selected || !canViewStats())
        return;
    if (ScreenManager* sm = ScreenManager::instance())
        sm->open(PRReporting_PlayersStats::screenConfig(m_roomName, m_roomTypeID, m_roomID, m_selected->playerID));
}

void FindPlayer::addChipsButton_triggeredHandler()
{
    if (!m_selected || !canAddChips())
        return;
    // The last argument is the viewer's role, not the member's.
    LobbyEventDispatcher::dispatch_PRIVATE_ROOM_ADD_CHIPS_DIALOG_POP(
        m_roomTypeID, m_roomID, m_selected->nickname, m_selected->playerID, m_roleID);
}

void FindPlayer::deleteChipsButton_triggeredHandler()
{
    if (!m_selected || !m_rights.canDeleteChips)
        return;
    PRDeleteChipsDialog::open(m_roomTypeID, m_roomID, m_selected->nickname, m_selected->playerID);
}

void FindPlayer::banButton_triggeredHandler()
{
    if (!m_selected || !canBan())
        return;
    // The id comes before the nickname here, while PRDeleteChipsDialog::open takes the nickname
    // first.
    BanBootPlayerDialog::open(m_roomTypeID, m_roomID, m_selected->playerID, m_selected->nickname);
}

} // namespace felt
