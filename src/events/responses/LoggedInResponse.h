#pragma once

#include <QString>

namespace felt {

// A connection has logged in.
struct LoggedInResponse {
    QString nickName;
    QString IP_PORT;
};

} // namespace felt
