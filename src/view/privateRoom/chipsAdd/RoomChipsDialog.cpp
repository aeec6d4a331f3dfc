/*
 * Carries a chip command for one member from the opening of the popup to the server's answer.
 * popChipsDialog creates the view, sets up its logic and shows it; the subclass has the amount
 * checked, and sendCommand turns to the loading look and calls the subclass's send(). Answers come
 * in as lobby events and end in confirmed(), which closes the popup, or in refused(), which
 * restores the form. The current state decides which step is allowed, and m_closing blocks sending
 * and both outcomes once closing has begun.
 */
#include "view/privateRoom/chipsAdd/RoomChipsDialog.h"

#include "Loc.h"
#include "constants/GameConstants.h"
#include "events/EventBundles.h"
#include "events/LobbyEventDispatcher.h"
#include "network/MessageDispatcher.h"
#include "network/ServerConnection.h"
#include "view/helpers/dialogs/DialogUtils.h"
#include "privateRoom/MemberRules.h"
#include "util/Utils.h"
#include "view/helpers/PopupManager.h"
#include "view/helpers/network/NetworkHelper.h"

namespace felt {

using LED = LobbyEventDispatcher;

RoomChipsDialog::RoomChipsDialog(QObject* parent)
    : PopupLogic(parent)
{
    LED::addListener(this);
    // A refusal for this room while the command waits: back to the form.
    bindTyped<RoomLoadingStateReturn>(LED::PRIVATE_ROOM_GENERIC_RETURN_FROM_LOADING_STATE,
        [this](const RoomLoadingStateReturn& r) {
            if (r.roomTypeID == m_roomTypeID && r.roomID == m_roomID)
                refused();
        });
}

RoomChipsDialog::~RoomChipsDialog() { LED::removeListener(this); }

void RoomChipsDialog::setup(int roomTypeID, int roomID, const QString& nickname, int addPlayerID)
{
    m_roomTypeID = roomTypeID;
    m_roomID = roomID;
    m_nickname = nickname;
    m_addPlayerID = addPlayerID;
    // formState() is virtual, so the shared code starts the host's popup in "form" and the
    // sub-host's in "addView".
    setCurrentStateVesk(formState());
    emit changed();
}

QString RoomChipsDialog::roomOrLeague() const { return GameConstants::getRoomTypeIDString(m_roomTypeID); }

// Stores the amount only when the check passes; a failed one leaves m_amount at its former value.
// changed() goes out before focusAmount(), so the error text is already current when the field
// takes the focus.
bool RoomChipsDialog::checkAmount(const QString& text, const QString& prompt)
{
    const MemberRules::AmountCheck check = MemberRules::checkAmount(text, prompt);
    m_error = check.ok() ? QString() : Loc(check.errorKey);
    emit changed();
    if (!check.ok()) {
        emit focusAmount();
        return false;
    }
    m_amount = check.amount();
    return true;
}

bool RoomChipsDialog::sendCommand()
{
    if (m_closing)
        return false;
    ServerConnection* c = NetworkHelper::loggedInConnection();
    if (!c)
        return false;
    // Both are set before the command goes out, so its answer finds the popup waiting. Leaving the
    // form or confirm state also makes a repeated OK fail its state check.
    setCurrentStateVesk(QStringLiteral("loading"));
    m_sent = true;
    send(c, m_amount);
    return true;
}

void RoomChipsDialog::confirmed()
{
    // The success events are matched by room only, so one may answer a command sent elsewhere;
    // m_sent keeps a popup that has sent nothing from closing on it.
    if (!m_sent || m_closing)
        return;
    LED::dispatch_PRIVATE_ROOM_VIEW_PLAYERS_AS_HOST_RELOAD(m_roomID);
    close();
}

void RoomChipsDialog::refused()
{
    // Only a waiting popup goes back. A refusal that arrives while the user is still typing or is
    // on the confirming view changes nothing.
    if (currentStateVesk() == QLatin1String("loading") && !m_closing)
        setCurrentStateVesk(formState());
}

void RoomChipsDialog::close()
{
    if (m_closing)
        return;
    m_closing = true;
    // From here on answers no longer reach this popup, although it exists until its delayed
    // removal. The destructor repeats the call for a popup destroyed without close().
    LED::removeListener(this);
    DialogUtils::enterKeyRemoveDialogWorkaround(view());
}

// ---- host ----

PRAddChipsAsHostDialog::PRAddChipsAsHostDialog(QObject* parent)
    : RoomChipsDialog(parent)
{
    bindTyped<qint32>(LED::PRIVATE_ROOM_ADD_CHIPS_TO_PLAYER_SUCCESS, [this](qint32 roomID) {
        if (roomID == m_roomID)
            confirmed();
    });
    // A refused add comes as a server dialog, which the root shows. Only the
    // refusals of a chip command bring the form back: any other dialog leaves
    // the add waiting for its own answer, so OK can't send a second one.
    bindTyped<QString>(LED::LOBBY_DIALOG, [this](const QString& text) {
        if (isChipCommandRefusal(text))
            refused();
    });
}

bool PRAddChipsAsHostDialog::isChipCommandRefusal(const QString& text)
{
    // The event carries only a text, so it is compared with the localized text of each key. The
    // whole text has to match; one with anything added counts as another dialog.
    for (const char* key : { "addChipsToPlayer___constraint_amountGreaterThan0", "pr___playerNotMember",
             "pr____notMember", "pr____notHost" })
        if (text == Loc(QLatin1String(key)))
            return true;
    return false;
}

void PRAddChipsAsHostDialog::ok(const QString& text, const QString& prompt)
{
    // The state is tested first, so an Enter pressed while the command waits neither sends again
    // nor touches the error text.
    if (currentStateVesk() != formState() || !checkAmount(text, prompt))
        return;
    sendCommand();
}

void PRAddChipsAsHostDialog::send(ServerConnection* c, double amount)
{
    MessageDispatcher::privateRooms_addChipsToPlayer(c->nio, c->playerID, m_roomTypeID, m_roomID, m_addPlayerID, amount);
}

// ---- sub-host ----

PRAddChipsAsSubHostDialog::PRAddChipsAsSubHostDialog(QObject* parent)
    : RoomChipsDialog(parent)
{
    bindTyped<SubHostAddChipsResult>(LED::PRIVATE_ROOM_ADD_CHIPS_TO_PLAYER_AS_SUBHOST,
        [this](const SubHostAddChipsResult& r) {
            if (r.roomID != m_roomID)
                return;
            // One event carries both outcomes here, whereas the host's popup learns of a refusal
            // from other events than its success.
            if (r.isSuccess)
                confirmed();
            else
                refused();
        });
}

void PRAddChipsAsSubHostDialog::confirm(const QString& text, const QString& prompt)
{
    if (currentStateVesk() != formState() || !checkAmount(text, prompt))
        return;
    setCurrentStateVesk(QStringLiteral("confirmView"));
    // checkAmount emits changed() before it stores the amount, so this second signal is what makes
    // confirmText be read again with the new value.
    emit changed();
}

void PRAddChipsAsSubHostDialog::back()
{
    if (currentStateVesk() == QLatin1String("confirmView"))
        setCurrentStateVesk(formState());
}

void PRAddChipsAsSubHostDialog::ok()
{
    if (currentStateVesk() != QLatin1String("confirmView"))
        return;
    // Sends the amount stored by confirm(), the same one that confirmText showed; the field is not
    // read again.
    sendCommand();
}

QString PRAddChipsAsSubHostDialog::confirmText() const
{
    return LocArg(QStringLiteral("ConfirmAddChipsXToY"), { Utils::formatChipsFIXED(m_amount, true), m_nickname });
}

void PRAddChipsAsSubHostDialog::send(ServerConnection* c, double amount)
{
    MessageDispatcher::privateRooms_addChipsToPlayerAsSubHost(
        c->nio, c->playerID, m_roomTypeID, m_roomID, m_addPlayerID, amount);
}

// ---- opening ----

QQuickItem* popChipsDialog(const QString& viewName, int roomTypeID, int roomID, const QString& nickname, int addPlayerID)
{
    PopupManager* pm = PopupManager::instance();
    QQuickItem* item = pm ? pm->createItem(viewName) : nullptr;
    auto* logic = item ? qobject_cast<RoomChipsDialog*>(item->property("logic").value<QObject*>()) : nullptr;
    // Covers a missing manager, a view that was not created and a view whose logic is of another
    // type. Deleting a null item does nothing, and past this point pm and item are both set.
    if (!logic) {
        delete item;
        return nullptr;
    }
    // Set up before it is added, so the popup appears with its member and in its first state.
    logic->setup(roomTypeID, roomID, nickname, addPlayerID);
    pm->addPopUp(item, true, true);
    return item;
}

QQuickItem* openAddChipsDialog(int roomTypeID, int roomID, const QString& nickname, int addPlayerID, int viewerRoleID)
{
    const bool host = viewerRoleID == GameConstants::ROOM_ROLE_HOST;
    return popChipsDialog(host ? QStringLiteral("PRAddChipsAsHostDialogView") : QStringLiteral("PRAddChipsAsSubHostDialogView"),
        roomTypeID, roomID, nickname, addPlayerID);
}

} // namespace felt
