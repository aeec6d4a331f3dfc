/*
 * Opens an empty DialogHeaderX by passing its size and title as initial properties to the
 * PopupManager, which creates and shows it.
 */
#include "view/helpers/dialogs/headerX/DialogHeaderX.h"

#include "view/helpers/PopupManager.h"

namespace felt {

QQuickItem* DialogHeaderX::pop(double width, double height, const QString& title)
{
    return PopupManager::instance()->pop(QStringLiteral("DialogHeaderX"),
        {{QStringLiteral("width"), width}, {QStringLiteral("height"), height}, {QStringLiteral("title"), title}});
}

} // namespace felt
