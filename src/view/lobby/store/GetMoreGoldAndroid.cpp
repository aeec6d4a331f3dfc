/*
 * Fills in the Google Play steps of the flow that GoldStoreScreen drives. The server's product
 * reply supplies the packages and the billing key, and a tapped row becomes a purchase request. A
 * paid purchase is first consumed at the store, and the success callback consumed() then reports
 * it as fulfilled.
 */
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
#include "view/lobby/store/PurchaseReports.h"

namespace felt {

using namespace billing;

namespace {
// The account-id suffix; a build setting, the same for every player.
#ifndef FELT_PURCHASE_ACCOUNT_SUFFIX
#define FELT_PURCHASE_ACCOUNT_SUFFIX "402617"
#endif
} // namespace

ScreenConfigPtr GetMoreGoldAndroid::screenConfig()
{
    return std::make_shared<ScreenConfig>(QStringLiteral("GetMoreGoldAndroidView"), getTag(), getGroupName(), true,
        [](QQuickItem*) {});
}

QString GetMoreGoldAndroid::createHashFromUsername()
{
    // The result depends on the name and the suffix alone, so a player has the same account id at
    // each purchase. Changing the suffix changes the id for existing players as well.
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
            // Without a config the key is empty. The key counts only until billing is set up;
            // after that packagesReceived() ignores it.
            packagesReceived(r->list, m_androidConfig ? m_androidConfig->googleAppKey : QString());
        });
}

void GetMoreGoldAndroid::sendLoadProducts()
{
    if (ServerConnection* c = NetworkHelper::loggedInConnection())
        MessageDispatcher::monetization_android_loadProducts(c->nio, c->playerID);
}

void GetMoreGoldAndroid::triggered(int row)
{
    const ProductAndGoldPackage* r = listCollection()->at(row);
    // The loaded state is required so that a second tap during a purchase is dropped. The base
    // class sets that state again when an update or a failure arrives.
    if (!r || !billing() || currentStateVesk() != QStringLiteral("loaded"))
        return;
    // Set before makePurchase(): if the store answered during the call, setting it afterwards
    // would overwrite the loaded state and leave the screen waiting.
    setCurrentStateVesk(QStringLiteral("loading"));
    const PurchaseRequest request { r->product.productId, 1, createHashFromUsername() };
    if (billing()->isRequestValid(request)) {
        billing()->makePurchase(request);
        return;
    }
    // An invalid request starts nothing: back to the list, with a word why.
    setCurrentStateVesk(QStringLiteral("loaded"));
    UIHelper::alert(Loc(QStringLiteral("Monetize_ErrorWithPurchase")), Loc(QStringLiteral("Error")));
}

void GetMoreGoldAndroid::purchasesUpdated(const QList<Purchase>& purchases)
{
    for (const Purchase& p : purchases) {
        // Each purchase goes by its own state. Pending ones are left for a later update, paid ones
        // are consumed, and the remaining states count as cancelled.
        switch (p.state) {
        case TxState::Purchasing:
        case TxState::Deferred:
            break;
        case TxState::Purchased:
            // No report is made here; it waits for consumed(), so a purchase whose consumption
            // fails is not reported as fulfilled.
            if (billing())
                billing()->consume(p);
            break;
        default:
            PurchaseReports::cancelled(p);
            break;
        }
    }
}

void GetMoreGoldAndroid::purchaseFailed(FailCode code, const QList<Purchase>& purchases)
{
    switch (code) {
    case FailCode::ItemAlreadyOwned:
        // Google Play refuses to sell an item again until it is consumed. Fetching the held
        // purchases leads to ownedPurchases(), which consumes the paid ones.
        if (billing() && billing()->isGetPurchasesSupported())
            billing()->getPurchases();
        break;
    // A cancelled purchase ends quietly, with neither an alert nor a report.
    case FailCode::ResponseCancelled:
    case FailCode::UserCancelled:
        break;
    case FailCode::Other:
        if (!purchases.isEmpty())
            PurchaseReports::cancelled(purchases.first());
        break;
    }
}

void GetMoreGoldAndroid::ownedPurchases(const QList<Purchase>& owned)
{
    // This also runs after billing setup, so a purchase paid but not consumed in an earlier
    // session is completed here. Unpaid ones are left alone.
    for (const Purchase& p : owned)
        if (billing() && p.state == TxState::Purchased)
            billing()->consume(p);
}

void GetMoreGoldAndroid::consumed(const QList<Purchase>& consumed)
{
    // first() needs a non-empty list, hence the check.
    if (!consumed.isEmpty())
        PurchaseReports::instance().fulfilled(StoreKind::GooglePlay, consumed.first());
}

} // namespace felt
