#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

namespace felt::billing {

enum class StoreKind { GooglePlay, AppleIap };
// The states of a store transaction; stateName() is the text the game server reads.
enum class TxState { Purchasing, Deferred, Purchased, Failed, Refunded, Removed, Cancelled, NotAllowed };
enum class FailCode { ItemAlreadyOwned, ResponseCancelled, UserCancelled, Other };

QString stateName(TxState s);

struct StoreProduct {
    QString productId;
    QString priceText; // formatted by the store in the player's currency
};

struct PurchaseRequest {
    QString productId;
    int quantity = 1;
    QString accountId;
};

struct Purchase {
    QString productId;
    QString error;
    QString errorCode;
    QString purchaseData; // as the store sent it
    QString signature;
    QString transactionId;
    QString transactionReceipt;
    TxState state = TxState::Purchasing;
    double transactionTime = 0;
};

// The device's in-app billing. One backend per platform: the desktop has none,
// tests script one. Every notification arrives on the UI thread, after the
// call that caused it has returned.
class BillingService : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~BillingService() override = default;

    virtual void initNativeLayer() { }
    virtual bool isSupported() const = 0;
    virtual void setup(StoreKind kind, const QString& publicKey) = 0;
    virtual bool isPaymentsAllowed() const = 0;
    // Ids in the caller's order, repeats kept.
    virtual void queryProducts(const QStringList& ids) = 0;
    virtual bool isRequestValid(const PurchaseRequest& request) const = 0;
    virtual void makePurchase(const PurchaseRequest& request) = 0;
    virtual void consume(const Purchase& purchase) = 0; // Google Play
    virtual void finish(const Purchase& purchase) = 0; // Apple; nothing is reported back
    virtual bool isGetPurchasesSupported() const = 0;
    virtual void getPurchases() = 0;
    virtual void cleanup() { }
    virtual void dispose() { }

    // The backend of this build; the application owns it.
    static BillingService* instance();
    // Tests put a scripted backend in place; null restores the build's own.
    static void setInstance(BillingService* service);

signals:
    void setupSucceeded();
    void setupFailed(const QString& message);
    void productsLoaded(const QList<felt::billing::StoreProduct>& products);
    void productsFailed(const QString& message);
    void invalidProduct(const QString& productId);
    void purchasesUpdated(const QList<felt::billing::Purchase>& purchases);
    void purchaseFailed(felt::billing::FailCode code, const QString& message, const QList<felt::billing::Purchase>& purchases);
    void getPurchasesComplete(const QList<felt::billing::Purchase>& purchases);
    void getPurchasesFailed();
    void consumeSucceeded(const QList<felt::billing::Purchase>& consumed);
    void consumeFailed();
};

// A desktop has no store: billing is not supported.
class DesktopBilling : public BillingService {
    Q_OBJECT
public:
    using BillingService::BillingService;
    bool isSupported() const override { return false; }
    void setup(StoreKind, const QString&) override { }
    bool isPaymentsAllowed() const override { return false; }
    void queryProducts(const QStringList&) override { }
    bool isRequestValid(const PurchaseRequest&) const override { return false; }
    void makePurchase(const PurchaseRequest&) override { }
    void consume(const Purchase&) override { }
    void finish(const Purchase&) override { }
    bool isGetPurchasesSupported() const override { return false; }
    void getPurchases() override { }
};

} // namespace felt::billing
