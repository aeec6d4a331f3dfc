#pragma once

#include <QString>

#include <optional>

namespace felt {

// A connection has logged out; built by the connection manager.
struct LoggedOutResponse {
    std::optional<QString> nickname; // the session's nickname just before it was cleared
    QString IP_PORT;
    qint32 logoutCodeID = 0; // a logout code of GameConstants
    QString gameServerName;

    LoggedOutResponse() = default;
    LoggedOutResponse(const std::optional<QString>& nickname, const QString& IP_PORT, qint32 logoutCodeID,
        const QString& gameServerName)
        : nickname(nickname)
        , IP_PORT(IP_PORT)
        , logoutCodeID(logoutCodeID)
        , gameServerName(gameServerName)
    {
    }
};

} // namespace felt
