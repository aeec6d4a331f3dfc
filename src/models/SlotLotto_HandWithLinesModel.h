#pragma once

#include "models/SlotLotto_HandModel.h"
#include "models/SlotLotto_LineModel.h"

#include <QList>
#include <QString>

#include <memory>

namespace felt {

class WireReader;

// One draw of a report with its lines, ordered by line number.
struct SlotLotto_HandWithLinesModel {
    std::shared_ptr<SlotLotto_HandModel> handModel;
    QList<std::shared_ptr<SlotLotto_LineModel>> lines;

    qint32 handID() const { return handModel ? handModel->id : 0; }
    QString startDateString() const { return handModel ? handModel->startDateString : QString(); }
    QString matchCards() const { return handModel ? handModel->matchCards : QString(); }
    // The sum of the lines' net.
    double net() const;

    static constexpr qsizetype MIN_BYTES = SlotLotto_HandModel::MIN_BYTES + 4;
    static std::shared_ptr<SlotLotto_HandWithLinesModel> parse(WireReader& r);
};

} // namespace felt
