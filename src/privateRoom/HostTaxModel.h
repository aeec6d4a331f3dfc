#pragma once

#include "wire/WireReader.h"

#include <memory>

namespace felt {

// The gold a host adds on top of a room's own gold prices.
struct HostTaxModel {
    static constexpr qsizetype WIRE_BYTES = 3 * WireReader::DOUBLE;

    double gold_joinRoom = 0;
    double gold_ringGameHand = 0;
    double gold_joinTourney = 0;

    static std::shared_ptr<HostTaxModel> parse(WireReader& r)
    {
        auto m = std::make_shared<HostTaxModel>();
        m->gold_joinRoom = r.readUnsignedMoney();
        m->gold_ringGameHand = r.readUnsignedMoney();
        m->gold_joinTourney = r.readUnsignedMoney();
        return m;
    }
};

} // namespace felt
