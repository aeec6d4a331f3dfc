#pragma once

#include <QString>

namespace felt {

// A connection has logged out; nickname is the session's nickname just before it
// was cleared (null when there was none).
struct LoggedOutResponse {
    QString nickname;
    QString IP_PORT;
    qint32 logoutCodeID = 0;
    QString gameServerName;

    LoggedOutResponse() = default;
    LoggedOutResponse(const QString& nickname, const QString& ipPort, qint32 logoutCodeID, const QString& gameServerName)
        : nickname(nickname)
        , IP_PORT(ipPort)
        , logoutCodeID(logoutCodeID)
        , gameServerName(gameServerName)
    {
    }
};

} // namespace felt
