#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;
class QQuickItem;

namespace felt {

// The closing of dialogs that end themselves from a key, a button or a reply.
class DialogUtils : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static DialogUtils* create(QQmlEngine*, QJSEngine*) { return new DialogUtils; }

    static constexpr double REMOVE_DELAY = 0.0625;

    // Removes and disposes the pop-up 1/16 s later on the frame clock, so the
    // Enter key that confirmed it doesn't reach what lies beneath. A pop-up that
    // has left the pop-up layer by then is left alone.
    static void enterKeyRemoveDialogWorkaround(QQuickItem* popup);
    // The same after any delay, for the views.
    Q_INVOKABLE static void removeAfter(QQuickItem* popup, double seconds, bool dispose = true);
};

} // namespace felt
