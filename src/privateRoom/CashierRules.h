#pragma once

#include <QString>
#include <QVariantMap>

#include <optional>

namespace felt {

struct PRCashoutHistoryModel;
struct PrivateRoomInviteFromSearchModel;
struct PrivateRoomViewPlayerModelWithBanned;

// The rules of the room cashier and the member finder that need no screen: what a
// cash-out request's badge says, the checks of a cash-out amount, and the texts
// and colours the request, finder and cash-out rows draw.
namespace CashierRules {

// The state badge of one request: its text and its background (0xRRGGBB).
struct Badge {
    QString text;
    quint32 color = 0;
};
Badge badgeOf(const PRCashoutHistoryModel& request);

// A typed amount checked for a cash-out: required, then above 0 in whole
// hundredths, then not above what may be cashed out. On a failure `errorText`
// holds the field's error; otherwise `hundredths` is what goes out.
struct AmountCheck {
    QString errorText;
    qint64 hundredths = 0;
    bool ok() const { return errorText.isEmpty(); }
    double amount() const { return double(hundredths) / 100.0; }
};
AmountCheck checkCashoutAmount(const QString& text, const QString& prompt, double availableChips);
// Required and above 0: the amount fields without a ceiling.
AmountCheck checkAmount(const QString& text, const QString& prompt);

// Empty, or still the prompt: nothing was typed.
bool isBlank(const QString& text, const QString& prompt);

// An amount as plain number text, without grouping: 1250.5 -> "1250.5".
QString plainNumber(double amount);

// The rows' fields, one map per record; every key is set on every row, so a
// reused row never keeps another record's text or colour.
QVariantMap joinRequestRow(const PrivateRoomInviteFromSearchModel* request);
QVariantMap findPlayerRow(const PrivateRoomViewPlayerModelWithBanned* member);
QVariantMap cashoutRow(const PRCashoutHistoryModel* request);

} // namespace CashierRules
} // namespace felt
