/*
 * Gives a list screen its room in two stages: roomConfig packs the room's values into a
 * ScreenConfig, and the callback stored there hands them to setup() on the new screen's logic.
 */
#include "view/privateRoom/RoomIdentityScreen.h"

#include "view/helpers/screenManager/ScreenManager.h"

namespace felt {

void RoomIdentityScreen::setup(int roomTypeID, int roomID, const QString& roomName, const QString& ipPort, int roleID)
{
    m_roomTypeID = roomTypeID;
    m_roomID = roomID;
    m_roomName = roomName;
    m_ipPort = ipPort;
    m_roleID = roleID;
    // Derived from role and type together, so both must change through setup() or the rights fall
    // out of step.
    m_rights = RoomRights::of(roleID, roomTypeID);
    // Emitted last and once, so a listener never reads a mix of two rooms.
    emit setupChanged();
}

QString RoomIdentityScreen::groupName() const { return ScreenConfigGroupNames::getRoomTypeID(m_roomTypeID); }

ScreenConfigPtr RoomIdentityScreen::roomConfig(const QString& viewName, const QString& tag, int roomTypeID, int roomID,
    const QString& roomName, const QString& ipPort, int roleID)
{
    // Captured by copy: the callback runs after this call, when the referenced strings may be
    // gone.
    return std::make_shared<ScreenConfig>(viewName, tag, ScreenConfigGroupNames::getRoomTypeID(roomTypeID), true,
        [=](QQuickItem* screen) {
            if (auto* logic = qobject_cast<RoomIdentityScreen*>(ScreenManager::logicOf(screen)))
                logic->setup(roomTypeID, roomID, roomName, ipPort, roleID);
        });
}

} // namespace felt
