/*
 * Builds the screen's configuration with copies of both version strings, which reach the logic
 * object through setup when the callback gets the created item.
 */
#include "view/UpdateGameRequiredScreen.h"

#include "view/helpers/screenManager/ScreenManager.h"

namespace felt {

ScreenConfigPtr UpdateGameRequiredScreen::screenConfig(const QString& yourVersion, const QString& newVersion)
{
    return std::make_shared<ScreenConfig>(QStringLiteral("UpdateGameRequiredScreenView"), getTag(), getGroupName(), false,
        [yourVersion, newVersion](QQuickItem* screen) {
            // The cast gives null for an item with other logic, which then stays without versions.
            if (auto* s = qobject_cast<UpdateGameRequiredScreen*>(ScreenManager::logicOf(screen)))
                s->setup(yourVersion, newVersion);
        });
}

} // namespace felt
