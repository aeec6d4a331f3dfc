#pragma once

#include <QString>

namespace felt {

// A connection has logged out; built by the connection manager.
struct LoggedOutResponse {
    QString nickname; // the session's nickname just before it was cleared; null when there was none
    QString IP_PORT;
    qint32 logoutCodeID = 0; // a logout code of GameConstants
    QString gameServerName;

    LoggedOutResponse() = default;
    LoggedOutResponse(
        const QString& nickname, const QString& IP_PORT, qint32 logoutCodeID, const QString& gameServerName)
        : nickname(nickname)
        , IP_PORT(IP_PORT)
        , logoutCodeID(logoutCodeID)
        , gameServerName(gameServerName)
    {
    }
};

} // namespace felt
