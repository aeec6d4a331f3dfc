#pragma once

#include <QString>

namespace felt {

struct AdminCancelTournamentResponse {
    qint32 tournamentID = 0;
    QString message;
    bool isCancelledSuccess = false;
};

} // namespace felt
