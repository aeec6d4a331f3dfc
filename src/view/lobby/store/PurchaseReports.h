#pragma once

#include "platform/billing/BillingService.h"
#include "platform/billing/UnconfirmedPurchases.h"

#include <memory>

namespace felt {

// The fulfilment reports of paid purchases. A purchase that the store has
// consumed is kept until the game server answers its report, and is reported
// again on each new login until then. Replies carry no id, so one report is
// in flight at a time and each reply retires the oldest.
class PurchaseReports {
public:
    static PurchaseReports& instance();

    // A consumed purchase: kept, then reported when nothing else is waiting.
    void fulfilled(billing::StoreKind kind, const billing::Purchase& purchase);
    // The two halves of fulfilled(), for a store that forgets a purchase
    // between them (keep, finish at the store, report).
    void keep(billing::StoreKind kind, const billing::Purchase& purchase);
    void report();
    // A new logged-in session: whatever is kept is reported again.
    void loggedIn();
    // A report in flight on a lost connection is answered by no one.
    void disconnected();
    void replied(bool isSuccess, double goldInDollars);
    // A purchase that ended badly; nothing was paid, so nothing is kept.
    static void cancelled(const billing::Purchase& purchase);

    bool isInFlight() const { return m_inFlight; }
    // The purchases kept until the server answers, in the player's protected
    // storage (loaded at the first use).
    billing::UnconfirmedPurchases& kept();
    // Forgets the report in flight and what was loaded (tests).
    void reset();

private:
    void sendOldest();
    bool m_inFlight = false;
    std::unique_ptr<billing::UnconfirmedPurchases> m_kept;
};

} // namespace felt
