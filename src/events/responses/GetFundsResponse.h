#pragma once

#include "models/CurrencyModel.h"
#include <QList>
#include <memory>

namespace felt {

// The player's balances; filled by the decoder.
struct GetFundsResponse {
    QList<std::shared_ptr<CurrencyModel>> currencies;
};

} // namespace felt
