#pragma once

#include <QString>

namespace felt {

// The answer to an Android purchase; filled by the decoder.
struct MonetizationAndroidTransactionFulfillResponse {
    // The failure texts the server sends in errorString.
    static inline const QString ERROR_SIGNATURE = QStringLiteral("ERROR_SIGNATURE");
    static inline const QString ERROR_DEVELOPER_PAYLOAD_1 = QStringLiteral("ERROR_DEVELOPER_PAYLOAD_1");
    static inline const QString ERROR_ROW_NOT_EXIST = QStringLiteral("ERROR_ROW_NOT_EXIST");
    static inline const QString ERROR_FULFILLED_ALREADY = QStringLiteral("ERROR_FULFILLED_ALREADY");
    static inline const QString ERROR_CANCELLED_ALREADY = QStringLiteral("ERROR_CANCELLED_ALREADY");

    bool isSuccess = false;
    QString developerPayload;
    QString errorString;
    double goldInDollars = 0; // not scaled
};

} // namespace felt
