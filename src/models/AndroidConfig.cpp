/*
 * Reads four texts in wire order; swapping two reads would put one key into another's field
 * without any error.
 */
#include "models/AndroidConfig.h"

#include "wire/WireReader.h"

namespace felt {

std::shared_ptr<AndroidConfig> AndroidConfig::parse(WireReader& r)
{
    auto m = std::make_shared<AndroidConfig>();
    m->RH1 = r.readString(TextKind::Code);
    m->dravikKey = r.readString(TextKind::Code);
    m->RH2 = r.readString(TextKind::Code);
    m->googleAppKey = r.readString(TextKind::Code);
    return m;
}

} // namespace felt
