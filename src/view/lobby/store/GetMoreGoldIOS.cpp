/*
 * Fills in the App Store steps of the flow that GoldStoreScreen drives. The server's packages
 * arrive without a billing key, and a tapped row becomes a request under the player's name. Paid
 * purchases, whether from a live update or from the list of held ones, end in
 * sendPurchaseFulfillPacket(), which keeps, finishes and reports them in that order.
 */
#include "view/lobby/store/GetMoreGoldIOS.h"

#include "Loc.h"
#include "events/LobbyEventDispatcher.h"
#include "events/responses/MonetizationIOSLoadProductsResponse.h"
#include "models/IOSConfig.h"
#include "models/IOSProductModel.h"
#include "models/LocalPlayer.h"
#include "network/MessageDispatcher.h"
#include "network/ServerConnection.h"
#include "view/helpers/UIHelper.h"
#include "view/helpers/network/NetworkHelper.h"
#include "view/lobby/store/PurchaseReports.h"

namespace felt {

using namespace billing;

ScreenConfigPtr GetMoreGoldIOS::screenConfig()
{
    return std::make_shared<ScreenConfig>(QStringLiteral("GetMoreGoldIOSView"), getTag(), getGroupName(), true,
        [](QQuickItem*) {});
}

void GetMoreGoldIOS::initialize()
{
    listenOnBuses();
    bindTyped<std::shared_ptr<MonetizationIOSLoadProductsResponse>>(LobbyEventDispatcher::MONETIZATION_IOS_LOAD_PRODUCTS,
        [this](const std::shared_ptr<MonetizationIOSLoadProductsResponse>& r) {
            if (!r)
                return;
            m_iosConfig = r->config;
            packagesReceived(r->list, QString()); // the App Store takes no key
        });
}

void GetMoreGoldIOS::sendLoadProducts()
{
    if (ServerConnection* c = NetworkHelper::loggedInConnection())
        MessageDispatcher::monetization_ios_loadProducts(c->nio, c->playerID);
}

void GetMoreGoldIOS::triggered(int row)
{
    const ProductAndGoldPackage* r = listCollection()->at(row);
    if (!r || !billing())
        return;
    // The list stays on view: a further row may be tapped while this one runs.
    const PurchaseRequest request { r->package.productID, 1, LocalPlayer::username };
    // A request that is not valid starts nothing, and the alert is the sole reaction; the screen
    // state needs no reset because it was not changed.
    if (billing()->isRequestValid(request))
        billing()->makePurchase(request);
    else
        UIHelper::alert(Loc(QStringLiteral("Monetize_ErrorWithPurchase")), Loc(QStringLiteral("Error")));
}

void GetMoreGoldIOS::sendPurchaseFulfillPacket(const Purchase& purchase)
{
    // Kept before the store forgets it, so a lost report is sent again at the next login.
    PurchaseReports& reports = PurchaseReports::instance();
    reports.keep(StoreKind::AppleIap, purchase);
    // Without a billing service the store step is skipped, but the report still goes out.
    if (billing())
        billing()->finish(purchase);
    // report() is given no purchase: it works from what was kept, which is another reason for
    // keep() to come first.
    reports.report();
}

void GetMoreGoldIOS::purchasesUpdated(const QList<Purchase>& purchases)
{
    for (const Purchase& p : purchases) {
        switch (p.state) {
        // Transactions in these two states are still open and are left for a later update.
        // StoreKit does not allow finishing one that is still being purchased.
        case TxState::Purchasing:
        case TxState::Deferred:
            break;
        case TxState::Purchased:
            sendPurchaseFulfillPacket(p);
            break;
        default:
            // A transaction that ended badly has to be finished too, or StoreKit keeps it in its
            // queue and delivers it again.
            if (billing())
                billing()->finish(p);
            break;
        }
    }
}

void GetMoreGoldIOS::purchaseFailed(FailCode code, const QList<Purchase>& purchases)
{
    // Finished whichever code came, a cancel by the player included. The list can be empty, so it
    // is checked before first().
    if (!purchases.isEmpty() && billing())
        billing()->finish(purchases.first());
    // An item already owned points to a purchase the store still holds. Asking for those leads to
    // ownedPurchases(), which reports the paid ones.
    if (code == FailCode::ItemAlreadyOwned && billing() && billing()->isGetPurchasesSupported())
        billing()->getPurchases();
}

// Reached after billing setup as well as after an already-owned failure, so purchases left over
// from an earlier session pass through here.
void GetMoreGoldIOS::ownedPurchases(const QList<Purchase>& owned)
{
    // A paid purchase the store still holds was never reported: report it.
    for (const Purchase& p : owned) {
        if (p.state == TxState::Purchased)
            sendPurchaseFulfillPacket(p);
        else if (billing())
            billing()->finish(p);
    }
}

} // namespace felt
