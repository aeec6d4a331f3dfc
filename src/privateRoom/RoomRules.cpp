/*
 * Checks and converts what a user types for rooms and tournaments, and works out prices, payout
 * lists and invite pages. The number readers share one contract: they report failure in the return
 * value and write the result only on success. readNumber is the base of the amount, tax and payout
 * parsers, which add their own ranges and rounding. A payout list comes back with either entries
 * or an error key, never both.
 */
#include "privateRoom/RoomRules.h"

#include "privateRoom/PrivateRoomModel.h"
#include "util/Utils.h"

#include <QRegularExpression>
#include <QStringList>

#include <cmath>

namespace felt::RoomRules {

bool readNumber(const QString& text, double& value, Notation notation)
{
    static const QRegularExpression plain(QStringLiteral("^[+-]?(\\d+(\\.\\d*)?|\\.\\d+)$"));
    static const QRegularExpression withExponent(QStringLiteral("^[+-]?(\\d+(\\.\\d*)?|\\.\\d+)([eE][+-]?\\d+)?$"));
    const std::optional<QString> t = Utils::plainTypedNumber(text);
    if (!t || !(notation == Notation::Plain ? plain : withExponent).match(*t).hasMatch())
        return false;
    bool ok = false;
    const double v = t->toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return false;
    value = v;
    return true;
}

std::optional<qint64> readAmountHundredths(const QString& text)
{
    double v = 0;
    // Beyond 2^53 hundredths a double no longer holds every whole hundredth.
    if (!readNumber(text, v) || std::fabs(v) > 9.0e13)
        return std::nullopt;
    if (!Utils::plainTypedAmount(text))
        return std::nullopt;
    // Rounds rather than truncates: 1.15 * 100 is slightly below 115 in binary, and a cast would
    // give 114.
    const qint64 hundredths = std::llround(v * 100.0);
    if (hundredths <= 0)
        return std::nullopt;
    return hundredths;
}

bool readInt32(const QString& text, int& value)
{
    static const QRegularExpression whole(QStringLiteral("^[+-]?\\d+$"));
    const QString t = text.trimmed();
    if (!whole.match(t).hasMatch())
        return false;
    bool ok = false;
    // The pattern has already refused "12.0"; this step refuses whole numbers outside the int
    // range, such as 2147483648.
    const int v = t.toInt(&ok);
    if (!ok)
        return false;
    value = v;
    return true;
}

double roundTwoSignificant(double value)
{
    // Zero has no logarithm, so it must leave before log10.
    if (value == 0 || !std::isfinite(value))
        return value;
    // The number of decimals to keep, negative when whole digits are rounded away. 0.0567 gives 3
    // and becomes 0.057; 1234 gives -2 and becomes 1200.
    const int digits = 1 - int(std::floor(std::log10(std::fabs(value))));
    if (digits > 0) {
        const double f = std::pow(10.0, digits);
        return std::round(value * f) / f;
    }
    const double f = std::pow(10.0, -digits);
    return std::round(value / f) * f;
}

HostTax readHostTax(const QString& text)
{
    HostTax t;
    // An empty field is a valid answer and leaves the value at its default.
    if (text.trimmed().isEmpty()) {
        t.ok = true;
        return t;
    }
    double v = 0;
    if (!readNumber(text, v))
        return t;
    v = roundTwoSignificant(v);
    // Checked after rounding, so 0.996 becomes 1 and passes while 0.994 becomes 0.99 and fails.
    // Negative numbers fail here too; zero is allowed.
    if (v != 0 && v < 1)
        return t;
    t.ok = true;
    t.value = v;
    return t;
}

QString priceWithTax(double price, double tax, const QString& taxWord)
{
    if (tax <= 0)
        return Utils::formatChipsFIXED(price);
    // The tax is a percentage added on top: a price of 200 with a tax of 5 gives a share of 10 and
    // shows 210, with the 10 in brackets. That text ends in a space.
    const double share = price * tax / 100;
    return Utils::formatChipsFIXED(price + share, true) + QStringLiteral(" (") + Utils::formatChipsFIXED(share)
        + QLatin1Char(' ') + taxWord + QStringLiteral(") ");
}

PayoutList parsePayoutList(const QString& text, int playerLimit, Notation notation)
{
    PayoutList out;
    if (text.isEmpty()) {
        out.errorKey = QStringLiteral("PayoutIsRequired");
        return out;
    }
    const QStringList pieces = text.split(QLatin1Char(','));
    double sum = 0;
    for (int i = 0; i < pieces.size(); ++i) {
        const QString piece = pieces[i].trimmed();
        // Skipped pieces add no entry, so "60,40," reads as two placements.
        if (piece.isEmpty())
            continue;
        double v = 0;
        if (!readNumber(piece, v, notation)) {
            out.errorKey = QStringLiteral("XCouldNotBeParsed");
            out.errorArg = pieces[i];
            out.entries.clear();
            return out;
        }
        // Like each error exit after parsing has begun, this clears the entries, so a caller never
        // gets half a list.
        if (v < 0 || v > 100) {
            out.errorKey = QStringLiteral("createTourney__constraint__payoutList0to100");
            out.entries.clear();
            return out;
        }
        PrizeTypePerPoolModel e;
        e.placement = i + 1;
        e.percentage = v;
        out.entries.append(e);
        sum += v;
    }
    if (out.entries.isEmpty()) {
        out.errorKey = QStringLiteral("PrizeScheduleNotSet");
        return out;
    }
    // A negative playerLimit turns this check off.
    if (playerLimit >= 0 && out.entries.size() > playerLimit) {
        out.errorKey = QStringLiteral("MorePlacementsThanPlayers");
        out.entries.clear();
        return out;
    }
    // Rounded from the sum's exact binary value, a tie going up.
    const double rounded = Utils::fixedText(sum, 2).toDouble();
    // Three times 33.333 sums to 99.999, rounds to 100 and passes; three times 33.33 gives 99.99,
    // which is refused and reported in errorArg.
    if (rounded != 100) {
        out.errorKey = QStringLiteral("PrizeScheduleShouldAddUpTo100");
        out.errorArg = Utils::numberText(rounded);
        out.entries.clear();
    }
    return out;
}

// The output can be split again by parsePayoutList, which trims the space after each comma. An
// empty list gives an empty string.
QString joinPercentages(const QList<double>& percentages)
{
    QStringList parts;
    for (double p : percentages)
        parts << Utils::numberText(p);
    return parts.join(QStringLiteral(", "));
}

double joinPrice(const PrivateRoomModel& room)
{
    // The host's part is an amount of gold, not a percentage, and counts as 0 when the room has no
    // tax model.
    return room.gold_joinRoom + (room.hostTaxModel ? room.hostTaxModel->gold_joinRoom : 0);
}

void InvitePage::previous()
{
    // Stops at the first record. The end is then set from the new start, so the window is a full
    // page again.
    pageStart = std::max(0, pageStart - PAGE_AMOUNT);
    pageEnd = pageStart + PAGE_AMOUNT;
}

void InvitePage::next()
{
    // Does not look at totalPageable, so whether a further page exists is for the caller to check.
    pageStart += PAGE_AMOUNT;
    pageEnd = pageStart + PAGE_AMOUNT;
}

QList<int> InvitePage::viewing() const
{
    if (totalPageable <= 0)
        return {};
    // Turns the zero-based start into a count from 1 and cuts the end at the total: start 20, end
    // 30 and total 25 give 21, 25, 25. With no records the list is empty, so callers must check
    // before indexing it.
    return { pageStart + 1, std::min(pageEnd, totalPageable), totalPageable };
}

} // namespace felt::RoomRules
