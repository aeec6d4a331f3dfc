#pragma once

#include "models/RubyCashoutHistoryModel.h"
#include <QList>
#include <memory>

namespace felt {

// The player's ruby cash-out requests; filled by the decoder.
struct RUBY_CASHOUT_HISTORY_Response {
    QList<std::shared_ptr<RubyCashoutHistoryModel>> list;
};

} // namespace felt
