/*
 * Runs the ban popup of one member from opening to closing. Opening creates the view, gives it the
 * member, shows it and asks the server whether the member is banned; the answer then selects which
 * view state appears. The three buttons all pass through one method, which turns the choice into a
 * ban and a boot flag, sends them and closes the popup. Once closed, it takes no further command.
 */
#include "view/privateRoom/bootBan/BanBootPlayerDialog.h"

#include "events/LobbyEventDispatcher.h"
#include "events/responses/PrivateRoomMemberResponses.h"
#include "network/MessageDispatcher.h"
#include "network/ServerConnection.h"
#include "privateRoom/MemberRules.h"
#include "view/helpers/PopupManager.h"
#include "view/helpers/network/NetworkHelper.h"
#include "view/privateRoom/bootBan/BanBootPlayersViewPlayers.h"

namespace felt {

using LED = LobbyEventDispatcher;

BanBootPlayerDialog::BanBootPlayerDialog(QObject* parent)
    : PopupLogic(parent)
{
    setCurrentStateVesk(QStringLiteral("loading"));
    // Listening starts before the popup knows its member. This works because the handler reads the
    // ids when an answer arrives, not when it is bound.
    LED::addListener(this);
    bindTyped<std::shared_ptr<PRIVATE_ROOM_BAN_PLAYER_IS_BANNED_Response>>(LED::PRIVATE_ROOM_BAN_PLAYER_IS_BANNED,
        [this](const std::shared_ptr<PRIVATE_ROOM_BAN_PLAYER_IS_BANNED_Response>& r) {
            // Two popups of one room may be open: each takes the answer about its own member.
            if (!r || r->roomTypeID != m_roomTypeID || r->roomID != m_roomID || r->viewPlayerID != m_viewPlayerID)
                return;
            setCurrentStateVesk(r->isBanned ? QStringLiteral("loadedBanned") : QStringLiteral("loadedNotBanned"));
        });
}

// Needed for a popup that is destroyed without having gone through close().
BanBootPlayerDialog::~BanBootPlayerDialog() { LED::removeListener(this); }

QQuickItem* BanBootPlayerDialog::open(int roomTypeID, int roomID, int viewPlayerID, const QString& nickname)
{
    PopupManager* pm = PopupManager::instance();
    QQuickItem* item = pm ? pm->createItem(QStringLiteral("BanBootPlayerDialogView")) : nullptr;
    auto* logic = item ? qobject_cast<BanBootPlayerDialog*>(item->property("logic").value<QObject*>()) : nullptr;
    if (!logic) {
        // Reached with a null item, where delete does nothing, or with a view whose logic is not
        // this class. Such a view has not been added to the popups yet, so it is removed here.
        delete item;
        return nullptr;
    }
    logic->setup(roomTypeID, roomID, viewPlayerID, nickname);
    // The list beneath stays usable.
    pm->addPopUp(item, false, true);
    // Comes after setup, because the question to the server carries the ids stored there; before
    // that the room and member are both -1.
    logic->creationComplete();
    return item;
}

void BanBootPlayerDialog::setup(int roomTypeID, int roomID, int viewPlayerID, const QString& nickname)
{
    m_roomTypeID = roomTypeID;
    m_roomID = roomID;
    m_viewPlayerID = viewPlayerID;
    m_nickname = nickname;
    emit changed();
}

void BanBootPlayerDialog::creationComplete()
{
    if (ServerConnection* c = NetworkHelper::loggedInConnection())
        MessageDispatcher::privateroom_ban_player_isBanned(c->nio, c->playerID, m_roomTypeID, m_roomID, m_viewPlayerID);
}

void BanBootPlayerDialog::bootAndBanButton_triggeredHandler() { command(int(MemberRules::BanCommand::BootAndBan)); }
void BanBootPlayerDialog::banButton_triggeredHandler() { command(int(MemberRules::BanCommand::Ban)); }
void BanBootPlayerDialog::unbanButton_triggeredHandler() { command(int(MemberRules::BanCommand::Unban)); }

void BanBootPlayerDialog::command(int which)
{
    // A second tap that arrives after the first command has closed the popup sends nothing.
    if (m_closed)
        return;
    // Without a logged-in connection the guard tells the player; the popup stays
    // and the list keeps its rows.
    ServerConnection* c = NetworkHelper::loggedInConnection();
    if (!c)
        return;
    const MemberRules::BanFlags f = MemberRules::banFlags(MemberRules::BanCommand(which));
    // The lists are put into loading before the request goes out. Done afterwards, it could cover
    // a new list that had already arrived.
    BanBootPlayersViewPlayers::commandSent(m_roomTypeID, m_roomID);
    MessageDispatcher::privateroom_ban_player_banUnbanBoot(
        c->nio, c->playerID, m_roomTypeID, m_roomID, m_viewPlayerID, f.ban, f.boot);
    close();
}

void BanBootPlayerDialog::close()
{
    if (m_closed)
        return;
    // Set before the view is removed, so a further close() during the removal returns at once.
    m_closed = true;
    LED::removeListener(this);
    removeView();
}

} // namespace felt
