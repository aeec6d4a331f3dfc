#pragma once

#include <QObject>
#include <QRegularExpression>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace felt {

// What an amount field lets a person type: the digits, and the signs with
// which any shown language writes an amount (the full stop, the comma, the
// blank and the no-break blanks). The field keeps what is typed as typed;
// whether it is a figure is for its reader to say, with the field's error.
class AmountRule : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QRegularExpression allowed READ allowed CONSTANT)
public:
    static AmountRule* create(QQmlEngine*, QJSEngine*) { return new AmountRule; }

    // The characters a player may type or paste.
    static QRegularExpression allowed();
};

} // namespace felt
