/*
 * Decodes a successful re-entry and builds the sentence that tells the player which option was
 * used. Type id and row id come first; the entrance parser for that type then continues on the
 * same reader, and the buy-in and satellite texts take their values from its result.
 */
#include "models/ReentrySuccessTypeModel.h"

#include "Loc.h"
#include "constants/GameConstants.h"
#include "models/EntranceTypeModel.h"
#include "models/TournamentTexts.h"
#include "wire/WireReader.h"

namespace felt {

using tourneytext::num;

std::shared_ptr<ReentrySuccessTypeModel> ReentrySuccessTypeModel::parseSuccessMessage(WireReader& r)
{
    auto m = std::make_shared<ReentrySuccessTypeModel>();
    m->entranceTypeID = r.readInt();
    // Read before the switch because the entrance parsers take both ids as arguments.
    m->entranceTypeRowID = r.readInt();
    switch (m->entranceTypeID) {
    case EntranceTypeModel::Type_BUYIN_FEE: {
        const auto o = EntranceTypeModel__BuyinFee::parse(m->entranceTypeID, m->entranceTypeRowID, r);
        m->successMessage = LocArg(QStringLiteral("ReentrySuccessTypeModel_Type_BUYIN_FEE"),
                                   {num(o->buyIn), num(o->fee), GameConstants::getCurrencyIDString(o->currencyTypeID)});
        break;
    }
    case EntranceTypeModel::Type_FREEROLL:
        // The returned model is dropped, since this sentence takes no values from it.
        EntranceTypeModel__Freeroll::parse(m->entranceTypeID, m->entranceTypeRowID, r);
        m->successMessage = Loc(QStringLiteral("ReentrySuccessTypeModel_Type_FREEROLL"));
        break;
    case EntranceTypeModel::Type_SATELLITE: {
        const auto o = EntranceTypeModel__SatelliteTicket::parse(m->entranceTypeID, m->entranceTypeRowID, r);
        m->successMessage = LocArg(QStringLiteral("ReentrySuccessTypeModel_Type_SATELLITE"), {num(o->satelliteTicketID)});
        break;
    }
    case EntranceTypeModel::Type_FREEROLL_IF_PLAYED_X_HANDS_PREVIOUS_X_DAYS:
        break;
    default:
        // Nothing follows in the message: read nothing more, no text.
        break;
    }
    // Never null: an unknown type still returns both ids, with successMessage left null.
    return m;
}

} // namespace felt
