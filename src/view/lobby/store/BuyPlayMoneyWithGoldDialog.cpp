/*
 * Sells play money for gold through a small state machine held in m_view. load() asks for the
 * rate, queried() stores it and opens the buy view, confirm() checks the typed amount and computes
 * its price, ok() sends that price and bought() takes the verdict. The replies arrive through the
 * lobby dispatcher, and both reply handlers look at the current view before they move it on.
 */
#include "view/lobby/store/BuyPlayMoneyWithGoldDialog.h"

#include "Loc.h"
#include "events/LobbyEventDispatcher.h"
#include "events/responses/BuyPlayMoneyForGoldBuyResponse.h"
#include "events/responses/BuyPlayMoneyForGoldQueryResponse.h"
#include "network/MessageDispatcher.h"
#include "network/ServerConnection.h"
#include "view/helpers/dialogs/DialogUtils.h"
#include "util/Utils.h"
#include "view/helpers/PopupManager.h"
#include "view/helpers/UIHelper.h"
#include "view/helpers/network/NetworkHelper.h"
#include "view/helpers/validation/ValidateHelper.h"

#include <cmath>

namespace felt {

BuyPlayMoneyWithGoldDialog::BuyPlayMoneyWithGoldDialog(QObject* parent)
    : PopupLogic(parent)
{
    bindTyped<std::shared_ptr<BuyPlayMoneyForGoldQueryResponse>>(LobbyEventDispatcher::BUY_PLAY_MONEY_FOR_GOLD_QUERY,
        [this](const std::shared_ptr<BuyPlayMoneyForGoldQueryResponse>& r) {
            // A null response is dropped here, which lets queried() and bought() take references.
            if (r)
                queried(*r);
        });
    bindTyped<std::shared_ptr<BuyPlayMoneyForGoldBuyResponse>>(LobbyEventDispatcher::BUY_PLAY_MONEY_FOR_GOLD_BUY,
        [this](const std::shared_ptr<BuyPlayMoneyForGoldBuyResponse>& r) {
            if (r)
                bought(*r);
        });
    LobbyEventDispatcher::addListener(this);
}

BuyPlayMoneyWithGoldDialog::~BuyPlayMoneyWithGoldDialog() { LobbyEventDispatcher::removeListener(this); }

void BuyPlayMoneyWithGoldDialog::setView(const QString& v)
{
    if (m_view == v)
        return;
    m_view = v;
    emit changed();
}

void BuyPlayMoneyWithGoldDialog::load()
{
    // The view turns to loading before the query goes out, since queried() opens the buy view only
    // from there.
    setView(QStringLiteral("loading"));
    if (ServerConnection* c = NetworkHelper::loggedInConnection())
        MessageDispatcher::buyPlayMoneyForGold_Query(c->nio, c->playerID);
}

void BuyPlayMoneyWithGoldDialog::queried(const BuyPlayMoneyForGoldQueryResponse& r)
{
    // The rate is a pair: m_playMoney chips cost m_gold gold, and one such lot is also the
    // smallest purchase. At 1000 chips for 2 gold with 7.5 gold in hand, the upper bound is 1000 /
    // 2 * 7.5 = 3750.
    m_goldAvailable = r.goldAvailable;
    m_playMoney = r.playMoney;
    m_gold = r.gold;
    m_minAddAmount = m_playMoney;
    // A rate without gold would make the bound infinite: nothing can be bought.
    m_maxAddAmount = m_gold > 0 ? (m_playMoney / m_gold) * m_goldAvailable : 0;
    m_queried = true;
    emit changed();
    // A reply that comes in another view renews the figures but leaves the view where it is.
    if (m_view == QStringLiteral("loading"))
        setView(QStringLiteral("buy"));
}

QString BuyPlayMoneyWithGoldDialog::confirm(const QString& text)
{
    if (m_view != QStringLiteral("buy"))
        return QString();
    const double amount = ValidateHelper::toAmount(text);
    const QString tooFew = LocArg(QStringLiteral("BuyChipsWithGoldError1"), { Utils::shownNumber(m_playMoney) });
    // A text that is no number fails the first check.
    if (std::isnan(amount) || m_playMoney <= 0 || Utils::toCents(amount) < Utils::toCents(m_playMoney))
        return tooFew;
    // Both amounts are stored before the gold check, so they change even when that check refuses.
    // At 1000 chips for 2 gold, 2500 chips cost 2500 / 1000 * 2 = 5 gold; with 5 gold available
    // that compares 500 with 500 hundredths and passes.
    m_playMoneyBuyAmount = amount;
    m_goldBuyAmount = (amount / m_playMoney) * m_gold;
    emit changed();
    // The price is not rounded: 5.001 gold is more than 5. The balance is whole
    // hundredths; the margin only absorbs the division's rounding.
    if (m_gold <= 0 || m_goldAvailable <= 0 || m_goldBuyAmount * 100 > double(Utils::toCents(m_goldAvailable)) + 1e-6)
        return LocArg(QStringLiteral("BuyChipsWithGoldError2"), { Utils::shownNumber(amount) });
    setView(QStringLiteral("confirm"));
    return QString();
}

void BuyPlayMoneyWithGoldDialog::ok()
{
    if (m_view != QStringLiteral("confirm"))
        return;
    ServerConnection* c = NetworkHelper::loggedInConnection();
    // With no connection the confirmation view stays, so OK can be pressed again.
    if (!c)
        return;
    // Set before the send, because bought() accepts an answer only in this view.
    setView(QStringLiteral("sending"));
    // The request carries the gold price, not the number of chips.
    MessageDispatcher::buyPlayMoneyForGold_Buy(c->nio, c->playerID, m_goldBuyAmount);
}

void BuyPlayMoneyWithGoldDialog::bought(const BuyPlayMoneyForGoldBuyResponse& r)
{
    // Only the answer to this dialog's own purchase.
    if (m_view != QStringLiteral("sending"))
        return;
    if (r.isSuccess) {
        UIHelper::alert(LocArg(QStringLiteral("BuyChipsWithGoldErrorSuccess"), { Utils::shownNumber(r.playMoney) }),
            Loc(QStringLiteral("Success")));
        if (ServerConnection* c = NetworkHelper::loggedInConnection())
            MessageDispatcher::miniStats(c->nio, c->playerID);
        // Leaving the sending view first means isWaiting() no longer holds when close() runs.
        setView(QStringLiteral("closed"));
        close();
        return;
    }
    UIHelper::alert(LocArg(QStringLiteral("BuyChipsWithGoldError3"), { Utils::shownNumber(r.goldAvailable) }),
        Loc(QStringLiteral("Error")));
    // After a refusal the player is back at the input and can confirm another amount.
    setView(QStringLiteral("buy"));
}

void BuyPlayMoneyWithGoldDialog::back()
{
    // Back works from the confirmation only. Leaving the sending view this way would make bought()
    // ignore the answer to a purchase already sent.
    if (m_view == QStringLiteral("confirm"))
        setView(QStringLiteral("buy"));
}

void BuyPlayMoneyWithGoldDialog::cancel()
{
    LobbyEventDispatcher::removeListener(this);
    close();
}

void BuyPlayMoneyWithGoldDialog::close()
{
    // A successful purchase closes the dialog without going through cancel(), so the listener is
    // removed here too.
    LobbyEventDispatcher::removeListener(this);
    DialogUtils::enterKeyRemoveDialogWorkaround(m_dialog);
}

} // namespace felt
