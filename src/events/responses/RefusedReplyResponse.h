#pragma once

#include <QString>

namespace felt {

// A message the decoder could not read (past a bound, cut short, not inflatable)
// and dropped; built by the decoder so that whoever waits for it stops waiting.
struct RefusedReplyResponse {
    qint32 messageID = -1;
    // The event the message would have raised; empty when the decoder doesn't
    // know it as the answer to a request.
    QString answers;
    QString IP_PORT; // the server that sent it
};

} // namespace felt
