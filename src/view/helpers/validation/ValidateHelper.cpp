/*
 * Reads typed numbers, checks fields and shows the outcome on them. Fields and scrollers are
 * reached by property and method names, so any object with the right ones will do. A failed check
 * sets the error text, focuses the field and returns false; the ScrollTo forms also start a scroll
 * that runs on the frame clock after the call has returned. A passed check leaves an earlier error
 * in place.
 */
#include "view/helpers/validation/ValidateHelper.h"

#include <algorithm>

#include "platform/FrameClock.h"
#include "util/Utils.h"
#include "view/helpers/Texts.h"

#include <QMetaObject>
#include <QPointer>
#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace felt {

double ValidateHelper::toNumber(const QString& text)
{
    if (text.trimmed().isEmpty())
        return 0;
    const std::optional<QString> t = Utils::plainTypedNumber(text);
    static const QRegularExpression plain(QStringLiteral("^[+-]?([0-9]+(\\.[0-9]*)?|\\.[0-9]+)$"));
    if (!t || !plain.match(*t).hasMatch())
        return std::numeric_limits<double>::quiet_NaN();
    bool ok = false;
    const double v = t->toDouble(&ok);
    // Several hundred digits match the pattern but overflow a double; they give NaN, not infinity.
    return ok && std::isfinite(v) ? v : std::numeric_limits<double>::quiet_NaN();
}

double ValidateHelper::toAmount(const QString& text)
{
    // Blank text skips the amount check so that it still gives 0, as in toNumber().
    if (!text.trimmed().isEmpty() && !Utils::plainTypedAmount(text))
        return std::numeric_limits<double>::quiet_NaN();
    return toNumber(text);
}

bool ValidateHelper::inRange(double value, double min, double max)
{
    // NaN would compare false in the size test below and go on to toCents(), so it is refused
    // first. This is how text that toNumber() cannot read fails a range check.
    if (std::isnan(value) || std::isnan(min) || std::isnan(max))
        return false;
    constexpr double kExact = 1e15; // beyond this hundredths no longer fit exactly
    // One large figure is enough to compare all three as plain doubles. Infinite limits also take
    // this path, so a min of minus infinity leaves the range open below.
    if (std::fabs(value) > kExact || std::fabs(min) > kExact || std::fabs(max) > kExact)
        return min <= value && value <= max;
    return Utils::toCents(min) <= Utils::toCents(value) && Utils::toCents(value) <= Utils::toCents(max);
}

QString ValidateHelper::textOf(QObject* input)
{
    return input ? input->property("text").toString() : QString();
}

QString ValidateHelper::promptOf(QObject* input)
{
    return input ? input->property("prompt").toString() : QString();
}

void ValidateHelper::setError(QObject* input, const QVariant& error)
{
    if (!input)
        return;
    // A null error writes an empty string, which is how callers clear an error.
    input->setProperty("errorString", error.isNull() ? QString() : error.toString());
}

void ValidateHelper::focus(QObject* input)
{
    if (input)
        QMetaObject::invokeMethod(input, "forceActiveFocus");
}

QObject* ValidateHelper::flickableOf(QObject* scroller)
{
    if (!scroller)
        return nullptr;
    const auto scrolls = [](QObject* o) {
        return o && o->metaObject()->indexOfProperty("contentY") >= 0 &&
            o->metaObject()->indexOfProperty("contentX") >= 0;
    };
    if (scrolls(scroller))
        return scroller;
    // A ScrollView scrolls through the Flickable that is its content item.
    if (scroller->metaObject()->indexOfProperty("contentItem") >= 0) {
        QObject* inner = scroller->property("contentItem").value<QObject*>();
        if (scrolls(inner))
            return inner;
    }
    return nullptr;
}

void ValidateHelper::scrollTo(QObject* container, QObject* target)
{
    QObject* scroller = flickableOf(container);
    if (!scroller)
        return;
    const double y0 = scroller->property("contentY").toDouble();
    const double x0 = scroller->property("contentX").toDouble();
    // Never past the end of the content: a field near the bottom scrolls as far as it goes.
    const double maxY = std::max(0.0, scroller->property("contentHeight").toDouble() - scroller->property("height").toDouble());
    // With content 1000 high in a view of 400, maxY is 600, so a target at y 750 scrolls to 600.
    // Without a target the form scrolls to the top. The y is relative to the target's own parent.
    const double y1 = std::min(target ? target->property("y").toDouble() : 0, maxY);
    // The handler is copied and its id is known only after addFrameHandler() returns, so the
    // elapsed time and the id live in shared storage that the handler reads later.
    auto elapsed = std::make_shared<double>(0);
    auto id = std::make_shared<int>(0);
    QPointer<QObject> s(scroller);
    constexpr double kDuration = 0.5;
    *id = FrameClock::instance()->addFrameHandler(
        [=](double dt) {
            *elapsed += dt;
            // Capped at 1 so that a late frame cannot overshoot. After 0.25 s k is 0.5: from 100
            // to 600 the view stands at 350.
            const double k = std::min(1.0, *elapsed / kDuration);
            if (s) {
                s->setProperty("contentX", x0 + (0 - x0) * k);
                s->setProperty("contentY", y0 + (y1 - y0) * k);
            }
            // The handler ends itself when the time is up or the scroller is gone.
            if (k >= 1 || !s)
                FrameClock::instance()->cancel(*id);
        },
        scroller);
}

bool ValidateHelper::validateTextInput(QObject* input, bool checkPrompt, const QVariant& error)
{
    const QString text = textOf(input);
    // With checkPrompt, text equal to the prompt counts as not filled in.
    if (text.isEmpty() || (checkPrompt && text == promptOf(input))) {
        setError(input, error);
        focus(input);
        return false;
    }
    return true;
}

bool ValidateHelper::validateTextArea(QObject* area, const QVariant& error)
{
    if (textOf(area).isEmpty()) {
        setError(area, error);
        focus(area);
        return false;
    }
    return true;
}

bool ValidateHelper::validateTextAreaAndScrollTo(QObject* area, const QVariant& error, QObject* scroller,
    QObject* target)
{
    if (textOf(area).isEmpty()) {
        addErrorAndScrollToTextArea(area, error, scroller, target);
        return false;
    }
    return true;
}

bool ValidateHelper::validateTextInputAndScrollTo(QObject* input, const QVariant& error, QObject* scroller,
    bool checkPrompt, QObject* target)
{
    const QString text = textOf(input);
    if (text.isEmpty() || (checkPrompt && text == promptOf(input))) {
        addErrorAndScrollToTextInput(input, error, scroller, target);
        return false;
    }
    return true;
}

void ValidateHelper::addErrorAndScrollToTextInput(QObject* input, const QVariant& error, QObject* scroller,
    QObject* target)
{
    // This only starts the scroll; the error and the focus are set at once, while the form is
    // still moving.
    scrollTo(scroller, target);
    setError(input, error);
    focus(input);
}

void ValidateHelper::scrollToTextInput(QObject* input, QObject* scroller, QObject* target)
{
    scrollTo(scroller, target);
    setError(input, {});
    focus(input);
}

void ValidateHelper::addErrorAndScrollToTextArea(QObject* area, const QVariant& error, QObject* scroller,
    QObject* target)
{
    addErrorAndScrollToTextInput(area, error, scroller, target);
}

bool ValidateHelper::validate_TextInput_NumberMinMax(QObject* input, double min, double max)
{
    const QString text = textOf(input);
    // An empty field reads as 0, so it passes for 0 to 100 and fails for 1 to 100.
    if (inRange(toNumber(text), min, max))
        return true;
    // Fifteen digits keep a large limit readable: the default six would show 1234567 as
    // 1.23457e+06.
    setError(input, Texts::locArg(QStringLiteral("Validate_NumberMinMax"),
                        {text, QString::number(min, 'g', 15), QString::number(max, 'g', 15)}));
    focus(input);
    return false;
}

} // namespace felt
