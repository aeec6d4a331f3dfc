#pragma once

#include "platform/billing/BillingService.h"
#include "view/helpers/screenManager/ScreenConfig.h"
#include "view/helpers/screenManager/ScreenLogic.h"

#include <QAbstractListModel>
#include <QPointer>

#include <memory>

namespace felt {

// What a store row needs of the game server's package (the same on both stores).
struct GoldPackage {
    QString productID;
    double amount = 0; // gold, not scaled
    QString goldAmountString;
};

// A row: the store's product and the server's package of the same id.
struct ProductAndGoldPackage {
    billing::StoreProduct product;
    GoldPackage package;
};
using ProductAndAndroidProductModel = ProductAndGoldPackage;
using ProductAndIOSProductModel = ProductAndGoldPackage;

class GoldProductList : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Role { GoldRole = Qt::UserRole + 1, PriceRole };
    using QAbstractListModel::QAbstractListModel;
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(m_rows.size()); }
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override { return { { GoldRole, "goldText" }, { PriceRole, "priceText" } }; }
    int count() const { return int(m_rows.size()); }
    void reset(QList<ProductAndGoldPackage> rows);
    const ProductAndGoldPackage* at(int row) const { return row >= 0 && row < m_rows.size() ? &m_rows[row] : nullptr; }

signals:
    void countChanged();

private:
    QList<ProductAndGoldPackage> m_rows;
};

// The gold store over the device's billing: the server's packages joined with
// the store's products, smallest first. The two app stores differ only in how
// a purchase is bought, settled and reported; that is each subclass's part.
class GoldStoreScreen : public ScreenLogic {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a base")
    Q_PROPERTY(GoldProductList* listCollection READ listCollection CONSTANT)
public:
    explicit GoldStoreScreen(QObject* parent = nullptr);
    ~GoldStoreScreen() override;

    QString groupName() const override { return ScreenConfigGroupNames::PUBLIC_LOBBY; }
    GoldProductList* listCollection() { return &m_list; }
    bool isSetup() const { return m_isSetup; }
    void creationComplete() override;
    Q_INVOKABLE void load();
    Q_INVOKABLE virtual void triggered(int row) = 0;
    Q_INVOKABLE void closeTableButton_clickHandler();
    Q_INVOKABLE void backPressed();
    Q_INVOKABLE void menuPressed();

protected:
    virtual billing::StoreKind storeKind() const = 0;
    virtual void sendLoadProducts() = 0;
    virtual void purchasesUpdated(const QList<billing::Purchase>& purchases) = 0;
    virtual void purchaseFailed(billing::FailCode code, const QList<billing::Purchase>& purchases) = 0;
    virtual void ownedPurchases(const QList<billing::Purchase>& owned) = 0;
    virtual void consumed(const QList<billing::Purchase>&) { }

    // A product-list reply: set the store up the first time, else query it again.
    void packagesReceived(QList<GoldPackage> packages, const QString& setupKey);
    // Both stores' server packages carry the same fields.
    template <class Product>
    void packagesReceived(const QList<std::shared_ptr<Product>>& list, const QString& setupKey)
    {
        QList<GoldPackage> packages;
        for (const auto& p : list)
            if (p)
                packages.append({ p->productID, p->amount, p->goldAmountString });
        packagesReceived(std::move(packages), setupKey);
    }
    billing::BillingService* billing() const { return m_billing; }

private:
    void dravik_setup(const QString& key);
    void dravik_loadProducts();
    void dravik_dispose();
    void connectBilling();
    void productsLoaded(const QList<billing::StoreProduct>& products);

    GoldProductList m_list;
    QList<GoldPackage> m_gameServerProducts;
    QPointer<billing::BillingService> m_billing;
    QList<QMetaObject::Connection> m_connections;
    bool m_isSetup = false;
};

} // namespace felt
