#pragma once

#include <QString>

#include <memory>

namespace felt {

class WireReader;

// The Android store's configuration, first part of its product list. Holds keys: it has no
// debug output, and none of it is ever logged or shown.
struct AndroidConfig {
    QString RH1;
    QString dravikKey;
    QString RH2;
    QString googleAppKey; // handed to the billing service; never logged or shown

    // The fewest bytes one record takes on the wire (every text and list empty).
    static constexpr qsizetype MIN_BYTES = 4 * 4;

    static std::shared_ptr<AndroidConfig> parse(WireReader& r);
};

} // namespace felt
