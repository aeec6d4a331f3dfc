#pragma once

#include <QString>

namespace felt {

// Whether a nickname is still free; filled by the decoder.
struct SignupIsFree_Nickname_Response {
    bool isFree = false;
    QString nickname;
};

} // namespace felt
