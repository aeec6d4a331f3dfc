/*
 * Closes the pop-up on either button before calling the push-notification manager, which re-reads
 * the status or opens the device settings.
 */
#include "view/dialog/NotificationsAreOff_iOSDialog.h"

#include "dravik/oneSignal/PushNotificationManager.h"
#include "view/helpers/PopupManager.h"

namespace felt {

void NotificationsAreOff_iOSDialog::setView(QQuickItem* view)
{
    if (view == m_view)
        return;
    m_view = view;
    emit viewChanged();
}

void NotificationsAreOff_iOSDialog::removeView()
{
    // The QPointer turns null when the view is destroyed, so a call after that removes nothing.
    if (m_view)
        PopupManager::instance()->removePopUp(m_view, true);
}

void NotificationsAreOff_iOSDialog::closeIcon_clickHandler()
{
    removeView();
    PushNotificationManager::loadAuthorisationStatus(false);
}

void NotificationsAreOff_iOSDialog::openSettingsButton_triggeredHandler()
{
    removeView();
    PushNotificationManager::openDeviceSettingsForIOS();
}

} // namespace felt
