/*
 * Decodes one game's ids and its player list, then reorders the players by amount before handing
 * the record over.
 */
#include "events/responses/SLOT_LOTTO_REPORTING_GAME_DETAIL_Response.h"

#include "wire/WireReader.h"

#include <algorithm>

namespace felt {

std::shared_ptr<SLOT_LOTTO_REPORTING_GAME_DETAIL_Response> SLOT_LOTTO_REPORTING_GAME_DETAIL_Response::parse(
    WireReader& r)
{
    auto m = std::make_shared<SLOT_LOTTO_REPORTING_GAME_DETAIL_Response>();
    m->roomTypeID = r.readInt();
    m->roomID = r.readInt();
    m->slotLottoGameID = r.readInt();
    m->list = r.readList(SlotLotto_ReportPlayerModel::MIN_BYTES,
        [](WireReader& r) { return SlotLotto_ReportPlayerModel::parse(r); });
    // The sort is stable, so equal amounts keep their message order: 5, 9, 5 becomes 9, then the
    // two 5s as they arrived.
    std::stable_sort(m->list.begin(), m->list.end(),
        [](const auto& a, const auto& b) { return a->amount() > b->amount(); });
    return m;
}

} // namespace felt
