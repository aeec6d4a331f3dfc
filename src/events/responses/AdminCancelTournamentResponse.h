#pragma once

#include <QString>

namespace felt {

// The outcome of an administrator's tournament cancellation; built by the decoder.
struct AdminCancelTournamentResponse {
    qint32 tournamentID = -1;
    QString message;
    bool isCancelledSuccess = false;

    AdminCancelTournamentResponse() = default;
    AdminCancelTournamentResponse(qint32 tournamentID, const QString& message, bool isCancelledSuccess)
        : tournamentID(tournamentID)
        , message(message)
        , isCancelledSuccess(isCancelledSuccess)
    {
    }
};

} // namespace felt
