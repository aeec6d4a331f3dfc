/*
 * Carries a player total, two limits and a list of player models as plain public data; a default
 * record holds zeros and an empty list.
 */
#pragma once

#include "models/ConnectedPlayersListModel.h"

#include <QList>

#include <memory>

namespace felt {

// The administrator's list of connected players; built by the decoder.
struct AdminConnectedPlayersListResponse {
    qint32 totalNumPlayers = 0;
    qint32 limit1 = 0;
    qint32 limit2 = 0;
    // Copying the record copies only the pointers, so copies share the same models.
    QList<std::shared_ptr<ConnectedPlayersListModel>> list;

    AdminConnectedPlayersListResponse() = default;
    AdminConnectedPlayersListResponse(qint32 totalNumPlayers, qint32 limit1, qint32 limit2,
        const QList<std::shared_ptr<ConnectedPlayersListModel>>& list)
        : totalNumPlayers(totalNumPlayers)
        , limit1(limit1)
        , limit2(limit2)
        , list(list)
    {
    }
};

} // namespace felt
