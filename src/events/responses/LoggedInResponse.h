#pragma once

#include <QString>

namespace felt {

// A connection has logged in; built by the connection bus.
struct LoggedInResponse {
    QString nickName; // as the server confirmed it
    QString IP_PORT; // the connection's address key
};

} // namespace felt
