/*
 * Decodes the store configuration as three texts, whose order here must match the order on the
 * wire.
 */
#include "models/IOSConfig.h"

#include "wire/WireReader.h"

namespace felt {

std::shared_ptr<IOSConfig> IOSConfig::parse(WireReader& r)
{
    auto m = std::make_shared<IOSConfig>();
    m->RH1 = r.readString(TextKind::Code);
    m->dravikKey = r.readString(TextKind::Code);
    m->RH2 = r.readString(TextKind::Code);
    return m;
}

} // namespace felt
