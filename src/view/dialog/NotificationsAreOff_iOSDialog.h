#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace felt {

// Tells the player that notifications are off and offers the device's
// settings. Its look is NotificationsAreOff_iOSDialogView.qml, which the root
// pops on PUSH_NOTIFICATIONS_SETTINGS_DIALOG.
class NotificationsAreOff_iOSDialog : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* view READ view WRITE setView NOTIFY viewChanged)
public:
    using QObject::QObject;

    QQuickItem* view() const { return m_view; }
    void setView(QQuickItem* view);

    // Closes the pop-up, then reads the status again without callbacks, so
    // closing never opens the dialog again.
    Q_INVOKABLE void closeIcon_clickHandler();
    // Closes the pop-up, then opens the device's settings where it can.
    Q_INVOKABLE void openSettingsButton_triggeredHandler();

signals:
    void viewChanged();

private:
    void removeView();
    QPointer<QQuickItem> m_view;
};

} // namespace felt
