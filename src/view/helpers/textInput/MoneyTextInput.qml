import QtQuick
import Felt
import FeltScreens

// An amount field: digits and the signs the shown language writes amounts
// with. What is typed stays as typed; its reader says when it is no figure.
FormattedTextInput {
    id: money
    size: 12
    enterFilter.windowMs: 1000
    validator: RegularExpressionValidator { regularExpression: AmountRule.allowed }
    inputMethodHints: Qt.ImhFormattedNumbersOnly
}
