#include "view/dialog/PopupLogic.h"

#include "view/helpers/PopupManager.h"

namespace felt {

void PopupLogic::close() { removeView(); }

void PopupLogic::removeView()
{
    if (QQuickItem* v = view())
        PopupManager::instance()->removePopUp(v, true);
}

} // namespace felt
