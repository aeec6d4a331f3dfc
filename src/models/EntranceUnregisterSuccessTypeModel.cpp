/*
 * Builds the sentence for a successful unregistration. The caller supplies the counts and gold
 * from the header; this reads the option's ids and parses its body with the entrance type parsers.
 * Only a buy-in names a refund amount, while a satellite names its ticket and a freeroll neither.
 */
#include "models/EntranceUnregisterSuccessTypeModel.h"

#include "Loc.h"
#include "constants/GameConstants.h"
#include "models/EntranceTypeModel.h"
#include "models/TournamentTexts.h"
#include "wire/WireReader.h"

namespace felt {

using tourneytext::num;

std::shared_ptr<EntranceUnregisterSuccessTypeModel>
EntranceUnregisterSuccessTypeModel::parse(WireReader& r, qint32 firstCount, qint32 secondCount, qint32 thirdCount,
                                          bool isMultiEntry, double gold)
{
    auto m = std::make_shared<EntranceUnregisterSuccessTypeModel>();
    m->entranceTypeID = r.readInt();
    m->entranceTypeRowID = r.readInt();
    // Second count first, as for registration: 2, 3 and 5 are passed on as 3, 2, 5.
    const QStringList counts{num(secondCount), num(firstCount), num(thirdCount)};
    // These constants repeat the values in EntranceTypeModel and must stay equal to them, since
    // its parsers read the bodies chosen here.
    switch (m->entranceTypeID) {
    case Type_BUYIN_FEE: {
        // Here the parsed option is kept: its amounts and currency make up the refund. The gold
        // shown is the header's argument, not the option's own gold field.
        const auto o = EntranceTypeModel__BuyinFee::parse(m->entranceTypeID, m->entranceTypeRowID, r);
        // Unlike the lobby labels' gold suffix, no leading blank.
        const QString goldText = gold > 0
            ? QLatin1Char('+') + num(gold) + QLatin1Char(' ') + Loc(QStringLiteral("Gold"))
            : QString();
        // The refund covers all three parts: buy-in 10, league pot 1 and fee 2 give 13. The gold
        // text is passed even when empty, so the argument count doesn't change.
        const QStringList refund{num(tourneytext::sumMoney({o->buyIn, o->leaguePot, o->fee})),
                                 GameConstants::getCurrencyIDString(o->currencyTypeID), goldText};
        // With several entries the three counts come first, moving amount, currency and gold to
        // places four to six.
        m->successMessage = isMultiEntry
            ? LocArg(QStringLiteral("EntranceUnregisterSuccessTypeModel_Type_BUYIN_FEE_multiEntry"), counts + refund)
            : LocArg(QStringLiteral("EntranceUnregisterSuccessTypeModel_Type_BUYIN_FEE"), refund);
        break;
    }
    case Type_FREEROLL:
        EntranceTypeModel__Freeroll::parse(m->entranceTypeID, m->entranceTypeRowID, r);
        m->successMessage = isMultiEntry
            ? LocArg(QStringLiteral("EntranceUnregisterSuccessTypeModel_Type_FREEROLL_multiEntry"), counts)
            : Loc(QStringLiteral("EntranceUnregisterSuccessTypeModel_Type_FREEROLL"));
        break;
    case Type_SATELLITE: {
        const auto o = EntranceTypeModel__SatelliteTicket::parse(m->entranceTypeID, m->entranceTypeRowID, r);
        m->successMessage = isMultiEntry
            ? LocArg(QStringLiteral("EntranceUnregisterSuccessTypeModel_Type_SATELLITE_multiEntry"),
                     counts + QStringList{num(o->satelliteTicketID)})
            : LocArg(QStringLiteral("EntranceUnregisterSuccessTypeModel_Type_SATELLITE"),
                     {num(o->satelliteTicketID)});
        break;
    }
    // No body and no text: the ids are kept and successMessage stays empty.
    case Type_FREEROLL_IF_PLAYED_X_HANDS_PREVIOUS_X_DAYS:
        break;
    default:
        // Nothing follows in the message: read nothing more, no text.
        break;
    }
    return m;
}

} // namespace felt
