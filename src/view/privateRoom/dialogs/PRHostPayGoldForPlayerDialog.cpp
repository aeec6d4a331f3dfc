/*
 * Opens the popup through which a host pays gold onto one member's account, and sends that
 * payment. The static open creates the view, finds the logic object behind it and hands it the
 * account through setupAccount. From then on ok drives everything: it checks the typed amount,
 * passes it to send, and closes.
 */
#include "view/privateRoom/dialogs/PRHostPayGoldForPlayerDialog.h"

#include "network/MessageDispatcher.h"
#include "network/ServerConnection.h"
#include "view/helpers/network/NetworkHelper.h"

namespace felt {

PRHostPayGoldForPlayerDialog::PRHostPayGoldForPlayerDialog(QObject* parent)
    : RoomChipsDialog(parent)
{
}

QQuickItem* PRHostPayGoldForPlayerDialog::open(
    int roomTypeID, int roomID, const QString& nickname, int addPlayerID, int accountID)
{
    QQuickItem* item
        = popChipsDialog(QStringLiteral("PRHostPayGoldForPlayerDialogView"), roomTypeID, roomID, nickname, addPlayerID);
    // A missing item, a missing logic object or one of another class all give null here; the
    // account is then not set, and the item is still returned as it is.
    if (auto* d = item ? qobject_cast<PRHostPayGoldForPlayerDialog*>(item->property("logic").value<QObject*>()) : nullptr)
        d->setupAccount(roomTypeID, roomID, nickname, addPlayerID, accountID);
    return item;
}

void PRHostPayGoldForPlayerDialog::setupAccount(
    int roomTypeID, int roomID, const QString& nickname, int addPlayerID, int accountID)
{
    m_accountID = accountID;
    setup(roomTypeID, roomID, nickname, addPlayerID);
}

void PRHostPayGoldForPlayerDialog::ok(const QString& text, const QString& prompt)
{
    // A second tap finds the state at loading and stops here, so one popup sends at most one
    // payment.
    if (currentStateVesk() != formState() || !checkAmount(text, prompt))
        return;
    setCurrentStateVesk(QStringLiteral("loading"));
    if (ServerConnection* c = NetworkHelper::loggedInConnection())
        send(c, m_amount);
    close();
}

void PRHostPayGoldForPlayerDialog::send(ServerConnection* c, double amount)
{
    MessageDispatcher::privateRooms_host_pay_for_player_addGold(
        c->nio, c->playerID, m_roomTypeID, m_roomID, m_accountID, m_addPlayerID, amount);
}

} // namespace felt
