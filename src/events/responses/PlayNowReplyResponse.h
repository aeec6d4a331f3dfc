#pragma once

#include <QtGlobal>

namespace felt {

// The server's answer to a play-now request; the dialog matches it by requestID.
struct PlayNowReplyResponse {
    qint32 requestID = 0;
    bool isSuccess = false;
};

} // namespace felt
