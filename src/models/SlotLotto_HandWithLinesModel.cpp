/*
 * Joins a draw with its lines: parse reads the draw, then the list, and net adds up what the lines
 * won less their wagers.
 */
#include "models/SlotLotto_HandWithLinesModel.h"

#include "wire/WireReader.h"

#include <algorithm>

namespace felt {

double SlotLotto_HandWithLinesModel::net() const
{
    // A draw without lines gives 0.
    double sum = 0;
    for (const auto& line : lines)
        sum += line->net();
    return sum;
}

std::shared_ptr<SlotLotto_HandWithLinesModel> SlotLotto_HandWithLinesModel::parse(WireReader& r)
{
    auto m = std::make_shared<SlotLotto_HandWithLinesModel>();
    m->handModel = SlotLotto_HandModel::parse(r);
    m->lines = r.readList(
        SlotLotto_LineModel::MIN_BYTES, [](WireReader& r) { return SlotLotto_LineModel::parse(r); });
    // The wire order is not relied on; lines with the same number keep the order they came in.
    std::stable_sort(m->lines.begin(), m->lines.end(),
        [](const auto& a, const auto& b) { return a->lineNumber < b->lineNumber; });
    return m;
}

} // namespace felt
