import QtQuick
import Felt

// An amount field: digits, blank and full stop only, at most one full stop
// and two decimals (the last character goes until the text passes).
FormattedTextInput {
    id: money
    size: 12
    enterFilter.windowMs: 1000
    validator: RegularExpressionValidator { regularExpression: /[0-9 .]*/ }
    inputMethodHints: Qt.ImhFormattedNumbersOnly
    onTextChanged: {
        var fixed = AmountRule.fix(text)
        if (fixed !== text) text = fixed
    }
}
