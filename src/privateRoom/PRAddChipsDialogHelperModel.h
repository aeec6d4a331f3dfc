#pragma once

#include "constants/GameConstants.h"

#include <QString>

namespace felt {

// Built by the event bus to open the add-chips dialog. roleID is the role of the
// player who opens the dialog, not of the member who receives the chips.
struct PRAddChipsDialogHelperModel {
    qint32 roomTypeID = 0;
    qint32 roomID = 0;
    QString nickname;
    qint32 addPlayerID = 0;
    qint32 roleID = 0;

    PRAddChipsDialogHelperModel() = default;
    PRAddChipsDialogHelperModel(qint32 roomType, qint32 room, const QString& nick, qint32 addPlayer, qint32 role)
        : roomTypeID(roomType)
        , roomID(room)
        , nickname(nick)
        , addPlayerID(addPlayer)
        , roleID(role)
    {
    }

    // Only the host gets the host's dialog; every other role gets the sub-host's.
    bool isHostDialog() const { return roleID == GameConstants::ROOM_ROLE_HOST; }
};

} // namespace felt
