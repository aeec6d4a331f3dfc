#pragma once

#include "models/IOSConfig.h"
#include "models/IOSProductModel.h"
#include <QList>
#include <memory>

namespace felt {

// The iOS gold store: its configuration and products; filled by the decoder.
struct MonetizationIOSLoadProductsResponse {
    std::shared_ptr<IOSConfig> config;
    QList<std::shared_ptr<IOSProductModel>> list;
};

} // namespace felt
