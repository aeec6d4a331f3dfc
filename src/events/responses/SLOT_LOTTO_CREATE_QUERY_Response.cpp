#include "events/responses/SLOT_LOTTO_CREATE_QUERY_Response.h"

#include "wire/WireReader.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace felt {

std::shared_ptr<SLOT_LOTTO_CREATE_QUERY_Response> SLOT_LOTTO_CREATE_QUERY_Response::parse(WireReader& r)
{
    auto m = std::make_shared<SLOT_LOTTO_CREATE_QUERY_Response>();
    m->roomTypeID = r.readInt();
    m->roomID = r.readInt();
    m->goldPerDraw = r.readUnsignedMoney();
    m->list = r.readList(
        SlotLotto_PayoutModel::MIN_BYTES, [](WireReader& r) { return SlotLotto_PayoutModel::parse(r); });
    // A payout that is not a number sorts last, so the order stays well defined.
    const auto key = [](double v) { return std::isnan(v) ? -std::numeric_limits<double>::infinity() : v; };
    std::stable_sort(m->list.begin(), m->list.end(),
        [&key](const auto& a, const auto& b) { return key(a->payout) > key(b->payout); });
    return m;
}

} // namespace felt
