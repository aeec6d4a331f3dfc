#pragma once

#include "events/responses/GameIDResponse.h"
#include "models/EntranceTypeAllowedModel.h"
#include "models/HisEntryHelperModel.h"

#include <QList>
#include <QString>

#include <memory>

namespace felt {

// The entrance options a player may register with, and the entries he holds (options built with isRegister true).
struct T_RegisterQueryResponse : GameIDResponse {
    QString tournamentName;
    // Address key of the connection that delivered the message.
    QString IP_Port;
    qint32 numEntriesAllowed = 0;
    qint32 hisTotalEntries = 0;
    QList<std::shared_ptr<EntranceTypeAllowedModel>> entranceTypesAllowedList;
    QList<std::shared_ptr<HisEntryHelperModel>> hisEntryList;

    T_RegisterQueryResponse() = default;
    // The identity of a whole tournament: table -1.
    T_RegisterQueryResponse(qint32 gameType, qint32 tourney)
        : GameIDResponse(gameType, tourney, -1)
    {
    }
};

} // namespace felt
