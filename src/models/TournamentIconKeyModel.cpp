/*
 * Decodes one legend icon in wire order.
 */
#include "models/TournamentIconKeyModel.h"

#include "wire/WireReader.h"

namespace felt {

std::shared_ptr<TournamentIconKeyModel> TournamentIconKeyModel::parse(WireReader& r)
{
    auto m = std::make_shared<TournamentIconKeyModel>();
    // MIN_BYTES counts 4 bytes each for the id, the five texts and the flag, 28 in all; keep it in
    // step with these reads.
    m->id = r.readInt();
    m->iconName = r.readString(TextKind::Title);
    m->iconDesc = r.readString(TextKind::Message);
    m->iconURL = r.readString(TextKind::Address);
    m->toolTip = r.readOptionalString(TextKind::Line);
    m->url = r.readOptionalString(TextKind::Address);
    m->isVisible = r.readBool();
    return m;
}

} // namespace felt
