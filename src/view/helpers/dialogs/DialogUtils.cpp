/*
 * Schedules the removal of a pop-up on the frame clock and checks again, when the time comes, that
 * it is still there.
 */
#include "view/helpers/dialogs/DialogUtils.h"

#include "platform/FrameClock.h"
#include "view/helpers/PopupManager.h"

#include <QPointer>
#include <QQuickItem>

namespace felt {

void DialogUtils::enterKeyRemoveDialogWorkaround(QQuickItem* popup) { removeAfter(popup, REMOVE_DELAY); }

void DialogUtils::removeAfter(QQuickItem* popup, double seconds, bool dispose)
{
    if (!popup)
        return;
    // The pop-up may be destroyed during the delay; the guarded pointer then reads null.
    QPointer<QQuickItem> item(popup);
    FrameClock::instance()->delayedCall(
        seconds,
        [item, dispose] {
            if (item && PopupManager::instance()->isPopUp(item))
                PopupManager::instance()->removePopUp(item, dispose);
        },
        popup);
}

} // namespace felt
