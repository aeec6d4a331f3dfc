/*
 * Reads a jackpot's state from the wire and names the share types of its winners.
 */
#include "bbj/BBJResultModel.h"

#include "bbj/BadbeatJackpot.h"

#include "Loc.h"

namespace felt {

QString BBJWinnerModel::typeLabelFunction(const BBJWinnerModel& m)
{
    switch (m.type) {
    case BadbeatJackpot::TYPE_WINNER:
        return Loc(QStringLiteral("BBJ_TYPE_WINNER"));
    case BadbeatJackpot::TYPE_LOSER:
        return Loc(QStringLiteral("BBJ_TYPE_LOSER"));
    case BadbeatJackpot::TYPE_TABLE_SHARE:
        return Loc(QStringLiteral("BBJ_TYPE_TABLE_SHARE"));
    case BadbeatJackpot::TYPE_RESEED:
        return Loc(QStringLiteral("BBJ_TYPE_RESEED"));
    default:
        // An unknown type must not reach Loc, which would show a bracketed key.
        return QString();
    }
}

std::shared_ptr<BBJResultModel> BBJResultModel::parse(WireReader& r)
{
    auto m = std::make_shared<BBJResultModel>();
    m->bbjModel = BadbeatJackpot::parse(r);
    m->isWon = r.readBool();
    // The win and its shares follow on the wire only when the flag is set; otherwise bBJWonModel
    // stays null and the list empty, so test isWon before using them.
    if (m->isWon) {
        m->bBJWonModel = BBJWonModel::parse(r);
        m->bBJWinnerModels = r.readList(BBJWinnerModel::MIN_WIRE_BYTES,
                                        [](WireReader& r) { return BBJWinnerModel::parse(r); });
    }
    return m;
}

} // namespace felt
