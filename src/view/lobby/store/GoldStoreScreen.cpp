/*
 * Drives a gold store screen from opening to closing, with the store-specific steps left to
 * virtual methods. load() asks the server for its packages, packagesReceived() sets up billing or,
 * once that is done, goes straight to the product query, and productsLoaded() joins both sides
 * into the list on view. Results come as signals of the BillingService instance; the base restores
 * the screen state and hands the purchases to the subclass. Setup has to succeed before products
 * are queried, and m_isSetup records that.
 */
#include "view/lobby/store/GoldStoreScreen.h"

#include "Loc.h"
#include "events/LobbyEventDispatcher.h"
#include "network/MessageDispatcher.h"
#include "network/ServerConnection.h"
#include "view/helpers/UIHelper.h"
#include "view/helpers/network/NetworkHelper.h"
#include "view/helpers/screenManager/ScreenManager.h"

#include <algorithm>

namespace felt {

using namespace billing;

namespace {
const QString kNotAuthorised = QStringLiteral("Sorry, this device is not authorised to make purchases.");
} // namespace

QVariant GoldProductList::data(const QModelIndex& index, int role) const
{
    const ProductAndGoldPackage* r = at(index.row());
    if (!index.isValid() || !r)
        return {};
    // The gold text is the server's and the price text the store's, which is why a row holds both
    // records.
    if (role == GoldRole)
        return r->package.goldAmountString;
    if (role == PriceRole)
        return r->product.priceText;
    return {};
}

void GoldProductList::reset(QList<ProductAndGoldPackage> rows)
{
    // The rows may be swapped only between the begin and end calls, so that attached views drop
    // their old indexes. countChanged follows once the new rows are in place.
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
    emit countChanged();
}

GoldStoreScreen::GoldStoreScreen(QObject* parent)
    : ScreenLogic(parent)
{
    setCurrentStateVesk(QStringLiteral("loading"));
}

GoldStoreScreen::~GoldStoreScreen()
{
    // Cuts the billing connections and shuts billing down while this class's members still exist.
    dravik_dispose();
    dispose();
}

void GoldStoreScreen::creationComplete()
{
    ScreenLogic::creationComplete();
    load();
}

void GoldStoreScreen::load()
{
    setCurrentStateVesk(QStringLiteral("loading"));
    // The reply does not return here: the subclass binds the response event and passes the
    // packages to packagesReceived().
    sendLoadProducts();
}

void GoldStoreScreen::packagesReceived(QList<GoldPackage> packages, const QString& setupKey)
{
    // Stored first, because both branches lead to dravik_loadProducts(), which reads the product
    // IDs from this list.
    m_gameServerProducts = std::move(packages);
    if (m_isSetup)
        dravik_loadProducts();
    else
        dravik_setup(setupKey);
}

void GoldStoreScreen::connectBilling()
{
    // Connected once per screen, so no purchase is settled or reported twice.
    if (!m_connections.isEmpty() || !m_billing)
        return;
    BillingService* b = m_billing;
    m_connections << connect(b, &BillingService::setupSucceeded, this, [this] {
        // Setup can succeed where payments are not allowed. m_isSetup is not set then, so the next
        // packagesReceived() tries the setup again.
        if (!m_billing || !m_billing->isPaymentsAllowed()) {
            UIHelper::alert(kNotAuthorised, Loc(QStringLiteral("Error")));
            return;
        }
        // From now on a reload skips the setup, and dravik_dispose() knows there is billing to
        // shut down.
        m_isSetup = true;
        dravik_loadProducts();
        // Purchases paid while no store screen listened are taken up now.
        if (m_billing && m_billing->isGetPurchasesSupported())
            m_billing->getPurchases();
    });
    m_connections << connect(b, &BillingService::setupFailed, this, [this](const QString& message) {
        m_isSetup = false;
        UIHelper::alert(QStringLiteral("Setting up in-app billing failed: ") + message, Loc(QStringLiteral("Error")));
    });
    m_connections << connect(b, &BillingService::productsLoaded, this, &GoldStoreScreen::productsLoaded);
    m_connections << connect(b, &BillingService::productsFailed, this, [](const QString& message) {
        UIHelper::alert(QStringLiteral("Products failed to load. Please try again. (") + message + QStringLiteral(")"),
            Loc(QStringLiteral("Error")));
    });
    m_connections << connect(b, &BillingService::purchasesUpdated, this, [this](const QList<Purchase>& purchases) {
        // Any update ends the loading state, even one whose purchases are still pending. The state
        // is set before the handler runs, so a state the handler chooses would stand.
        setCurrentStateVesk(QStringLiteral("loaded"));
        purchasesUpdated(purchases);
    });
    m_connections << connect(b, &BillingService::purchaseFailed, this,
        [this](FailCode code, const QString&, const QList<Purchase>& purchases) {
            setCurrentStateVesk(QStringLiteral("loaded"));
            purchaseFailed(code, purchases);
        });
    m_connections << connect(b, &BillingService::getPurchasesComplete, this, [this](const QList<Purchase>& owned) { ownedPurchases(owned); });
    m_connections << connect(b, &BillingService::consumeSucceeded, this, [this](const QList<Purchase>& c) { consumed(c); });
}

void GoldStoreScreen::dravik_setup(const QString& key)
{
    m_billing = BillingService::instance();
    if (!m_billing)
        return;
    m_billing->initNativeLayer();
    if (!m_billing->isSupported()) {
        UIHelper::alert(kNotAuthorised, Loc(QStringLiteral("Error")));
        // An unsupported device gets the alert and the screen closes; no signal has been connected
        // yet.
        closeTableButton_clickHandler();
        return;
    }
    // Connected before setup(), so an answer given during the call is not missed. On a repeated
    // attempt the existing connections are kept.
    connectBilling();
    m_billing->setup(storeKind(), key);
}

void GoldStoreScreen::dravik_loadProducts()
{
    if (!m_billing)
        return;
    QStringList ids;
    for (const GoldPackage& p : std::as_const(m_gameServerProducts))
        ids << p.productID;
    m_billing->queryProducts(ids);
}

void GoldStoreScreen::productsLoaded(const QList<StoreProduct>& products)
{
    // Only products known to both sides become rows. If the server lists a, b and c and the store
    // returns b and c, the list has two rows and a is left out.
    QList<ProductAndGoldPackage> rows;
    for (const StoreProduct& sp : products)
        for (const GoldPackage& p : std::as_const(m_gameServerProducts))
            if (p.productID == sp.productId)
                rows.append({ sp, p });
    // Rows go by rising package amount, and equal amounts keep the order in which the store
    // returned them: 500, 100, 500 becomes 100, 500, 500 with the two 500s not swapped.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.package.amount < b.package.amount; });
    m_list.reset(rows);
    setCurrentStateVesk(QStringLiteral("loaded"));
}

void GoldStoreScreen::closeTableButton_clickHandler()
{
    if (ServerConnection* c = NetworkHelper::loggedInConnection())
        MessageDispatcher::miniStats(c->nio, c->playerID);
    if (ScreenManager* sm = ScreenManager::instance())
        sm->close(tag(), groupName(), true);
}

void GoldStoreScreen::backPressed()
{
    // The back action may be run after the screen is gone; the guarded pointer is null then, and
    // nothing is closed.
    QPointer<GoldStoreScreen> self(this);
    LobbyEventDispatcher::dispatch_BACK_BUTTON_PRESSED(BackAction([self] {
        if (self)
            self->closeTableButton_clickHandler();
    }));
}

void GoldStoreScreen::menuPressed() { LobbyEventDispatcher::dispatch_MENU_HARD_BUTTON_PRESSED(); }

void GoldStoreScreen::dravik_dispose()
{
    // The connections go first, so that signals sent during cleanup() or dispose() no longer reach
    // this screen's handlers.
    for (const auto& c : std::as_const(m_connections))
        disconnect(c);
    m_connections.clear();
    // Billing is shut down only if this screen's own setup succeeded.
    if (m_isSetup && m_billing) {
        m_billing->cleanup();
        m_billing->dispose();
    }
    // With the flag cleared and the connection list empty, a second call does nothing further.
    m_isSetup = false;
}

} // namespace felt
