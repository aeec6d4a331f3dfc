/*
 * Decodes the outcome of one line, labels it, and finds the outcome of a given line in a list. The
 * label is built once, from the code and the line read after it.
 */
#include "models/SlotLotto_LineWagerResultModel.h"

#include "wire/WireReader.h"

namespace felt {

QString SlotLotto_LineWagerResultModel::responseTypeName(qint32 responseTypeID)
{
    switch (responseTypeID) {
    case ResponseType__SUCCESS:
        return QStringLiteral("SUCCESS");
    case ResponseType__ERROR_HOST_NOT_ENOUGH_GOLD:
        return QStringLiteral("ERROR_HOST_NOT_ENOUGH_GOLD");
    case ResponseType__ERROR_INSUFFICIENT_FUNDS:
        return QStringLiteral("ERROR_INSUFFICIENT_FUNDS");
    case ResponseType__SUCCESS_UNWAGERED:
        return QStringLiteral("SUCCESS_UNWAGERED");
    default:
        // A code not listed is no error: the label is then the line's text alone.
        return QString();
    }
}

std::shared_ptr<SlotLotto_LineWagerResultModel> SlotLotto_LineWagerResultModel::getLine(
    const QList<std::shared_ptr<SlotLotto_LineWagerResultModel>>& results, qint32 lineNumber)
{
    for (const auto& result : results) {
        // Null entries and results without a line are skipped, so the list may hold gaps.
        if (result && result->lineModel && result->lineModel->lineNumber == lineNumber)
            return result;
    }
    // Callers have to allow for null when the line has no result.
    return nullptr;
}

std::shared_ptr<SlotLotto_LineWagerResultModel> SlotLotto_LineWagerResultModel::parse(WireReader& r)
{
    auto m = std::make_shared<SlotLotto_LineWagerResultModel>();
    m->responseTypeID = r.readInt();
    m->lineModel = SlotLotto_LineModel::parse(r);
    m->label = responseTypeName(m->responseTypeID) + m->lineModel->toString();
    return m;
}

} // namespace felt
