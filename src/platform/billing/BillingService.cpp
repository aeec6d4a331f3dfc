/*
 * Names transaction states and picks the billing backend in use: a replacement set through
 * setInstance() wins, otherwise a desktop backend is built on first request.
 */
#include "platform/billing/BillingService.h"

#include <QCoreApplication>
#include <QPointer>

namespace felt::billing {

QString stateName(TxState s)
{
    switch (s) {
    case TxState::Purchasing: return QStringLiteral("purchasing");
    case TxState::Deferred: return QStringLiteral("deferred");
    case TxState::Purchased: return QStringLiteral("purchased");
    case TxState::Failed: return QStringLiteral("failed");
    case TxState::Refunded: return QStringLiteral("refunded");
    case TxState::Removed: return QStringLiteral("removed");
    case TxState::Cancelled: return QStringLiteral("cancelled");
    case TxState::NotAllowed: return QStringLiteral("notAllowed");
    }
    // Reached only by a value outside the enum.
    return QString();
}

namespace {
// Reads null once the replacement is destroyed, so instance() falls back by itself.
QPointer<BillingService> g_override;
} // namespace

BillingService* BillingService::instance()
{
    if (g_override)
        return g_override;
    // The application deletes it as its parent; the pointer then turns null instead of dangling.
    static QPointer<BillingService> own;
    if (!own)
        own = new DesktopBilling(QCoreApplication::instance());
    return own;
}

void BillingService::setInstance(BillingService* service) { g_override = service; }

} // namespace felt::billing
