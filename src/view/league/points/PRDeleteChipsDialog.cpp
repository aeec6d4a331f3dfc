/*
 * Removes chips in two steps: ok checks the amount and starts the base class's command, and send
 * supplies the delete request for it. The room's success event then confirms the dialog.
 */
#include "view/league/points/PRDeleteChipsDialog.h"

#include "events/LobbyEventDispatcher.h"
#include "network/MessageDispatcher.h"
#include "network/ServerConnection.h"

namespace felt {

PRDeleteChipsDialog::PRDeleteChipsDialog(QObject* parent)
    : RoomChipsDialog(parent)
{
    // The same answer confirms adding and removing; it names the room only.
    bindTyped<qint32>(LobbyEventDispatcher::PRIVATE_ROOM_ADD_CHIPS_TO_PLAYER_SUCCESS, [this](qint32 roomID) {
        // Success in another room must not confirm this dialog.
        if (roomID == m_roomID)
            confirmed();
    });
}

QQuickItem* PRDeleteChipsDialog::open(int roomTypeID, int roomID, const QString& nickname, int addPlayerID)
{
    return popChipsDialog(QStringLiteral("PRDeleteChipsDialogView"), roomTypeID, roomID, nickname, addPlayerID);
}

void PRDeleteChipsDialog::ok(const QString& text, const QString& prompt)
{
    // The state is tested first, so outside the form state the amount isn't even checked.
    if (currentStateVesk() != formState() || !checkAmount(text, prompt))
        return;
    sendCommand();
}

void PRDeleteChipsDialog::send(ServerConnection* c, double amount)
{
    MessageDispatcher::privateRooms_deleteChipsToPlayer(c->nio, c->playerID, m_roomTypeID, m_roomID, m_addPlayerID, amount);
}

} // namespace felt
