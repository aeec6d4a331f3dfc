/*
 * Passes amounts, durations and dates on to the shared helpers in Utils, so that labels and code
 * write them alike.
 */
#include "view/helpers/labels/Formats.h"


#include <QDateTime>
#include <QLocale>

#include "util/Utils.h"

namespace felt {

QString Formats::chips(double amount, bool thousands, int)
{
    return Utils::formatChipsFIXED(amount, thousands);
}

QString Formats::typed(double amount)
{
    return Utils::typedAmount(amount);
}

QString Formats::duration(double ms)
{
    return Utils::getStringFromMS(ms);
}

QString Formats::dateText(const QDateTime& date)
{
    // An invalid date gives an empty text.
    if (!date.isValid())
        return {};
    return Utils::shownLocale().toString(date.date(), Utils::shownDayPattern());
}

} // namespace felt
