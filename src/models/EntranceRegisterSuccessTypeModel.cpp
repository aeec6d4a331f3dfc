/*
 * Builds the sentence for a successful registration. The caller has already read the counts and
 * passes them in; this reads the option's ids, lets the matching entrance type parse the body, and
 * picks the single or multiple-entry text.
 */
#include "models/EntranceRegisterSuccessTypeModel.h"

#include "Loc.h"
#include "models/EntranceTypeModel.h"
#include "models/TournamentTexts.h"
#include "wire/WireReader.h"

namespace felt {

using tourneytext::num;

std::shared_ptr<EntranceRegisterSuccessTypeModel>
EntranceRegisterSuccessTypeModel::parseSuccessMessage(WireReader& r, qint32 firstCount, qint32 secondCount,
                                                      qint32 thirdCount, bool isMultiEntry, double /*gold*/)
{
    auto m = std::make_shared<EntranceRegisterSuccessTypeModel>();
    m->entranceTypeID = r.readInt();
    m->entranceTypeRowID = r.readInt();
    // The second count goes first: with firstCount 2, secondCount 3 and thirdCount 5 the text gets
    // 3, 2, 5. The translated texts depend on this order.
    const QStringList counts{num(secondCount), num(firstCount), num(thirdCount)};
    switch (m->entranceTypeID) {
    case EntranceTypeModel::Type_BUYIN_FEE:
        // The result is dropped because the text needs nothing from it; the call still moves the
        // reader past the option's body.
        EntranceTypeModel__BuyinFee::parse(m->entranceTypeID, m->entranceTypeRowID, r);
        m->successMessage = isMultiEntry
            ? LocArg(QStringLiteral("EntranceRegisterSuccessTypeModel_Type_BUYIN_FEE_Multiple"), counts)
            : Loc(QStringLiteral("EntranceRegisterSuccessTypeModel_Type_BUYIN_FEE"));
        break;
    case EntranceTypeModel::Type_FREEROLL:
        EntranceTypeModel__Freeroll::parse(m->entranceTypeID, m->entranceTypeRowID, r);
        m->successMessage = isMultiEntry
            ? LocArg(QStringLiteral("EntranceRegisterSuccessTypeModel_Type_FREEROLL_Multiple"), counts)
            : Loc(QStringLiteral("EntranceRegisterSuccessTypeModel_Type_FREEROLL"));
        break;
    case EntranceTypeModel::Type_SATELLITE: {
        const auto o = EntranceTypeModel__SatelliteTicket::parse(m->entranceTypeID, m->entranceTypeRowID, r);
        // The ticket number is the fourth argument after the counts, but the only one in the
        // single-entry text.
        m->successMessage = isMultiEntry
            ? LocArg(QStringLiteral("EntranceRegisterSuccessTypeModel_Type_SATELLITE_Multiple"),
                     counts + QStringList{num(o->satelliteTicketID)})
            : LocArg(QStringLiteral("EntranceRegisterSuccessTypeModel_Type_SATELLITE"), {num(o->satelliteTicketID)});
        break;
    }
    // This type carries no body, so the reader is already at its end; the text stays empty.
    case EntranceTypeModel::Type_FREEROLL_IF_PLAYED_X_HANDS_PREVIOUS_X_DAYS:
        break;
    default:
        // Nothing follows in the message: read nothing more, no text.
        break;
    }
    return m;
}

} // namespace felt
