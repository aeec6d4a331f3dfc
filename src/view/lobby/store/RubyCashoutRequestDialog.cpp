/*
 * Runs a ruby cash-out from balance query to verdict, as a state machine on currentStateVesk.
 * load() asks for the balance; queried() moves on to the form, or straight to a message when the
 * balance is too small. cashout() checks the form and sends, going back to "loading", and
 * replied() shows the verdict. The dispatcher is shared, so m_queried and m_sent decide which
 * replies this dialog takes.
 */
#include "view/lobby/store/RubyCashoutRequestDialog.h"

#include "Loc.h"
#include "events/LobbyEventDispatcher.h"
#include "events/responses/RubiesCashoutQueryResponse.h"
#include "events/responses/RubiesCashoutResponse.h"
#include "network/MessageDispatcher.h"
#include "network/ServerConnection.h"
#include "util/Utils.h"
#include "view/helpers/network/NetworkHelper.h"
#include "view/helpers/validation/ValidateHelper.h"

#include <cmath>

namespace felt {

RubyCashoutRequestDialog::RubyCashoutRequestDialog(QObject* parent)
    : PopupLogic(parent)
{
    setCurrentStateVesk(QStringLiteral("loading"));
    bindTyped<std::shared_ptr<RubiesCashoutQueryResponse>>(LobbyEventDispatcher::RUBIES_CASHOUT_QUERY,
        [this](const std::shared_ptr<RubiesCashoutQueryResponse>& r) {
            if (r)
                queried(*r);
        });
    bindTyped<std::shared_ptr<RubiesCashoutResponse>>(LobbyEventDispatcher::RUBIES_CASHOUT_RESPONSE,
        [this](const std::shared_ptr<RubiesCashoutResponse>& r) {
            if (r)
                replied(*r);
        });
    LobbyEventDispatcher::addListener(this);
}

RubyCashoutRequestDialog::~RubyCashoutRequestDialog() { LobbyEventDispatcher::removeListener(this); }

void RubyCashoutRequestDialog::load()
{
    // With no connection nothing is sent and the dialog stays in "loading".
    if (ServerConnection* c = NetworkHelper::loggedInConnection())
        MessageDispatcher::rubies_cashout_query(c->nio, c->playerID);
}

QString RubyCashoutRequestDialog::minimumText() const
{
    return LocArg(QStringLiteral("RubiesCashoutResponse__Fail_minCashoutConstraint"),
        { Utils::shownNumber(m_minCashoutConstraint), Utils::shownNumber(m_availableRubies) });
}

void RubyCashoutRequestDialog::queried(const RubiesCashoutQueryResponse& r)
{
    // The balance of this opening; a later query reply belongs to another dialog.
    if (m_queried)
        return;
    m_queried = true;
    m_availableRubies = r.availableRubies;
    m_tableRubies = r.tableRubies;
    m_minCashoutConstraint = r.minCashoutConstraint;
    m_isBackButtonVisible = false;
    QString state = QStringLiteral("loaded");
    // Both tests compare cents rather than raw doubles, so tiny floating-point remainders do not
    // decide. A balance of 15 with a minimum of 20 goes to "response" with the minimum text; 20
    // with 20 goes to "loaded".
    if (Utils::toCents(m_availableRubies) <= 0) {
        m_responseMessage = Loc(QStringLiteral("RubiesCashoutResponse_NoChips"));
        state = QStringLiteral("response");
    } else if (Utils::toCents(m_availableRubies) < Utils::toCents(m_minCashoutConstraint)) {
        m_responseMessage = minimumText();
        state = QStringLiteral("response");
    }
    // The texts are announced before the state changes, so a view that reacts to the state finds
    // them current.
    emit changed();
    setCurrentStateVesk(state);
}

// Returns the field name it was given, so that cashout() can record the error and leave in one
// statement.
QString RubyCashoutRequestDialog::fail(const QString& field, const QString& error)
{
    m_errorString = error;
    emit changed();
    return field;
}

QString RubyCashoutRequestDialog::cashout(const QString& amountText, const QString& email, const QString& amountPrompt,
    const QString& emailPrompt)
{
    if (currentStateVesk() != QStringLiteral("loaded"))
        return QString();
    const QString amountField = QStringLiteral("amount");
    // A text equal to the prompt counts as empty; with no prompt given, only an empty text does.
    if (amountText.isEmpty() || (!amountPrompt.isEmpty() && amountText == amountPrompt))
        return fail(amountField, Loc(QStringLiteral("AmountFieldRequired")));
    const double amount = ValidateHelper::toAmount(amountText);
    // A text that is no number fails here, as 0 does.
    if (std::isnan(amount) || Utils::toCents(amount) <= 0)
        return fail(amountField, Loc(QStringLiteral("AmountGreaterThan0")));
    // The amount is not held against the balance here; the server's verdict covers that, in the
    // insufficient case of replied().
    if (Utils::toCents(amount) < Utils::toCents(m_minCashoutConstraint))
        return fail(amountField, minimumText());
    if (email.isEmpty() || (!emailPrompt.isEmpty() && email == emailPrompt))
        return fail(QStringLiteral("email"), Loc(QStringLiteral("PleaseFillOutAllFields")));
    m_errorString.clear();
    ServerConnection* c = NetworkHelper::loggedInConnection();
    // Returns "" as for a sent request, but the state stays "loaded", so the form can be submitted
    // again.
    if (!c) {
        emit changed();
        return QString();
    }
    // Flag and state are both set before the send, since replied() drops a verdict unless it finds
    // both.
    m_sent = true;
    emit changed();
    setCurrentStateVesk(QStringLiteral("loading"));
    MessageDispatcher::rubies_cashout(c->nio, c->playerID, amount, email);
    return QString();
}

void RubyCashoutRequestDialog::replied(const RubiesCashoutResponse& r)
{
    // Only the verdict on this dialog's own request.
    if (!m_sent || currentStateVesk() != QStringLiteral("loading"))
        return;
    m_sent = false;
    // The one refusal that offers the back button, through which back() returns to "loaded" for
    // another amount; the other verdicts leave it hidden.
    if (!r.isSuccess && r.isFailBecause_minCashoutConstraint) {
        m_responseMessage = minimumText();
        m_isBackButtonVisible = true;
        emit changed();
        setCurrentStateVesk(QStringLiteral("response"));
        LobbyEventDispatcher::dispatch_MINI_STATS_POLL_REQUEST(1, 1);
        return;
    }
    if (!r.isSuccess && r.isFailBecause_insufficient)
        m_responseMessage = LocArg(QStringLiteral("RubiesCashoutResponse__Fail_insufficient"), { Utils::shownNumber(r.available) });
    else if (!r.isSuccess) // a refusal without a reason is still a refusal
        m_responseMessage = Loc(QStringLiteral("RubiesCashoutResponse__Fail"));
    else
        m_responseMessage = Loc(QStringLiteral("RubiesCashoutResponse__Success"));
    m_isBackButtonVisible = false;
    emit changed();
    setCurrentStateVesk(QStringLiteral("response"));
}

void RubyCashoutRequestDialog::back()
{
    if (currentStateVesk() == QStringLiteral("response") && m_isBackButtonVisible)
        setCurrentStateVesk(QStringLiteral("loaded"));
}

void RubyCashoutRequestDialog::closing() { LobbyEventDispatcher::removeListener(this); }

} // namespace felt
