/*
 * Watches a field's text and keeps its error in step with it. Each text change reaches
 * onTextChanged(), which asks isValidated() and then calls hide() or show(). The range form
 * overrides the check and the message but shares the watching and the clearing.
 */
#include "view/helpers/validation/Validate_TextInput.h"

#include "view/helpers/Texts.h"
#include "view/helpers/validation/ValidateHelper.h"

#include <QMetaMethod>
#include <limits>

namespace felt {

Validate_TextInput::Validate_TextInput(QObject* parent)
    : QObject(parent)
{
}

Validate_TextInput::~Validate_TextInput()
{
    disconnect(m_connection);
}

void Validate_TextInput::setTextInput(QObject* input)
{
    if (m_input == input)
        return;
    m_input = input;
    if (input && !m_registered) {
        // The field is a plain QObject, so the signal is looked up by name. A field without a
        // textChanged() signal is still stored, but changes to its text go unheard.
        const int idx = input->metaObject()->indexOfSignal("textChanged()");
        if (idx >= 0) {
            m_registered = true;
            m_connection = connect(input, input->metaObject()->method(idx), this,
                metaObject()->method(metaObject()->indexOfSlot("onTextChanged()")));
        }
    }
    emit textInputChanged();
}

void Validate_TextInput::onTextChanged()
{
    // isValidated() and show() are virtual, so this one slot also serves the range check.
    if (isValidated())
        hide();
    else
        show();
}

bool Validate_TextInput::isValidated() const
{
    return m_input && !ValidateHelper::textOf(m_input).isEmpty();
}

void Validate_TextInput::show()
{
    if (!m_input)
        return;
    ValidateHelper::setError(m_input, Texts::locArg(QStringLiteral("FieldIsRequired"),
                                         {ValidateHelper::promptOf(m_input)}));
}

void Validate_TextInput::hide()
{
    if (!m_input)
        return;
    ValidateHelper::setError(m_input, {});
}

Validate_NumberMinMax::Validate_NumberMinMax(QObject* parent)
    : Validate_TextInput(parent)
    , m_min(std::numeric_limits<double>::quiet_NaN())
    , m_max(std::numeric_limits<double>::quiet_NaN())
{
}

void Validate_NumberMinMax::setMin(double v)
{
    m_min = v;
    emit limitsChanged();
}

void Validate_NumberMinMax::setMax(double v)
{
    m_max = v;
    emit limitsChanged();
}

bool Validate_NumberMinMax::isValidated() const
{
    if (!m_input)
        return false;
    // Unlike the base check, empty text can pass here: it reads as 0, which is valid for limits of
    // 0 and 50.
    return ValidateHelper::inRange(ValidateHelper::toNumber(ValidateHelper::textOf(m_input)), m_min, m_max);
}

void Validate_NumberMinMax::show()
{
    if (!m_input)
        return;
    ValidateHelper::setError(m_input,
        Texts::locArg(QStringLiteral("Validate_NumberMinMax"),
            {ValidateHelper::promptOf(m_input), QString::number(m_min, 'g', 15), QString::number(m_max, 'g', 15)}));
}

} // namespace felt
