#include "view/helpers/labels/Formats.h"


#include <QDateTime>
#include <QLocale>

#include "util/Utils.h"

namespace felt {

QString Formats::chips(double amount, bool thousands)
{
    return Utils::formatChipsFIXED(amount, thousands);
}

QString Formats::duration(double ms)
{
    return Utils::getStringFromMS(ms);
}

QString Formats::dateText(const QDateTime& date)
{
    if (!date.isValid())
        return {};
    return QLocale::c().toString(date.date(), QStringLiteral("ddd MMM d yyyy"));
}

} // namespace felt
