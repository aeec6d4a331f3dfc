/*
 * Decodes one player's part of a lottery report. The parses nest on one reader: player and totals
 * first, then the draws, which read their own lines.
 */
#include "models/SlotLotto_ReportPlayerModel.h"

#include "wire/WireReader.h"

namespace felt {

std::shared_ptr<SlotLotto_ReportPlayerModel> SlotLotto_ReportPlayerModel::parse(WireReader& r)
{
    auto m = std::make_shared<SlotLotto_ReportPlayerModel>();
    m->playerModel = SlotLotto_PlayerModel::parse(r);
    m->draws = r.readInt();
    m->lines = r.readInt();
    m->wagered = r.readMoney();
    m->hands = r.readList(SlotLotto_HandWithLinesModel::MIN_BYTES,
        [](WireReader& r) { return SlotLotto_HandWithLinesModel::parse(r); });
    return m;
}

} // namespace felt
