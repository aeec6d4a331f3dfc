#pragma once

#include <QString>

#include <memory>

namespace felt {

class WireReader;

// The iOS store's configuration, first part of its product list. Holds keys: it has no
// debug output, and none of it is ever logged or shown.
struct IOSConfig {
    QString RH1;
    QString dravikKey;
    QString RH2;

    // The fewest bytes one record takes on the wire (every text and list empty).
    static constexpr qsizetype MIN_BYTES = 3 * 4;

    static std::shared_ptr<IOSConfig> parse(WireReader& r);
};

} // namespace felt
