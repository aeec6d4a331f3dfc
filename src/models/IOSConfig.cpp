#include "models/IOSConfig.h"

#include "wire/WireReader.h"

namespace felt {

std::shared_ptr<IOSConfig> IOSConfig::parse(WireReader& r)
{
    auto m = std::make_shared<IOSConfig>();
    m->RH1 = r.readString();
    m->dravikKey = r.readString();
    m->RH2 = r.readString();
    return m;
}

} // namespace felt
