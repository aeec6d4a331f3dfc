#pragma once

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace felt {

// Checks that put an error on a field, focus it and scroll a form to it.
// A field is any object with the properties `text`, `prompt` and
// `errorString` (the toolkit's inputs); focusing calls its forceActiveFocus().
class ValidateHelper : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static ValidateHelper* create(QQmlEngine*, QJSEngine*) { return new ValidateHelper; }

    // A typed number, read strictly from the whole text (blanks at both ends
    // trimmed) as the shown language writes numbers: empty gives 0, anything
    // that is not a plain decimal number gives NaN.
    Q_INVOKABLE static double toNumber(const QString& text);
    // The same for an amount of money: more than two decimals give NaN, so
    // that no typed figure is rounded to another.
    Q_INVOKABLE static double toAmount(const QString& text);
    // min <= value <= max in whole hundredths; NaN anywhere fails.
    Q_INVOKABLE static bool inRange(double value, double min, double max);

    Q_INVOKABLE static bool validateTextInput(QObject* input, bool checkPrompt = true,
        const QVariant& error = {});
    Q_INVOKABLE static bool validateTextArea(QObject* area, const QVariant& error = {});
    Q_INVOKABLE static bool validateTextAreaAndScrollTo(QObject* area, const QVariant& error, QObject* scroller,
        QObject* target);
    Q_INVOKABLE static bool validateTextInputAndScrollTo(QObject* input, const QVariant& error, QObject* scroller,
        bool checkPrompt, QObject* target);
    Q_INVOKABLE static void addErrorAndScrollToTextInput(QObject* input, const QVariant& error, QObject* scroller,
        QObject* target);
    Q_INVOKABLE static void scrollToTextInput(QObject* input, QObject* scroller, QObject* target);
    Q_INVOKABLE static void addErrorAndScrollToTextArea(QObject* area, const QVariant& error, QObject* scroller,
        QObject* target);
    Q_INVOKABLE static bool validate_TextInput_NumberMinMax(QObject* input, double min, double max);

    // Scrolls to x 0 and the target's y over half a second on the frame clock.
    // The container is a Flickable or a ScrollView; anything else is ignored.
    static void scrollTo(QObject* container, QObject* target);
    // The object whose contentX/contentY scroll the container, or none.
    static QObject* flickableOf(QObject* container);
    static void setError(QObject* input, const QVariant& error);
    static void focus(QObject* input);
    static QString textOf(QObject* input);
    static QString promptOf(QObject* input);
};

} // namespace felt
