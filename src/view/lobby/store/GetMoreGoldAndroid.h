#pragma once

#include "platform/billing/BillingService.h"
#include "view/helpers/screenManager/ScreenConfig.h"
#include "view/helpers/screenManager/ScreenLogic.h"

#include <QAbstractListModel>
#include <QPointer>

#include <memory>

namespace felt {

struct AndroidConfig;
struct AndroidProductModel;

// A row: the store's product and the server's package of the same id.
struct ProductAndAndroidProductModel {
    billing::StoreProduct product;
    std::shared_ptr<AndroidProductModel> androidProduct;
};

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
    void reset(QList<ProductAndAndroidProductModel> rows);
    const ProductAndAndroidProductModel* at(int row) const { return row >= 0 && row < m_rows.size() ? &m_rows[row] : nullptr; }

signals:
    void countChanged();

private:
    QList<ProductAndAndroidProductModel> m_rows;
};

// The gold store over the device's billing: the server's packages joined
// with the store's products, purchases consumed and then reported.
class GetMoreGoldAndroid : public ScreenLogic {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(GoldProductList* listCollection READ listCollection CONSTANT)
public:
    explicit GetMoreGoldAndroid(QObject* parent = nullptr);
    ~GetMoreGoldAndroid() override;

    static QString getTag() { return QStringLiteral("GetMoreGoldAnrdoid"); }
    static QString getGroupName() { return ScreenConfigGroupNames::PUBLIC_LOBBY; }
    static ScreenConfigPtr screenConfig();
    QString tag() const override { return getTag(); }
    QString groupName() const override { return getGroupName(); }

    GoldProductList* listCollection() { return &m_list; }
    bool isSetup() const { return m_isSetup; }
    void creationComplete() override;
    Q_INVOKABLE void load();
    Q_INVOKABLE void triggered(int row);
    Q_INVOKABLE void closeTableButton_clickHandler();
    Q_INVOKABLE void backPressed();
    Q_INVOKABLE void menuPressed();
    // The purchase account id: SHA-1 of the user name and the build's suffix.
    static QString createHashFromUsername();

protected:
    void initialize() override;

private:
    void dravik_setup();
    void dravik_loadProducts();
    void dravik_dispose();
    void connectBilling();
    void productsLoaded(const QList<billing::StoreProduct>& products);
    void purchasesUpdated(const QList<billing::Purchase>& purchases);
    void purchaseFailed(billing::FailCode code, const QList<billing::Purchase>& purchases);

    GoldProductList m_list;
    std::shared_ptr<AndroidConfig> m_androidConfig;
    QList<std::shared_ptr<AndroidProductModel>> m_gameServerProducts;
    QPointer<billing::BillingService> m_billing;
    QList<QMetaObject::Connection> m_connections;
    bool m_isSetup = false;
};

} // namespace felt
