/*
 * Decodes the ways of paying for a tournament entry and builds their lobby labels. The base parse
 * reads the two ids and hands them to the parser of the matching kind, which reads the body and
 * calls its constructor. That constructor makes the label once, from the finished fields, so
 * changing a field afterwards leaves the label as it was.
 */
#include "models/EntranceTypeModel.h"

#include "Loc.h"
#include "constants/GameConstants.h"
#include "models/TournamentTexts.h"
#include "wire/WireReader.h"

namespace felt {

using tourneytext::num;

// Sets only the shared fields. The label has to wait for the derived constructor, since its
// wording depends on fields that don't exist yet here.
EntranceTypeModel::EntranceTypeModel(qint32 typeID, qint32 rowID, qint32 roomTypeID, qint32 roomID, double gold)
    : entranceTypeID(typeID)
    , entranceTypeRowID(rowID)
    , gold(gold)
    , roomTypeID(roomTypeID)
    , roomID(roomID)
{
}

void EntranceTypeModel::finishLabel(const QString& kindLabel)
{
    // The suffix brings its own leading blank, so none is added here.
    lobbyGridLabel = kindLabel + tourneytext::goldSuffix(gold);
}

// Both ids are read before the switch, so the parsers of the kinds start at the body and must be
// given the ids.
std::shared_ptr<EntranceTypeModel> EntranceTypeModel::parse(WireReader& r)
{
    const qint32 typeID = r.readInt();
    const qint32 rowID = r.readInt();
    switch (typeID) {
    case Type_BUYIN_FEE:
        return EntranceTypeModel__BuyinFee::parse(typeID, rowID, r);
    case Type_SATELLITE:
        return EntranceTypeModel__SatelliteTicket::parse(typeID, rowID, r);
    case Type_FREEROLL:
        return EntranceTypeModel__Freeroll::parse(typeID, rowID, r);
    case Type_FREEROLL_IF_PLAYED_X_HANDS_PREVIOUS_X_DAYS:
        // A null pointer is a valid result here, not a failure: the two ids were the whole option.
        // Callers must test for it before using the option.
        return nullptr;
    default:
        throw DecodeError("unknown entrance type");
    }
}

// The gold passed in is the tournament's own; the gold of each option is already part of that
// option's label.
QString EntranceTypeModel::doEntranceTypesString(const QList<std::shared_ptr<EntranceTypeModel>>& options,
                                                 double gold)
{
    return tourneytext::joinLabels(options) + tourneytext::goldSuffix(gold);
}

EntranceTypeModel__BuyinFee::EntranceTypeModel__BuyinFee(qint32 typeID, qint32 rowID, qint32 roomTypeID,
                                                         qint32 roomID, double gold, qint32 currencyTypeID,
                                                         double buyIn, double fee, double leaguePot)
    : EntranceTypeModel(typeID, rowID, roomTypeID, roomID, gold)
    , currencyTypeID(currencyTypeID)
    , buyIn(buyIn)
    , fee(fee)
    , leaguePot(leaguePot)
{
    const QString currency = GameConstants::getCurrencyIDString(currencyTypeID);
    // The league pot goes between buy-in and fee and needs its own text. Buy-in 10, pot 1 and fee
    // 2 pass 10, 1, 2 and the currency; with pot 0 only 10, 2 and the currency are passed.
    if (leaguePot > 0)
        finishLabel(LocArg(QStringLiteral("EntranceTypeModel__BuyinFee_LeaguePot"),
                           {num(buyIn), num(leaguePot), num(fee), currency}));
    else
        finishLabel(LocArg(QStringLiteral("EntranceTypeModel__BuyinFee"), {num(buyIn), num(fee), currency}));
}

std::shared_ptr<EntranceTypeModel__BuyinFee> EntranceTypeModel__BuyinFee::parse(qint32 typeID, qint32 rowID,
                                                                                WireReader& r)
{
    // Wire order differs from the constructor's argument order: the league pot comes last, after
    // the room ids. Reading into named locals keeps the two apart, and also fixes the order, which
    // C++ leaves open for reads written as call arguments.
    const qint32 currencyTypeID = r.readInt();
    const double buyIn = r.readUnsignedMoney();
    const double fee = r.readUnsignedMoney();
    const double gold = r.readUnsignedMoney();
    const qint32 roomTypeID = r.readInt();
    const qint32 roomID = r.readInt();
    const double leaguePot = r.readUnsignedMoney();
    return std::make_shared<EntranceTypeModel__BuyinFee>(typeID, rowID, roomTypeID, roomID, gold, currencyTypeID,
                                                         buyIn, fee, leaguePot);
}

EntranceTypeModel__SatelliteTicket::EntranceTypeModel__SatelliteTicket(qint32 typeID, qint32 rowID,
                                                                       qint32 roomTypeID, qint32 roomID,
                                                                       double gold, qint32 satelliteTicketID)
    : EntranceTypeModel(typeID, rowID, roomTypeID, roomID, gold)
    , satelliteTicketID(satelliteTicketID)
{
    finishLabel(LocArg(QStringLiteral("Type_SATELLITE_TICKET"), {num(satelliteTicketID)}));
}

std::shared_ptr<EntranceTypeModel__SatelliteTicket>
EntranceTypeModel__SatelliteTicket::parse(qint32 typeID, qint32 rowID, WireReader& r)
{
    // The ticket id comes before the gold and room ids shared by the kinds, though the constructor
    // takes it last.
    const qint32 satelliteTicketID = r.readInt();
    const double gold = r.readUnsignedMoney();
    const qint32 roomTypeID = r.readInt();
    const qint32 roomID = r.readInt();
    return std::make_shared<EntranceTypeModel__SatelliteTicket>(typeID, rowID, roomTypeID, roomID, gold,
                                                                satelliteTicketID);
}

EntranceTypeModel__Freeroll::EntranceTypeModel__Freeroll(qint32 typeID, qint32 rowID, qint32 roomTypeID,
                                                         qint32 roomID, double gold)
    : EntranceTypeModel(typeID, rowID, roomTypeID, roomID, gold)
{
    finishLabel(Loc(QStringLiteral("Freeroll")));
}

std::shared_ptr<EntranceTypeModel__Freeroll> EntranceTypeModel__Freeroll::parse(qint32 typeID, qint32 rowID,
                                                                                WireReader& r)
{
    // The shortest body of the three: just the gold and room ids, with nothing specific to the
    // kind.
    const double gold = r.readUnsignedMoney();
    const qint32 roomTypeID = r.readInt();
    const qint32 roomID = r.readInt();
    return std::make_shared<EntranceTypeModel__Freeroll>(typeID, rowID, roomTypeID, roomID, gold);
}

} // namespace felt
