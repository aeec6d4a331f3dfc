#pragma once

#include "privateRoom/PrizeTypePerPoolModel.h"

#include <QList>
#include <QString>

#include <optional>

namespace felt {

struct PrivateRoomModel;

// The rules of the room hub's forms and lists that need no screen: reading typed
// numbers, the host tax, a league's payout list, join prices and invitee paging.
namespace RoomRules {

// How a typed number may be written: plain decimals, or with an exponent too
// ("5e1") where a form takes ordinary decimal notation.
enum class Notation { Plain, WithExponent };

// A decimal number read from the whole text (blanks at both ends trimmed) as
// the shown language writes numbers (Utils::plainTypedNumber): "nan", "inf",
// hex, "1.2.3", "50abc" and a lone "." do not read.
bool readNumber(const QString& text, double& value, Notation notation = Notation::Plain);

// An amount a person typed: read as above, with at most two decimals, finite and
// greater than 0 once in whole hundredths. Gives the hundredths, or nothing
// ("AmountGreaterThan0").
std::optional<qint64> readAmountHundredths(const QString& text);

// A whole number from the whole text (blanks trimmed, optional sign), only when it
// fits in 32 bits: "12.0", "1e3" and 2147483648 do not read.
bool readInt32(const QString& text, int& value);

// Two significant digits: 12.34 -> 12, 123.4 -> 120, 7.77 -> 7.8, 0.996 -> 1.
double roundTwoSignificant(double value);

struct HostTax {
    bool ok = false;
    double value = 0; // rounded; 0 when refused
};
// Empty reads as 0. Refused: not a number, or not 0 and below 1 (after rounding).
HostTax readHostTax(const QString& text);

// One template price with the host tax on top: the plain price without a tax,
// else "price+share (share tax) ".
QString priceWithTax(double price, double tax, const QString& taxWord);

struct PayoutList {
    QString errorKey; // empty when the list is good
    QString errorArg; // the piece that did not read, or the rounded sum
    QList<PrizeTypePerPoolModel> entries; // in place order
};
// "50, 30, 20": place n is the n-th comma-separated piece; empty pieces skip a place.
// With a player limit (0 or more), more entries than players fail.
PayoutList parsePayoutList(const QString& text, int playerLimit = -1, Notation notation = Notation::Plain);
// What the payout creator hands back, as the payout text.
QString joinPercentages(const QList<double>& percentages);

// The gold a player pays to join: the room's join gold plus its host tax's.
double joinPrice(const PrivateRoomModel& room);

// One page of earlier invitees.
struct InvitePage {
    static constexpr int PAGE_AMOUNT = 25;
    int pageStart = 0;
    int pageEnd = PAGE_AMOUNT;
    int totalPageable = 0;

    void previous();
    void next();
    bool isPageLessButtonVisible() const { return pageStart > 0; }
    bool isPageMoreButtonVisible() const { return pageEnd < totalPageable; }
    // The three numbers of "ViewingXToXOfX", or none when there is nothing to view.
    QList<int> viewing() const;
};

} // namespace RoomRules
} // namespace felt
