#pragma once

#include "models/AndroidConfig.h"
#include "models/AndroidProductModel.h"
#include <QList>
#include <memory>

namespace felt {

// The Android gold store: its configuration and products; filled by the decoder.
struct MonetizationAndroidLoadProductsResponse {
    std::shared_ptr<AndroidConfig> androidConfig;
    QList<std::shared_ptr<AndroidProductModel>> list;
};

} // namespace felt
