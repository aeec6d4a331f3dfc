#pragma once

#include <QString>

#include <memory>
#include <optional>

namespace felt {

class WireReader;

// A kind of satellite ticket: what entrance and prize options name by its id.
struct SatelliteTicketModel {
    qint32 id = 0;
    // Milliseconds since the epoch; 0 is no date.
    double dateExpires = 0;
    double dateCreated = 0;
    QString dateCreatedString;
    QString dateExpiresString;
    // None only where the decoder fills a kind from the ticket view's shorter layout.
    std::optional<QString> iconURL;
    bool isExchangeable = false;
    qint32 exchangeCurrencyTypeID = 0;
    QString exchangeCurrencyString;
    // Money, in whole units.
    double exchangeAmount = 0;
    QString name;
    QString description;
    std::optional<QString> note;
    qint32 roomTypeID = 0;
    qint32 roomID = 0;

    // Three ids, two dates, four empty texts, the flag, the currency and the amount.
    static constexpr qsizetype MIN_BYTES = 3 * 4 + 2 * 8 + 4 * 4 + 4 + 4 + 8;
    static std::shared_ptr<SatelliteTicketModel> parse(WireReader& r);

    // The currency name and the two date texts, from the fields.
    void doText();
};

} // namespace felt
