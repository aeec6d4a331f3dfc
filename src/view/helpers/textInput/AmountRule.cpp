/*
 * Matches the whole text, and an empty field passes too.
 */
#include "view/helpers/textInput/AmountRule.h"

namespace felt {

QRegularExpression AmountRule::allowed()
{
    return QRegularExpression(QStringLiteral("^[0-9 .,\\x{00A0}\\x{202F}]*$"));
}

} // namespace felt
