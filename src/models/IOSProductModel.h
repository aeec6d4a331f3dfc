#pragma once

#include <QString>

#include <memory>

namespace felt {

class WireReader;

// One gold product of the store.
struct IOSProductModel {
    qint32 id = 0; // the server's product id
    QString productID; // the app store's identifier
    double amount = 0; // gold granted, whole units (not scaled)
    double costUSD = 0; // not scaled
    QString productName;
    QString productDesc;
    QString goldAmountString;

    // The fewest bytes one record takes on the wire (every text and list empty).
    static constexpr qsizetype MIN_BYTES = 4 + 4 + 8 + 8 + 4 + 4;

    static std::shared_ptr<IOSProductModel> parse(WireReader& r);
};

} // namespace felt
