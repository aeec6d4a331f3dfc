#pragma once

#include <QString>

#include <optional>

namespace felt {

// The remember-me record.
class LoggedInRememberModel {
public:
    LoggedInRememberModel() = default;
    LoggedInRememberModel(const QString& username, const QString& password, bool isRemember, bool isKeepLoggedIn)
        : username(username)
        , password(password)
        , isRemember(isRemember)
        , isKeepLoggedIn(isKeepLoggedIn)
    {
    }

    QString username;
    QString password;
    bool isRemember = false;
    bool isKeepLoggedIn = false;

    // JSON object with the four fields under their own names.
    QString toJson() const;
    // None for a text that is not such an object.
    static std::optional<LoggedInRememberModel> fromJson(const QString& json);

    bool operator==(const LoggedInRememberModel&) const = default;
};

} // namespace felt
