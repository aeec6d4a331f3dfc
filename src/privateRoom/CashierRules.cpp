/*
 * Turns cashier records into the texts, colours and row maps a view shows, and checks typed
 * amounts. Amounts are compared as whole hundredths, with checkCashoutAmount adding the upper
 * limit to what checkAmount has accepted. The row builders take a null record and still return
 * every key, so a view can bind to them before data exists.
 */
#include "privateRoom/CashierRules.h"

#include "Loc.h"
#include "constants/BriselConstants.h"
#include "privateRoom/PRCashoutHistoryModel.h"
#include "privateRoom/PrivateRoomInviteModel.h"
#include "privateRoom/PrivateRoomViewPlayerModel.h"
#include "privateRoom/RoomRules.h"
#include "util/Utils.h"

#include <QRegularExpression>

#include <cmath>

namespace felt::CashierRules {

namespace {
// The labels' default text colour.
constexpr quint32 TEXT = 0xEEEEEE;

// Masked to 24 bits and padded to six digits, so 0x0000FF gives "#0000ff" rather than "#ff".
QString colorName(quint32 rgb) { return QStringLiteral("#%1").arg(rgb & 0xFFFFFF, 6, 16, QLatin1Char('0')); }
} // namespace

Badge badgeOf(const PRCashoutHistoryModel& r)
{
    // The order decides when several flags are set: a request the host edited and then denied
    // shows as denied, and the edit shows only while neither verdict is in.
    if (r.isDenied)
        return { Loc(QStringLiteral("DENIED")), BriselConstants::RED };
    if (r.isApproved)
        return { Loc(QStringLiteral("APPROVED")), BriselConstants::GREEN };
    if (r.isHostEdit)
        return { LocArg(QStringLiteral("HostEditfrom"),
                     { Utils::formatChipsFIXED(r.hostEditFromAmount, true),
                         Utils::formatChipsFIXED(r.hostEditToAmount, true) }),
            BriselConstants::THEME_YELLOW };
    return { Loc(QStringLiteral("PENDING")), BriselConstants::BLUE };
}

bool isBlank(const QString& text, const QString& prompt)
{
    // A text equal to the prompt counts as nothing typed.
    return text.isEmpty() || (!prompt.isEmpty() && text == prompt);
}

AmountCheck checkAmount(const QString& text, const QString& prompt)
{
    AmountCheck c;
    if (isBlank(text, prompt)) {
        c.errorText = Loc(QStringLiteral("AmountFieldRequired"));
        return c;
    }
    const std::optional<qint64> h = RoomRules::readAmountHundredths(text);
    if (!h) {
        c.errorText = Loc(QStringLiteral("AmountGreaterThan0"));
        return c;
    }
    c.hundredths = *h;
    return c;
}

AmountCheck checkCashoutAmount(const QString& text, const QString& prompt, double availableChips)
{
    AmountCheck c = checkAmount(text, prompt);
    if (!c.ok())
        return c;
    // Compared in whole hundredths: 0.1 + 0.2 typed is not above 0.30 available.
    const double available = std::isfinite(availableChips) ? std::round(availableChips * 100.0) : 0;
    if (double(c.hundredths) > available)
        c.errorText = LocArg(QStringLiteral("PRCashout_OverMax"), { plainNumber(availableChips) });
    return c;
}

QString plainNumber(double amount)
{
    if (!std::isfinite(amount))
        return QStringLiteral("0");
    // Shortest form of the hundredths the server counts in.
    return QString::number(std::round(amount * 100.0) / 100.0, 'f', 2).remove(QRegularExpression(QStringLiteral("\\.?0+$")));
}

QVariantMap joinRequestRow(const PrivateRoomInviteFromSearchModel* r)
{
    return { { QStringLiteral("inviteID"), r ? QString::number(r->id) : QString() },
        { QStringLiteral("playerID"), r ? QString::number(r->playerID) : QString() },
        { QStringLiteral("nickname"), r ? r->nickname : QString() } };
}

QVariantMap findPlayerRow(const PrivateRoomViewPlayerModelWithBanned* r)
{
    // One flag drives the text and both colours, so a missing record looks like a player who is
    // not banned, with both amounts formatted from 0.
    const bool banned = r && r->isBanned;
    return { { QStringLiteral("role"), r ? r->roleString : QString() },
        { QStringLiteral("nickname"), r ? r->nickname : QString() },
        { QStringLiteral("totalAdded"), Utils::formatChipsFIXED(r ? r->totalAdded : 0, true) },
        { QStringLiteral("amount"), Utils::formatChipsFIXED(r ? r->amount : 0, true) },
        { QStringLiteral("banned"), banned ? Loc(QStringLiteral("true")) : QString() },
        { QStringLiteral("nicknameColor"), colorName(banned ? BriselConstants::RED : TEXT) },
        { QStringLiteral("bannedColor"), colorName(banned ? BriselConstants::RED : TEXT) } };
}

QVariantMap cashoutRow(const PRCashoutHistoryModel* r)
{
    // Without a record the badge is never worked out; its colour becomes transparent, the amount
    // stays blank instead of showing a zero, and no actions are offered.
    const Badge b = r ? badgeOf(*r) : Badge {};
    return { { QStringLiteral("requestDate"), r ? r->requestDateString : QString() },
        { QStringLiteral("nickname"), r ? r->nickname : QString() },
        { QStringLiteral("amount"), r ? Utils::formatChipsFIXED(r->amount, true) : QString() },
        { QStringLiteral("state"), b.text },
        { QStringLiteral("stateColor"), r ? colorName(b.color) : QStringLiteral("transparent") },
        { QStringLiteral("actionsAllowed"), r && r->actionsAllowed } };
}

} // namespace felt::CashierRules
