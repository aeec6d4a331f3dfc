/*
 * Opens an empty DialogSimple by handing its size and title to the PopupManager, which creates and
 * shows it.
 */
#include "view/helpers/dialogs/okCancel/DialogSimple.h"

#include "view/helpers/PopupManager.h"

namespace felt {

QQuickItem* DialogSimple::pop(double width, double height, const QString& title)
{
    return PopupManager::instance()->pop(QStringLiteral("DialogSimple"),
        {{QStringLiteral("width"), width}, {QStringLiteral("height"), height}, {QStringLiteral("title"), title}});
}

} // namespace felt
