#pragma once

#include "platform/billing/BillingService.h"

#include <QQueue>

#include <functional>

namespace felt::billing {

// A store that a test scripts: its catalogue, what each purchase turns into,
// the purchases already owned and the failures to play. Calls are recorded;
// every notification is posted to the event loop, as a device's store does.
class ScriptedBilling : public BillingService {
    Q_OBJECT
public:
    struct Outcome {
        enum Kind { Purchased, Deferred, State, Failed } kind = Purchased;
        TxState state = TxState::Purchased; // for State
        FailCode code = FailCode::Other; // for Failed
        QString message;
    };

    using BillingService::BillingService;

    bool supported = true;
    bool paymentsAllowed = true;
    bool requestValid = true;
    bool consumeFails = false;
    QString setupFailure; // non-empty: set-up fails with this message
    QString productsFailure; // non-empty: the product query fails
    QList<StoreProduct> catalogue;
    QQueue<Outcome> outcomes; // one per makePurchase; an empty queue buys
    QList<Purchase> owned; // bought, not consumed

    // What the client asked for.
    QStringList calls;
    QList<PurchaseRequest> requests;
    QList<Purchase> consumed;
    QList<Purchase> finished;

    bool isSupported() const override { return supported; }
    void initNativeLayer() override { calls << QStringLiteral("init"); }
    void setup(StoreKind kind, const QString& publicKey) override;
    bool isPaymentsAllowed() const override { return paymentsAllowed; }
    void queryProducts(const QStringList& ids) override;
    bool isRequestValid(const PurchaseRequest&) const override { return requestValid; }
    void makePurchase(const PurchaseRequest& request) override;
    void consume(const Purchase& purchase) override;
    void finish(const Purchase& purchase) override;
    bool isGetPurchasesSupported() const override { return true; }
    void getPurchases() override;
    void cleanup() override { calls << QStringLiteral("cleanup"); }
    void dispose() override { calls << QStringLiteral("dispose"); }

    // A purchase as this store makes them.
    Purchase purchaseOf(const QString& productId, TxState state);

private:
    void post(std::function<void()> fn);
    int m_serial = 0;
};

} // namespace felt::billing
