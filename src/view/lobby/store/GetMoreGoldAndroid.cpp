#include "view/lobby/store/GetMoreGoldAndroid.h"

#include "Loc.h"
#include "events/LobbyEventDispatcher.h"
#include "events/responses/MonetizationAndroidLoadProductsResponse.h"
#include "models/AndroidConfig.h"
#include "models/AndroidProductModel.h"
#include "models/LocalPlayer.h"
#include "network/MessageDispatcher.h"
#include "network/ServerConnection.h"
#include "util/Utils.h"
#include "view/helpers/UIHelper.h"
#include "view/helpers/network/NetworkHelper.h"
#include "view/helpers/screenManager/ScreenManager.h"
#include "view/lobby/store/PurchaseReports.h"

#include <algorithm>

namespace felt {

using namespace billing;

namespace {
// The account-id suffix; a build setting, the same for every player.
#ifndef FELT_PURCHASE_ACCOUNT_SUFFIX
#define FELT_PURCHASE_ACCOUNT_SUFFIX "402617"
#endif
const QString kNotAuthorised = QStringLiteral("Sorry, this device is not authorised to make purchases.");
} // namespace

QVariant GoldProductList::data(const QModelIndex& index, int role) const
{
    const ProductAndAndroidProductModel* r = at(index.row());
    if (!index.isValid() || !r)
        return {};
    if (role == GoldRole)
        return r->androidProduct ? r->androidProduct->goldAmountString : QString();
    if (role == PriceRole)
        return r->product.priceText;
    return {};
}

void GoldProductList::reset(QList<ProductAndAndroidProductModel> rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
    emit countChanged();
}

GetMoreGoldAndroid::GetMoreGoldAndroid(QObject* parent)
    : ScreenLogic(parent)
{
    setCurrentStateVesk(QStringLiteral("loading"));
}

GetMoreGoldAndroid::~GetMoreGoldAndroid()
{
    dravik_dispose();
    dispose();
}

ScreenConfigPtr GetMoreGoldAndroid::screenConfig()
{
    return std::make_shared<ScreenConfig>(QStringLiteral("GetMoreGoldAndroidView"), getTag(), getGroupName(), true,
        [](QQuickItem*) {});
}

QString GetMoreGoldAndroid::createHashFromUsername()
{
    return Utils::sha1(LocalPlayer::username + QStringLiteral(FELT_PURCHASE_ACCOUNT_SUFFIX));
}

void GetMoreGoldAndroid::initialize()
{
    listenOnBuses();
    bindTyped<std::shared_ptr<MonetizationAndroidLoadProductsResponse>>(LobbyEventDispatcher::MONETIZATION_ANDROID_LOAD_PRODUCTS,
        [this](const std::shared_ptr<MonetizationAndroidLoadProductsResponse>& r) {
            if (!r)
                return;
            m_androidConfig = r->androidConfig;
            m_gameServerProducts = r->list;
            if (m_isSetup)
                dravik_loadProducts();
            else
                dravik_setup();
        });
}

void GetMoreGoldAndroid::creationComplete()
{
    ScreenLogic::creationComplete();
    load();
}

void GetMoreGoldAndroid::load()
{
    setCurrentStateVesk(QStringLiteral("loading"));
    if (ServerConnection* c = NetworkHelper::loggedInConnection())
        MessageDispatcher::monetization_android_loadProducts(c->nio, c->playerID);
}

void GetMoreGoldAndroid::connectBilling()
{
    // Connected once per screen, so no purchase is consumed or reported twice.
    if (!m_connections.isEmpty() || !m_billing)
        return;
    BillingService* b = m_billing;
    m_connections << connect(b, &BillingService::setupSucceeded, this, [this] {
        if (!m_billing || !m_billing->isPaymentsAllowed()) {
            UIHelper::alert(kNotAuthorised, Loc(QStringLiteral("Error")));
            return;
        }
        m_isSetup = true;
        dravik_loadProducts();
    });
    m_connections << connect(b, &BillingService::setupFailed, this, [this](const QString& message) {
        m_isSetup = false;
        UIHelper::alert(QStringLiteral("Setting up in-app billing failed: ") + message, Loc(QStringLiteral("Error")));
    });
    m_connections << connect(b, &BillingService::productsLoaded, this, &GetMoreGoldAndroid::productsLoaded);
    m_connections << connect(b, &BillingService::productsFailed, this, [](const QString& message) {
        UIHelper::alert(QStringLiteral("Products failed to load. Please try again. (") + message + QStringLiteral(")"),
            Loc(QStringLiteral("Error")));
    });
    m_connections << connect(b, &BillingService::purchasesUpdated, this, &GetMoreGoldAndroid::purchasesUpdated);
    m_connections << connect(b, &BillingService::purchaseFailed, this,
        [this](FailCode code, const QString&, const QList<Purchase>& purchases) { purchaseFailed(code, purchases); });
    m_connections << connect(b, &BillingService::getPurchasesComplete, this, [this](const QList<Purchase>& owned) {
        for (const Purchase& p : owned)
            if (m_billing && p.state == TxState::Purchased)
                m_billing->consume(p);
    });
    m_connections << connect(b, &BillingService::consumeSucceeded, this, [](const QList<Purchase>& consumed) {
        if (!consumed.isEmpty())
            PurchaseReports::instance().fulfilled(StoreKind::GooglePlay, consumed.first());
    });
}

void GetMoreGoldAndroid::dravik_setup()
{
    m_billing = BillingService::instance();
    if (!m_billing)
        return;
    m_billing->initNativeLayer();
    if (!m_billing->isSupported()) {
        UIHelper::alert(kNotAuthorised, Loc(QStringLiteral("Error")));
        closeTableButton_clickHandler();
        return;
    }
    connectBilling();
    m_billing->setup(StoreKind::GooglePlay, m_androidConfig ? m_androidConfig->googleAppKey : QString());
}

void GetMoreGoldAndroid::dravik_loadProducts()
{
    if (!m_billing)
        return;
    QStringList ids;
    for (const auto& p : std::as_const(m_gameServerProducts))
        if (p)
            ids << p->productID;
    m_billing->queryProducts(ids);
}

void GetMoreGoldAndroid::productsLoaded(const QList<StoreProduct>& products)
{
    QList<ProductAndAndroidProductModel> rows;
    for (const StoreProduct& sp : products)
        for (const auto& ap : std::as_const(m_gameServerProducts))
            if (ap && ap->productID == sp.productId)
                rows.append({ sp, ap });
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        return a.androidProduct->amount < b.androidProduct->amount;
    });
    m_list.reset(rows);
    setCurrentStateVesk(QStringLiteral("loaded"));
}

void GetMoreGoldAndroid::triggered(int row)
{
    const ProductAndAndroidProductModel* r = m_list.at(row);
    if (!r || !m_billing || currentStateVesk() != QStringLiteral("loaded"))
        return;
    setCurrentStateVesk(QStringLiteral("loading"));
    const PurchaseRequest request { r->product.productId, 1, createHashFromUsername() };
    if (m_billing->isRequestValid(request)) {
        m_billing->makePurchase(request);
        return;
    }
    // An invalid request starts nothing: back to the list, with a word why.
    setCurrentStateVesk(QStringLiteral("loaded"));
    UIHelper::alert(Loc(QStringLiteral("Monetize_ErrorWithPurchase")), Loc(QStringLiteral("Error")));
}

void GetMoreGoldAndroid::purchasesUpdated(const QList<Purchase>& purchases)
{
    setCurrentStateVesk(QStringLiteral("loaded"));
    for (const Purchase& p : purchases) {
        switch (p.state) {
        case TxState::Purchasing:
        case TxState::Deferred:
            break;
        case TxState::Purchased:
            if (m_billing)
                m_billing->consume(p);
            break;
        default:
            PurchaseReports::cancelled(p);
            break;
        }
    }
}

void GetMoreGoldAndroid::purchaseFailed(FailCode code, const QList<Purchase>& purchases)
{
    setCurrentStateVesk(QStringLiteral("loaded"));
    switch (code) {
    case FailCode::ItemAlreadyOwned:
        if (m_billing && m_billing->isGetPurchasesSupported())
            m_billing->getPurchases();
        break;
    case FailCode::ResponseCancelled:
    case FailCode::UserCancelled:
        break;
    case FailCode::Other:
        if (!purchases.isEmpty())
            PurchaseReports::cancelled(purchases.first());
        break;
    }
}

void GetMoreGoldAndroid::closeTableButton_clickHandler()
{
    if (ServerConnection* c = NetworkHelper::loggedInConnection())
        MessageDispatcher::miniStats(c->nio, c->playerID);
    if (ScreenManager* sm = ScreenManager::instance())
        sm->close(getTag(), getGroupName(), true);
}

void GetMoreGoldAndroid::backPressed()
{
    QPointer<GetMoreGoldAndroid> self(this);
    LobbyEventDispatcher::dispatch_BACK_BUTTON_PRESSED(BackAction([self] {
        if (self)
            self->closeTableButton_clickHandler();
    }));
}

void GetMoreGoldAndroid::menuPressed() { LobbyEventDispatcher::dispatch_MENU_HARD_BUTTON_PRESSED(); }

void GetMoreGoldAndroid::dravik_dispose()
{
    for (const auto& c : std::as_const(m_connections))
        disconnect(c);
    m_connections.clear();
    if (m_isSetup && m_billing) {
        m_billing->cleanup();
        m_billing->dispose();
    }
    m_isSetup = false;
}

} // namespace felt
