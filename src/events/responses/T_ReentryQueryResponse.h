#pragma once

#include "events/responses/GameIDResponse.h"
#include "models/EntranceTypeAllowedModel.h"

#include <QList>
#include <QString>

#include <memory>

namespace felt {

// The entrance options a busted player may re-enter with (built with isRegister true).
struct T_ReentryQueryResponse : GameIDResponse {
    QString tournamentName;
    // Address key of the connection that delivered the message.
    QString IP_Port;
    QList<std::shared_ptr<EntranceTypeAllowedModel>> entranceTypesAllowedList;

    T_ReentryQueryResponse() = default;
    // The identity of a whole tournament: table -1.
    T_ReentryQueryResponse(qint32 gameType, qint32 tourney)
        : GameIDResponse(gameType, tourney, -1)
    {
    }
};

} // namespace felt
