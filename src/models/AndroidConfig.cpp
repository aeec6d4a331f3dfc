#include "models/AndroidConfig.h"

#include "wire/WireReader.h"

namespace felt {

std::shared_ptr<AndroidConfig> AndroidConfig::parse(WireReader& r)
{
    auto m = std::make_shared<AndroidConfig>();
    m->RH1 = r.readString();
    m->dravikKey = r.readString();
    m->RH2 = r.readString();
    m->googleAppKey = r.readString();
    return m;
}

} // namespace felt
