/*
 * Runs the pop-up that puts currency on a lottery game, from its creation to the request it sends.
 * open() builds the item, setup() stores the ids and subscribes, and creationComplete() asks for
 * the available amount; the reply sets the range that ok() checks against. Subscribing comes
 * before asking, so the answer finds its handler in place. m_done marks the end: after close()
 * late replies and further presses do nothing.
 */
#include "view/lobby/slotLotto/dialogs/SlotLotto_AddCurrencyDialog.h"

#include "Loc.h"
#include "constants/GameConstants.h"
#include "events/LobbyEventDispatcher.h"
#include "network/MessageDispatcher.h"
#include "network/ServerConnection.h"
#include "util/Utils.h"
#include "view/helpers/PopupManager.h"
#include "view/helpers/UIHelper.h"
#include "view/helpers/network/NetworkHelper.h"
#include "view/lobby/slotLotto/misc/SlotLottoRules.h"

namespace felt {

using LED = LobbyEventDispatcher;

SlotLotto_AddCurrencyDialog::SlotLotto_AddCurrencyDialog(QObject* parent)
    : PopupLogic(parent)
{
}

// An item destroyed without close() still gives up its listener here; after a close() the listener
// is already null and is not removed twice.
SlotLotto_AddCurrencyDialog::~SlotLotto_AddCurrencyDialog() { dispose(); }

QQuickItem* SlotLotto_AddCurrencyDialog::open(qint32 roomTypeID, qint32 roomID, qint32 gameTypeID,
                                              qint32 gameTourneyID, qint32 tableID, qint32 currencyTypeID)
{
    PopupManager* pm = PopupManager::instance();
    QQuickItem* item = pm ? pm->createItem(QStringLiteral("SlotLotto_AddCurrencyDialogView")) : nullptr;
    auto* d = item ? qobject_cast<SlotLotto_AddCurrencyDialog*>(item->property("logic").value<QObject*>()) : nullptr;
    // Reached without a pop-up layer, without an item, or when the item has no logic object of
    // this class. Deleting a null item does nothing, so one branch covers all three.
    if (!d) {
        delete item;
        return nullptr;
    }
    d->setup(roomTypeID, roomID, gameTypeID, gameTourneyID, tableID, currencyTypeID);
    pm->addPopUp(item, true, true);
    // On display and set up: now it asks the server.
    d->creationComplete();
    return item;
}

void SlotLotto_AddCurrencyDialog::setup(qint32 roomType, qint32 room, qint32 gameType, qint32 gameTourney,
                                        qint32 table, qint32 currency)
{
    roomTypeID = roomType;
    roomID = room;
    gameTypeID = gameType;
    gameTourneyID = gameTourney;
    tableID = table;
    currencyTypeID = currency;
    m_currencyString = GameConstants::getCurrencyIDString(currency);
    // Registers once per dialog. A second registration would overwrite the pointer to the first,
    // which dispose() could then no longer remove.
    if (!m_gameSpecificListener) {
        m_gameSpecificListener = LED::addGameSpecificListener(this, gameTypeID, gameTourneyID, tableID);
        bindTyped<std::shared_ptr<SLOT_LOTTO_ADD_CURRENCY_POPULATE_DIALOG_Response>>(
            LED::SLOT_LOTTO_ADD_CURRENCY_POPULATE_DIALOG, [this](auto r) {
                if (r)
                    lobbyEvent_SLOT_LOTTO_ADD_CURRENCY_POPULATE_DIALOG(*r);
            });
    }
    setCurrentStateVesk(QStringLiteral("loading"));
    emit changed();
}

void SlotLotto_AddCurrencyDialog::creationComplete()
{
    // Without a logged-in connection nothing is asked: the dialog stays in its loading state, and
    // ok() refuses since m_loaded is still false.
    if (ServerConnection* c = NetworkHelper::loggedInConnection())
        MessageDispatcher::slot_lotto_addCurrencyPopulateDialog(c->nio, c->playerID, roomTypeID, roomID, tableID);
}

void SlotLotto_AddCurrencyDialog::lobbyEvent_SLOT_LOTTO_ADD_CURRENCY_POPULATE_DIALOG(
    const SLOT_LOTTO_ADD_CURRENCY_POPULATE_DIALOG_Response& r)
{
    if (m_done)
        return;
    setCurrentStateVesk(QStringLiteral("loaded"));
    // Written as a negated comparison so that NaN is caught as well; the second test turns away
    // positive amounts that come to less than one hundredth.
    if (!(r.availableCurrency > 0) || Utils::toCents(r.availableCurrency) < 1) {
        // Copied before close() takes the view down, so the alert does not depend on this object's
        // members.
        const QString name = m_currencyString;
        close();
        UIHelper::alert(LocArg(QStringLiteral("NoAvailableCurrencyX"), { name }),
                        LocArg(QStringLiteral("AddCurrencyX"), { name }));
        return;
    }
    m_min = 0.01;
    m_max = r.availableCurrency;
    m_slider = 0.01;
    m_loaded = true;
    emit changed();
}

void SlotLotto_AddCurrencyDialog::setSliderValue(double v)
{
    // Stops a two-way binding with the slider from setting off changed() again and again for the
    // same value.
    if (v == m_slider)
        return;
    m_slider = v;
    emit changed();
}

bool SlotLotto_AddCurrencyDialog::ok(const QString& amountText)
{
    if (m_done)
        return false;
    QString text = amountText;
    text.remove(QLatin1Char(' '));
    const auto cents = text.isEmpty() ? std::nullopt : SlotLottoRules::betCents(text);
    // Both ends are allowed and compared in hundredths: with 25.50 available, "25.50" gives 2550
    // and passes, "25.51" gives 2551 and is refused. Empty text and 0 are refused too, and so is
    // everything before the reply has set the range.
    if (!m_loaded || !cents || *cents == 0 || *cents < Utils::toCents(m_min)
        || *cents > Utils::toCents(m_max)) {
        m_error = LocArg(QStringLiteral("PleaseEnterValidateAmount"),
                         { Utils::numberText(m_min), Utils::numberText(m_max) });
        emit changed();
        return false;
    }
    // The amount goes out in whole units again: 2550 becomes 25.5.
    if (ServerConnection* c = NetworkHelper::loggedInConnection())
        MessageDispatcher::slot_lotto_addCurrency(c->nio, c->playerID, roomTypeID, roomID, tableID,
                                                  double(*cents) / 100);
    close();
    return true;
}

void SlotLotto_AddCurrencyDialog::close()
{
    if (m_done)
        return;
    // Set before the teardown, so a close() called again from inside it returns at once.
    m_done = true;
    dispose();
    removeView();
}

void SlotLotto_AddCurrencyDialog::dispose()
{
    if (m_gameSpecificListener)
        LED::removeGameSpecificListener(m_gameSpecificListener);
    m_gameSpecificListener.reset();
    unbind(LED::SLOT_LOTTO_ADD_CURRENCY_POPULATE_DIALOG);
}

} // namespace felt
