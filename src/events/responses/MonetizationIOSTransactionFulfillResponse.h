#pragma once

#include <QString>

namespace felt {

// The answer to an iOS purchase; filled by the decoder.
struct MonetizationIOSTransactionFulfillResponse {
    // The failure texts the server sends in errorString.
    static inline const QString ERROR_SIGNATURE = QStringLiteral("ERROR_SIGNATURE");
    static inline const QString ERROR_FULFILLED_ALREADY = QStringLiteral("ERROR_FULFILLED_ALREADY");
    static inline const QString ERROR_PRODUCT_DOESNT_EXIST = QStringLiteral("ERROR_PRODUCT_DOESNT_EXIST");

    bool isSuccess = false;
    QString errorString;
    double goldInDollars = 0; // not scaled
};

} // namespace felt
