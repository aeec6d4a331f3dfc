#pragma once

#include "models/SlotLotto_LineModel.h"

#include <QList>
#include <QString>

#include <memory>

namespace felt {

class WireReader;

// The outcome of one line of a lottery draw.
struct SlotLotto_LineWagerResultModel {
    static constexpr qint32 ResponseType__SUCCESS = 0;
    static constexpr qint32 ResponseType__ERROR_HOST_NOT_ENOUGH_GOLD = 1;
    static constexpr qint32 ResponseType__ERROR_INSUFFICIENT_FUNDS = 2;
    static constexpr qint32 ResponseType__SUCCESS_UNWAGERED = 3;

    qint32 responseTypeID = 0;
    std::shared_ptr<SlotLotto_LineModel> lineModel; // always present
    QString label; // the outcome's name, then the line's text form

    // The outcome's name; empty for a value not listed.
    static QString responseTypeName(qint32 responseTypeID);
    // The first result on that line, or none.
    static std::shared_ptr<SlotLotto_LineWagerResultModel> getLine(
        const QList<std::shared_ptr<SlotLotto_LineWagerResultModel>>& results, qint32 lineNumber);

    static constexpr qsizetype MIN_BYTES = 4 + SlotLotto_LineModel::MIN_BYTES;
    static std::shared_ptr<SlotLotto_LineWagerResultModel> parse(WireReader& r);
};

} // namespace felt
