/*
 * Maps a room type to the screen group that its screens belong to, one case per known type.
 */
#include "view/helpers/screenManager/ScreenConfigGroupNames.h"

#include "constants/GameConstants.h"

#include <QDebug>

namespace felt {

QString ScreenConfigGroupNames::getRoomTypeID(int roomTypeID)
{
    switch (roomTypeID) {
    case GameConstants::ROOM_TYPE____PUBLIC_LOBBY:
        return PUBLIC_LOBBY;
    case GameConstants::ROOM_TYPE____PRIVATE_ROOM:
        return PRIVATE_ROOMS;
    case GameConstants::ROOM_TYPE____LEAGUE:
        return LEAGUES;
    default:
        // Logs the number, because the empty result alone can't tell the caller which type came
        // in.
        qDebug() << "ScreenConfigGroupNames roomTypeID no match:" << roomTypeID;
        return {};
    }
}

} // namespace felt
