/*
 * Leads a player through cashing out chips in a room. The popup starts in loading and asks how
 * many chips are available; the answer opens the amount input or, with nothing to cash out, goes
 * straight to a message. A checked amount is sent once and the popup returns to loading until the
 * result replaces it with a success or failure text. The state name and the sent mark together
 * decide which answers and taps still count.
 */
#include "view/privateRoom/cashout/PRCashoutDialog.h"

#include "Loc.h"
#include "constants/GameConstants.h"
#include "events/LobbyEventDispatcher.h"
#include "events/responses/PrivateRoomMemberResponses.h"
#include "network/MessageDispatcher.h"
#include "network/ServerConnection.h"
#include "privateRoom/CashierRules.h"
#include "view/helpers/PopupManager.h"
#include "view/helpers/network/NetworkHelper.h"

namespace felt {

PRCashoutDialog::PRCashoutDialog(QObject* parent)
    : PopupLogic(parent)
{
    setCurrentStateVesk(QStringLiteral("loading"));
    LobbyEventDispatcher::addListener(this);
    bindTyped<std::shared_ptr<PrivateRooms_cashout_query_Response>>(LobbyEventDispatcher::PRIVATE_ROOM_CASHOUT_QUERY,
        [this](const std::shared_ptr<PrivateRooms_cashout_query_Response>& r) {
            // Once a request is out, only its answer changes the popup.
            if (!r || r->roomID != m_roomID || m_sent)
                return;
            m_available = r->availableChips;
            m_table = r->tableChips;
            // Zero and below end here. The popup never reaches "loaded", and the cashout button
            // does nothing in any other state.
            if (!(m_available > 0)) {
                m_responseMessage = Loc(QStringLiteral("PRCashout_NoChips"));
                // The message and the chip counts are set before the signal, and the state changes
                // last, so the message view opens with its text ready.
                emit changed();
                setCurrentStateVesk(QStringLiteral("response"));
                return;
            }
            emit changed();
            setCurrentStateVesk(QStringLiteral("loaded"));
        });
    bindTyped<std::shared_ptr<PrivateRooms_cashout_Response>>(LobbyEventDispatcher::PRIVATE_ROOM_CASHOUT,
        [this](const std::shared_ptr<PrivateRooms_cashout_Response>& r) {
            if (!r || r->roomID != m_roomID)
                return;
            // The failure text names the amount from the server's answer, not the one typed here.
            m_responseMessage = r->success
                ? Loc(QStringLiteral("PRCashout_Success"))
                : LocArg(QStringLiteral("PRCashout_Fail"), { CashierRules::plainNumber(r->amount) });
            emit changed();
            setCurrentStateVesk(QStringLiteral("response"));
        });
}

QQuickItem* PRCashoutDialog::pop(int roomTypeID, int roomID, const QString& roomName)
{
    PopupManager* pm = PopupManager::instance();
    QQuickItem* item = pm ? pm->createItem(QStringLiteral("PRCashoutDialogView")) : nullptr;
    if (!item)
        return nullptr;
    auto* logic = qobject_cast<PRCashoutDialog*>(item->property("logic").value<QObject*>());
    if (logic)
        logic->setup(roomTypeID, roomID, roomName);
    pm->addPopUp(item, true, true);
    // The query carries the room id, so this has to follow setup.
    if (logic)
        logic->creationComplete();
    return item;
}

void PRCashoutDialog::setup(int roomTypeID, int roomID, const QString& roomName)
{
    m_roomTypeID = roomTypeID;
    m_roomID = roomID;
    m_roomName = roomName;
    m_roomOrLeague = GameConstants::getRoomTypeIDString(roomTypeID);
    emit changed();
}

void PRCashoutDialog::creationComplete()
{
    if (ServerConnection* c = NetworkHelper::loggedInConnection())
        MessageDispatcher::privateRooms_cashout_query(c->nio, c->playerID, m_roomID);
}

bool PRCashoutDialog::cashoutButton_triggeredHandler(const QString& text, const QString& prompt)
{
    // Refuses a tap while the chips are still unknown, after a result is shown, or once a request
    // is out.
    if (currentStateVesk() != QLatin1String("loaded") || m_sent)
        return false;
    // The amount is checked against the chips from the last accepted query answer.
    const CashierRules::AmountCheck check = CashierRules::checkCashoutAmount(text, prompt, m_available);
    // Set after every check, passed or not, so an error from an earlier try does not stay beside a
    // corrected amount.
    setAmountError(check.errorText);
    if (!check.ok())
        return false;
    ServerConnection* c = NetworkHelper::loggedInConnection();
    if (!c)
        return true;
    // Marked before the request leaves, so neither a second tap nor a query answer can get in
    // between.
    m_sent = true;
    setCurrentStateVesk(QStringLiteral("loading"));
    MessageDispatcher::privateRooms_cashout(c->nio, c->playerID, m_roomID, check.amount());
    return true;
}

void PRCashoutDialog::setAmountError(const QString& e)
{
    // The same error twice in a row signals once, so the view is told only of real changes.
    if (e == m_amountError)
        return;
    m_amountError = e;
    emit amountErrorChanged();
}

} // namespace felt
