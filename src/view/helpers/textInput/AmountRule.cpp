#include "view/helpers/textInput/AmountRule.h"

namespace felt {

QString AmountRule::apply(const QString& input)
{
    QString text = input;
    while (!text.isEmpty()) {
        const qsizetype dot = text.indexOf(QLatin1Char('.'));
        if (dot < 0)
            break;
        const bool twoDots = text.indexOf(QLatin1Char('.'), dot + 1) >= 0;
        const bool tooManyDecimals = text.size() - dot - 1 > 2;
        if (!twoDots && !tooManyDecimals)
            break;
        text.chop(1);
    }
    return text;
}

QRegularExpression AmountRule::allowed()
{
    return QRegularExpression(QStringLiteral("^[0-9 .]*$"));
}

} // namespace felt
