#pragma once

#include <QObject>
#include <QRegularExpression>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace felt {

// What an amount field keeps of its text: the allowed characters are the
// digits, the blank and the full stop; a text with a second full stop or a
// third decimal loses its last character until it passes.
class AmountRule : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QRegularExpression allowed READ allowed CONSTANT)
public:
    static AmountRule* create(QQmlEngine*, QJSEngine*) { return new AmountRule; }

    static QString apply(const QString& text);
    Q_INVOKABLE QString fix(const QString& text) const { return apply(text); }
    // The characters a player may type or paste.
    static QRegularExpression allowed();
};

} // namespace felt
