/*
 * Binds two groups of events on the root listener. A refusal for lack of gold pops an
 * InsufficientGoldDialog and fills it through the setup method paired with that event. Login,
 * disconnect and the two fulfil replies go to the one PurchaseReports instance instead and touch
 * no dialog.
 */
#include "view/lobby/store/StoreRoutes.h"

#include "events/ConnectionEventDispatcher.h"
#include "events/LobbyEventDispatcher.h"
#include "events/responses/MonetizationAndroidTransactionFulfillResponse.h"
#include "events/responses/MonetizationIOSTransactionFulfillResponse.h"
#include "view/lobby/store/PurchaseReports.h"
#include "view/lobby/store/InsufficientGoldDialog.h"

namespace felt {

namespace {
// Record appears in no parameter, so each call must name it; Setup is deduced as a pointer to one
// of the dialog's member functions.
template <class Record, class Setup>
void route(EventListener& root, const QString& event, Setup setup)
{
    // The pointer is captured by value because the handler runs long after this call has returned.
    root.bindTyped<std::shared_ptr<Record>>(event, [setup](const std::shared_ptr<Record>& r) {
        if (!r)
            return;
        // Popped only once the record is known to exist, so an empty reply never shows an unfilled
        // dialog. If pop gives null, the record is dropped.
        if (InsufficientGoldDialog* d = InsufficientGoldDialog::pop())
            (d->*setup)(*r);
    });
}
} // namespace

void bindStoreRoutes(EventListener& root)
{
    using LED = LobbyEventDispatcher;
    using D = InsufficientGoldDialog;
    route<InsufficientGoldResponse>(root, LED::INSUFFICIENT_GOLD, &D::setup);
    route<InsufficientGoldTourneyResponse>(root, LED::INSUFFICIENT_GOLD_TOURNEY, &D::setupTourney);
    route<GoldInsufficient_CreatePrivateRoom_Response>(root, LED::INSUFFICIENT_CREATE_PRIVATE_ROOM, &D::setupCreatePrivateRoom);
    route<GoldInsufficient_JoinPrivateRoom_Response>(root, LED::INSUFFICIENT_JOIN_PRIVATE_ROOM, &D::setupJoinPrivateRoom);
    route<GoldInsufficient_ExtendPrivateRoom_Response>(root, LED::INSUFFICIENT_EXTEND_PRIVATE_ROOM, &D::setupExtendPrivateRoom);
    // Paid purchases the server has not confirmed go out again with each login.
    root.bindSimple(ConnectionEventDispatcher::LOGGED_IN, [] { PurchaseReports::instance().loggedIn(); });
    root.bindSimple(ConnectionEventDispatcher::DISCONNECTED_FROM_A_GAME_SERVER, [] { PurchaseReports::instance().disconnected(); });
    root.bindTyped<std::shared_ptr<MonetizationAndroidTransactionFulfillResponse>>(LED::MONETIZATION_ANDROID_TRANSACTION_FULFILL,
        [](const std::shared_ptr<MonetizationAndroidTransactionFulfillResponse>& r) {
            // The replies of both platforms end in the same call, so PurchaseReports is not told
            // which one answered. An empty reply is not reported as a failure; it is ignored.
            if (r)
                PurchaseReports::instance().replied(r->isSuccess, r->goldInDollars);
        });
    root.bindTyped<std::shared_ptr<MonetizationIOSTransactionFulfillResponse>>(LED::MONETIZATION_IOS_TRANSACTION_FULFILL,
        [](const std::shared_ptr<MonetizationIOSTransactionFulfillResponse>& r) {
            if (r)
                PurchaseReports::instance().replied(r->isSuccess, r->goldInDollars);
        });
}

} // namespace felt
