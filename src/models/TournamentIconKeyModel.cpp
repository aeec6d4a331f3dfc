#include "models/TournamentIconKeyModel.h"

#include "wire/WireReader.h"

namespace felt {

std::shared_ptr<TournamentIconKeyModel> TournamentIconKeyModel::parse(WireReader& r)
{
    auto m = std::make_shared<TournamentIconKeyModel>();
    m->id = r.readInt();
    m->iconName = r.readString();
    m->iconDesc = r.readString();
    m->iconURL = r.readString();
    m->toolTip = r.readOptionalString();
    m->url = r.readOptionalString();
    m->isVisible = r.readBool();
    return m;
}

} // namespace felt
