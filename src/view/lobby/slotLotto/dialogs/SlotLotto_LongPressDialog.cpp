/*
 * Runs the pop-up with the payout tables of one lottery game and lets the game's host delete it.
 * open() builds the item, setup() subscribes to the room's replies, and creationComplete() sends
 * the question. One reply brings both tables and the host flag, so switching between the tables
 * needs no further request. After close() m_done keeps late replies and a late answer to the
 * delete question from acting.
 */
#include "view/lobby/slotLotto/dialogs/SlotLotto_LongPressDialog.h"

#include "Loc.h"
#include "events/LobbyEventDispatcher.h"
#include "models/SlotLotto_PayoutModel.h"
#include "network/MessageDispatcher.h"
#include "network/ServerConnection.h"
#include "view/helpers/PopupManager.h"
#include "view/helpers/UIHelper.h"
#include "view/helpers/network/NetworkHelper.h"

#include <QPointer>
#include <QVariantMap>

namespace felt {

using LED = LobbyEventDispatcher;

SlotLotto_LongPressDialog::SlotLotto_LongPressDialog(QObject* parent)
    : PopupLogic(parent)
{
}

// Covers an item destroyed without close(); after one, the listener is already null and is not
// removed again.
SlotLotto_LongPressDialog::~SlotLotto_LongPressDialog() { dispose(); }

QQuickItem* SlotLotto_LongPressDialog::open(qint32 roomTypeID, qint32 roomID, qint32 slotLottoGameID,
                                            const QString& tableName, qint32 hostPlayerID)
{
    PopupManager* pm = PopupManager::instance();
    QQuickItem* item = pm ? pm->createItem(QStringLiteral("SlotLotto_LongPressDialogView")) : nullptr;
    auto* d = item ? qobject_cast<SlotLotto_LongPressDialog*>(item->property("logic").value<QObject*>()) : nullptr;
    // Without the logic object the item is of no use, so it is deleted and the caller gets null;
    // deleting a null item is harmless.
    if (!d) {
        delete item;
        return nullptr;
    }
    d->setup(roomTypeID, roomID, slotLottoGameID, tableName, hostPlayerID);
    pm->addPopUp(item, true, true);
    // On display and set up: now it asks the server.
    d->creationComplete();
    return item;
}

void SlotLotto_LongPressDialog::setup(qint32 roomType, qint32 room, qint32 gameID, const QString& name,
                                      qint32 hostPlayerID)
{
    Q_UNUSED(hostPlayerID); // the reply's isHost decides
    roomTypeID = roomType;
    roomID = room;
    slotLottoGameID = gameID;
    m_tableName = name;
    // The listener is registered for the whole room, not for one game, which is why the handler
    // compares the game id. It is added only once, since dispose() can remove just the one it
    // holds.
    if (!m_roomListener) {
        m_roomListener = LED::addRoomSpecificListener(this, roomTypeID, roomID);
        bindTyped<std::shared_ptr<SLOT_LOTTO_LONG_PRESS_Response>>(LED::SLOT_LOTTO_LONG_PRESS, [this](auto r) {
            if (r)
                lobbyEvent_SLOT_LOTTO_LONG_PRESS(*r);
        });
    }
    setCurrentStateVesk(QStringLiteral("loading"));
    emit changed();
}

void SlotLotto_LongPressDialog::creationComplete()
{
    // With no connection nothing is sent and the dialog stays in its loading state.
    if (ServerConnection* c = NetworkHelper::connection())
        MessageDispatcher::slot_lotto_longPress(c->nio, c->playerID, roomTypeID, roomID, slotLottoGameID);
}

void SlotLotto_LongPressDialog::lobbyEvent_SLOT_LOTTO_LONG_PRESS(const SLOT_LOTTO_LONG_PRESS_Response& r)
{
    // A late reply about another game of the room is not this dialog's.
    if (m_done || r.slotLottoGameID != slotLottoGameID)
        return;
    // False until this reply, so deleteButton() does nothing while the dialog is loading.
    m_isHost = r.isHost;
    handBonusList = r.handBonusList;
    matchList = r.matchList;
    // A reply puts the hand bonus table back on display, even if the match table was chosen while
    // loading.
    m_isHandBonus = true;
    setCurrentStateVesk(QStringLiteral("loaded"));
    emit changed();
}

// Builds the rows afresh at each read from the table on display, skipping null entries. The map
// keys are the names the QML rows read, so they have to change together.
QVariantList SlotLotto_LongPressDialog::payoutList() const
{
    QVariantList rows;
    for (const auto& p : m_isHandBonus ? handBonusList : matchList) {
        if (!p)
            continue;
        rows.append(QVariantMap { { QStringLiteral("handValueLocalized"), Loc(p->handValue) },
                                  { QStringLiteral("payoutString"), p->payoutString } });
    }
    return rows;
}

void SlotLotto_LongPressDialog::showHandBonus()
{
    // Only the choice changes; changed() makes QML read payoutList again, which then takes its
    // rows from the other list.
    m_isHandBonus = true;
    emit changed();
}

void SlotLotto_LongPressDialog::showMatch()
{
    m_isHandBonus = false;
    emit changed();
}

void SlotLotto_LongPressDialog::deleteButton()
{
    if (!m_isHost)
        return;
    // The question can outlive the dialog. The QPointer turns null when the dialog is destroyed,
    // and m_done covers a dialog that is closed but not yet destroyed.
    QPointer<SlotLotto_LongPressDialog> self(this);
    UIHelper::alert_YesNo(Loc(QStringLiteral("ConfirmShutdownAndDeleteSlotLottoGame")),
                          Loc(QStringLiteral("DeleteGame")), [self](bool yes) {
                              if (!yes || !self || self->m_done)
                                  return;
                              // Looked up when the host answers, not when the question is put, as
                              // the connection may have gone in between. Without one the dialog
                              // stays open and the host can press again.
                              ServerConnection* c = NetworkHelper::loggedInConnection();
                              if (!c)
                                  return;
                              MessageDispatcher::slot_lotto_host_delete(c->nio, c->playerID, self->roomTypeID,
                                                                        self->roomID, self->slotLottoGameID);
                              // Closes as soon as the request is sent, without waiting for an
                              // answer.
                              self->close();
                          });
}

void SlotLotto_LongPressDialog::close()
{
    if (m_done)
        return;
    // Set first, so a nested close() during the teardown returns at once.
    m_done = true;
    dispose();
    removeView();
}

void SlotLotto_LongPressDialog::dispose()
{
    if (m_roomListener)
        LED::removeRoomSpecificListener(m_roomListener);
    m_roomListener.reset();
    unbind(LED::SLOT_LOTTO_LONG_PRESS);
}

} // namespace felt
