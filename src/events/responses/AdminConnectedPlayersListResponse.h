#pragma once

#include "models/ConnectedPlayersListModel.h"

#include <QList>

#include <memory>

namespace felt {

struct AdminConnectedPlayersListResponse {
    qint32 totalNumPlayers = 0;
    qint32 limit1 = 0;
    qint32 limit2 = 0;
    QList<std::shared_ptr<ConnectedPlayersListModel>> list;
};

} // namespace felt
