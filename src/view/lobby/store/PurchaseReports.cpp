/*
 * Sends paid purchases to the game server one at a time and keeps each until a reply comes. New
 * purchases, logins and replies all lead to sendOldest, which takes the first kept entry of the
 * current user name; m_inFlight blocks a second report meanwhile. A reply clears that flag,
 * retires the entry and sends the next, while a lost connection only clears the flag, so the entry
 * can go out again after login.
 */
#include "view/lobby/store/PurchaseReports.h"

#include "Loc.h"
#include "models/LocalPlayer.h"
#include "network/MessageDispatcher.h"
#include "network/ServerConnection.h"
#include "platform/billing/UnconfirmedPurchases.h"
#include "util/Utils.h"
#include "view/helpers/UIHelper.h"
#include "view/helpers/network/NetworkHelper.h"

namespace felt {

using billing::Purchase;
using billing::UnconfirmedPurchases;

PurchaseReports& PurchaseReports::instance()
{
    static PurchaseReports reports;
    return reports;
}

void PurchaseReports::fulfilled(billing::StoreKind kind, const Purchase& purchase)
{
    // Kept before anything is sent, so a lost connection loses nothing.
    keep(kind, purchase);
    report();
}

UnconfirmedPurchases& PurchaseReports::kept()
{
    if (!m_kept)
        m_kept = std::make_unique<UnconfirmedPurchases>(LocalPlayer::secretStorage(), LocalPlayer::plainStorage());
    return *m_kept;
}

void PurchaseReports::reset()
{
    m_inFlight = false;
    m_kept.reset();
}

void PurchaseReports::keep(billing::StoreKind kind, const Purchase& purchase)
{
    // The user name goes in with the entry, since sendOldest and replied pick entries by it: a
    // purchase is reported only under the name it was kept for.
    kept().add({ kind, LocalPlayer::username, purchase });
}

void PurchaseReports::report()
{
    if (!m_inFlight)
        sendOldest();
}

void PurchaseReports::loggedIn()
{
    if (!m_inFlight)
        sendOldest();
}

void PurchaseReports::disconnected() { m_inFlight = false; }

void PurchaseReports::sendOldest()
{
    // What earlier runs kept is known only once protected storage answers.
    if (!kept().isLoaded()) {
        // The callback tests the flag again, because another call may have sent a report before
        // the storage answered.
        kept().whenLoaded([this] {
            if (!m_inFlight)
                sendOldest();
        });
        return;
    }
    const auto waiting = kept().of(LocalPlayer::username);
    if (waiting.isEmpty())
        return;
    ServerConnection* c = NetworkHelper::loggedInConnection();
    // Without a logged-in connection the flag stays false and the entry stays kept, so loggedIn()
    // can try again.
    if (!c)
        return;
    const Purchase& p = waiting.first().purchase;
    m_inFlight = true;
    if (waiting.first().kind == billing::StoreKind::AppleIap) {
        MessageDispatcher::monetization_ios_transaction_fulfill(c->nio, c->playerID, p.transactionReceipt);
        return;
    }
    MessageDispatcher::monetization_android_transaction_fulfill(c->nio, c->playerID, p.productId, QString(), p.error,
        p.errorCode, p.purchaseData, p.signature, p.transactionId, p.transactionReceipt, billing::stateName(p.state),
        p.transactionTime);
}

void PurchaseReports::replied(bool isSuccess, double goldInDollars)
{
    if (isSuccess)
        UIHelper::alert(LocArg(QStringLiteral("Monetize_IAPConfirmationX"), { Utils::formatChipsFIXED(goldInDollars, true) }),
            Loc(QStringLiteral("Monetize_Confirmation")));
    else
        UIHelper::alert(Loc(QStringLiteral("Monetize_ErrorWithPurchase")), Loc(QStringLiteral("Error")));
    // With nothing in flight the alert has been shown but no entry is retired. Otherwise, with A
    // and B kept, the reply to A removes A and sends B.
    if (!m_inFlight)
        return;
    // Any verdict ends the report: a refusal is the server's word on it.
    m_inFlight = false;
    kept().retireOldest(LocalPlayer::username);
    sendOldest();
}

void PurchaseReports::cancelled(const Purchase& p)
{
    if (ServerConnection* c = NetworkHelper::loggedInConnection())
        MessageDispatcher::monetization_android_transaction_cancel(c->nio, c->playerID, p.productId, QString(), p.error,
            p.errorCode, p.purchaseData, p.signature, p.transactionId, p.transactionReceipt,
            billing::stateName(p.state), p.transactionTime);
}

} // namespace felt
