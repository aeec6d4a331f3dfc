#pragma once

#include <QString>

namespace felt {

// Whether a user name is still free; filled by the decoder.
struct SignupIsFree_Username_Response {
    bool isFree = false;
    QString username; // the name asked about
};

} // namespace felt
