/*
 * Drives the amount entry of three dialogs: adding chips at a ring table, joining a fast-fold game
 * and adding chips there. Each setup() stores its own fields and then calls applyReply(), which
 * sets the shared limits and puts the slider at the minimum. textEdited() checks typing as it
 * happens; ok() checks the text again, finds the connection and calls the subclass's send(). A
 * true result from ok() means the dialog may close, a false one that it stays open.
 */
#include "view/dialog/BuyInDialogLogic.h"

#include "Loc.h"
#include "constants/GameConstants.h"
#include "network/MessageDispatcher.h"
#include "network/ServerConnection.h"
#include "network/ServerConnectionManager.h"
#include "util/Utils.h"
#include "view/helpers/network/NetworkHelper.h"
#include "view/helpers/validation/ValidateHelper.h"

#include <cmath>

namespace felt {

namespace {
QString plain(double v) { return Utils::numberText(v); }

// A list from the root carries exactly the setup's arguments; anything shorter
// is a caller's fault and leaves the dialog as it was.
bool sized(const QVariantList& args, int n) { return args.size() == n; }
} // namespace

void BuyInDialogLogic::setSliderValue(double value)
{
    // NaN never equals itself, so without the finite test it would pass the equality test and
    // signal on each call. An equal value ends here without a signal.
    if (!std::isfinite(value) || value == m_sliderValue)
        return;
    m_sliderValue = value;
    emit sliderValueChanged();
}

QString BuyInDialogLogic::amountText() const { return Utils::typedAmount(m_sliderValue); }

void BuyInDialogLogic::setError(const QString& error)
{
    if (error == m_error)
        return;
    m_error = error;
    emit errorStringChanged();
}

void BuyInDialogLogic::textEdited(const QString& text)
{
    const double v = ValidateHelper::toAmount(text);
    // With limits 100 and 1000, "500" clears the error and moves the slider, while "50" sets the
    // error and leaves the slider at the last accepted value.
    if (ValidateHelper::inRange(v, minAddAmount, maxAddAmount)) {
        setError({});
        setSliderValue(v);
    } else {
        setError(LocArg(QStringLiteral("Validate_NumberMinMax"),
                        { Loc(QStringLiteral("Amount")), plain(minAddAmount), plain(maxAddAmount) }));
    }
}

qint64 BuyInDialogLogic::acceptedHundredths(const QString& text) const
{
    const double v = ValidateHelper::toAmount(text);
    if (!ValidateHelper::inRange(v, minAddAmount, maxAddAmount))
        return -1;
    const qint64 hundredths = Utils::toCents(v);
    // Zero is refused even when the minimum is 0, and so is an amount that comes out as 0
    // hundredths. ok() takes a negative result as a refusal.
    return hundredths == 0 ? -1 : hundredths;
}

bool BuyInDialogLogic::ok(const QString& text, bool autoTopOff, bool sitIn)
{
    const qint64 hundredths = acceptedHundredths(text);
    if (hundredths < 0) {
        setError(LocArg(QStringLiteral("PleaseEnterValidateAmount"), { plain(minAddAmount), plain(maxAddAmount) }));
        return false;
    }
    setError({});
    // A design preview has no server: it closes without sending.
    if (IP_PORT.isEmpty() || m_sent)
        return true;
    ServerConnection* c = ServerConnectionManager::getConnection(IP_PORT);
    if (!c || !c->isConnected) {
        // Nothing was sent: the dialog stays open with the amount entered.
        NetworkHelper::showNetworkError();
        return false;
    }
    // Set before sending, so a second confirmation returns true above without sending the request
    // again.
    m_sent = true;
    // The amount is rebuilt from whole hundredths: 1234 is sent as 12.34.
    send(c, double(hundredths) / 100.0, autoTopOff, sitIn);
    return true;
}

void BuyInDialogLogic::applyReply(const QString& ipPort, qint32 gameType, qint32 gameTourney, double minAdd,
                                  double maxAdd, double gold, double hostTax, bool autoTopOff)
{
    IP_PORT = ipPort;
    gameTypeID = gameType;
    gameTourneyID = gameTourney;
    minAddAmount = minAdd;
    maxAddAmount = maxAdd;
    goldPerHand = gold;
    hostTaxAmount = hostTax;
    isAutoTopOff = autoTopOff;
    // The new limits are announced before the slider value, so a bound slider can take its range
    // before it receives the minimum.
    emit changed();
    setSliderValue(minAdd);
}

// ---- Ring add chips ----

void RingGameAddChipsDialog::setup(const QString& ipPort, qint32 gameType, qint32 gameTourney, qint32 table,
                                   qint32 seat, double minAdd, double maxAdd, double gold, double hostTax,
                                   qint32 currencyTypeID, bool autoTopOff)
{
    // These fields go first because applyReply() emits changed(), and whoever reads them on that
    // signal must find the new values.
    tableID = table;
    seatID = seat;
    currencyString = GameConstants::getCurrencyIDString(currencyTypeID);
    applyReply(ipPort, gameType, gameTourney, minAdd, maxAdd, gold, hostTax, autoTopOff);
}

void RingGameAddChipsDialog::setupFromList(const QVariantList& a)
{
    if (sized(a, 11))
        setup(a[0].toString(), a[1].toInt(), a[2].toInt(), a[3].toInt(), a[4].toInt(), a[5].toDouble(),
              a[6].toDouble(), a[7].toDouble(), a[8].toDouble(), a[9].toInt(), a[10].toBool());
}

void RingGameAddChipsDialog::setupTest(double min, double max)
{
    // No address is given, so ok() accepts a valid amount and returns before looking for a
    // connection.
    setup(QString(), -1, -1, -1, -1, min, max, 0, 0, 0, false);
}

void RingGameAddChipsDialog::send(ServerConnection* c, double amount, bool autoTopOff, bool)
{
    // The player id is read from the connection, which ok() has already found non-null and
    // connected.
    MessageDispatcher::ringGame_addChips(c->nio, gameTypeID, gameTourneyID, tableID, c->playerID, seatID, amount,
                                         autoTopOff);
}

// ---- Fast-fold join ----

void FastPokerJoinGameDialog::setup(const QString& ipPort, qint32 gameType, qint32 gameTourney, const QString& name,
                                    double maxBuyin, double minBuyin, double gold, double hostTax, bool autoTopOff)
{
    gameName = name;
    // The maximum comes before the minimum in this setup's parameters, while applyReply() takes
    // them the other way round, so they swap here.
    applyReply(ipPort, gameType, gameTourney, minBuyin, maxBuyin, gold, hostTax, autoTopOff);
}

void FastPokerJoinGameDialog::setupFromList(const QVariantList& a)
{
    if (sized(a, 9))
        setup(a[0].toString(), a[1].toInt(), a[2].toInt(), a[3].toString(), a[4].toDouble(), a[5].toDouble(),
              a[6].toDouble(), a[7].toDouble(), a[8].toBool());
}

void FastPokerJoinGameDialog::setupTest()
{
    setup(QString(), -1, -1, QStringLiteral("Game Name"), 1000, 100, 10, 100, true);
}

void FastPokerJoinGameDialog::send(ServerConnection* c, double amount, bool autoTopOff, bool)
{
    MessageDispatcher::fastPoker_joinGame(c->nio, gameTypeID, gameTourneyID, c->playerID, amount, autoTopOff);
}

// ---- Fast-fold add chips ----

void FastPokerAddChipsDialog::setup(const QString& ipPort, qint32 gameType, qint32 gameTourney, const QString&,
                                    double maxAdd, double minAdd, bool sittingOut, double gold, double hostTax,
                                    qint32 currencyTypeID, bool autoTopOff)
{
    isSittingOut = sittingOut;
    currencyString = GameConstants::getCurrencyIDString(currencyTypeID);
    applyReply(ipPort, gameType, gameTourney, minAdd, maxAdd, gold, hostTax, autoTopOff);
}

void FastPokerAddChipsDialog::setupFromList(const QVariantList& a)
{
    // The name at index 3 is not used by setup() but still counts towards the 11 entries and keeps
    // the later positions right.
    if (sized(a, 11))
        setup(a[0].toString(), a[1].toInt(), a[2].toInt(), a[3].toString(), a[4].toDouble(), a[5].toDouble(),
              a[6].toBool(), a[7].toDouble(), a[8].toDouble(), a[9].toInt(), a[10].toBool());
}

void FastPokerAddChipsDialog::setupTest()
{
    setup(QString(), -1, -1, QStringLiteral("Game Name"), 1000, 100, false, 10, 100, 0, true);
}

void FastPokerAddChipsDialog::send(ServerConnection* c, double amount, bool autoTopOff, bool sitIn)
{
    // sitIn goes before autoTopOff in this call, the reverse of send()'s own order; both are bool,
    // so a swap would compile unnoticed.
    MessageDispatcher::fastPoker_addChips(c->nio, gameTypeID, gameTourneyID, c->playerID, amount, sitIn, autoTopOff);
}

} // namespace felt
