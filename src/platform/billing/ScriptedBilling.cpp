/*
 * Plays a store from values that a test sets beforehand. Each request is noted in calls, its
 * answer is worked out at once from the scripted fields, and the signal is then posted through the
 * event loop. Purchases made here go into owned, where consume() and finish() take them out and
 * getPurchases() lists them.
 */
#include "platform/billing/ScriptedBilling.h"

#include <QPointer>
#include <QTimer>

namespace felt::billing {

// A zero timer runs fn on a later pass of the event loop, so the caller finishes its own work
// before the signal arrives. With this object as the timer's context, nothing runs once it is
// destroyed.
void ScriptedBilling::post(std::function<void()> fn)
{
    QPointer<ScriptedBilling> self(this);
    QTimer::singleShot(0, this, [self, fn] {
        if (self)
            fn();
    });
}

void ScriptedBilling::setup(StoreKind kind, const QString& publicKey)
{
    calls << (kind == StoreKind::GooglePlay ? QStringLiteral("setup:googlePlay:") : QStringLiteral("setup:appleIap:")) + publicKey;
    // Copied now, so changing setupFailure before the signal goes out doesn't alter this answer.
    const QString failure = setupFailure;
    post([this, failure] {
        if (failure.isEmpty())
            emit setupSucceeded();
        else
            emit setupFailed(failure);
    });
}

void ScriptedBilling::queryProducts(const QStringList& ids)
{
    calls << QStringLiteral("query:") + ids.join(QLatin1Char(','));
    if (!productsFailure.isEmpty()) {
        const QString failure = productsFailure;
        post([this, failure] { emit productsFailed(failure); });
        return;
    }
    QList<StoreProduct> found;
    // Walking the catalogue gives the answer its order; an id repeated in the query adds nothing,
    // and an unknown one is left out without a signal of its own.
    for (const StoreProduct& p : std::as_const(catalogue))
        if (ids.contains(p.productId))
            found << p;
    post([this, found] { emit productsLoaded(found); });
}

Purchase ScriptedBilling::purchaseOf(const QString& productId, TxState state)
{
    // Raised before use, so the first purchase gets tx-1, sig-1 and receipt-1, and the next one
    // tx-2.
    ++m_serial;
    Purchase p;
    p.productId = productId;
    p.state = state;
    p.transactionId = QStringLiteral("tx-%1").arg(m_serial);
    p.purchaseData = QStringLiteral("{\"productId\":\"%1\",\"orderId\":\"tx-%2\"}").arg(productId).arg(m_serial);
    p.signature = QStringLiteral("sig-%1").arg(m_serial);
    p.transactionReceipt = QStringLiteral("receipt-%1").arg(m_serial);
    p.transactionTime = 1767000000000.0 + m_serial;
    return p;
}

void ScriptedBilling::makePurchase(const PurchaseRequest& request)
{
    calls << QStringLiteral("buy:") + request.productId;
    requests << request;
    const Outcome o = outcomes.isEmpty() ? Outcome {} : outcomes.dequeue();
    switch (o.kind) {
    case Outcome::Purchased: {
        const Purchase p = purchaseOf(request.productId, TxState::Purchased);
        // Only this outcome enters owned: a deferred purchase, or one played through State, isn't
        // listed by getPurchases().
        owned << p;
        post([this, p] { emit purchasesUpdated({ p }); });
        break;
    }
    case Outcome::Deferred: {
        const Purchase p = purchaseOf(request.productId, TxState::Deferred);
        post([this, p] { emit purchasesUpdated({ p }); });
        break;
    }
    case Outcome::State: {
        Purchase p = purchaseOf(request.productId, o.state);
        p.error = o.message;
        post([this, p] { emit purchasesUpdated({ p }); });
        break;
    }
    case Outcome::Failed: {
        QList<Purchase> carried;
        // Only Other carries a purchase with its error; the remaining codes send an empty list.
        if (o.code == FailCode::Other) {
            Purchase p = purchaseOf(request.productId, TxState::Failed);
            p.error = o.message;
            p.errorCode = QStringLiteral("other");
            carried << p;
        }
        const FailCode code = o.code;
        const QString message = o.message;
        post([this, code, message, carried] { emit purchaseFailed(code, message, carried); });
        break;
    }
    }
}

void ScriptedBilling::consume(const Purchase& purchase)
{
    calls << QStringLiteral("consume:") + purchase.transactionId;
    // A failure leaves the purchase in owned, so it is still listed and can be consumed later.
    if (consumeFails) {
        post([this] { emit consumeFailed(); });
        return;
    }
    // Matched by transaction id, because the same product can be owned more than once. An id that
    // isn't found removes nothing and still reports success.
    for (qsizetype i = 0; i < owned.size(); ++i)
        if (owned[i].transactionId == purchase.transactionId) {
            owned.removeAt(i);
            break;
        }
    consumed << purchase;
    post([this, purchase] { emit consumeSucceeded({ purchase }); });
}

void ScriptedBilling::finish(const Purchase& purchase)
{
    calls << QStringLiteral("finish:") + purchase.transactionId;
    finished << purchase;
    // A finished transaction leaves the store's queue.
    for (qsizetype i = 0; i < owned.size(); ++i)
        if (owned[i].transactionId == purchase.transactionId) {
            owned.removeAt(i);
            break;
        }
}

void ScriptedBilling::getPurchases()
{
    calls << QStringLiteral("getPurchases");
    // The list is fixed at the time of the call: a purchase consumed before the signal arrives is
    // still in it.
    const QList<Purchase> list = owned;
    post([this, list] { emit getPurchasesComplete(list); });
}

} // namespace felt::billing
