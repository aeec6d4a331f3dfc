/*
 * Rebuilds saved tournament and sit-and-go set-ups from a binary message. One reader is passed
 * through all the helpers and moves forward with each read, and values are told apart only by
 * position, so the order of the calls is the format. The ids come first, then the player counts of
 * that kind, the shared block and the closing fields of that kind.
 */
#include "privateRoom/TemplateModels.h"

namespace felt {

namespace {

QList<std::shared_ptr<PrizeTypePerPoolModel>> readPayouts(WireReader& r)
{
    return r.readList(PrizeTypePerPoolModel::WIRE_BYTES, [](WireReader& r) { return PrizeTypePerPoolModel::parse(r); });
}

QList<std::shared_ptr<BlindLevelHelperModel>> readBlinds(WireReader& r)
{
    return r.readList(BlindLevelHelperModel::WIRE_BYTES, [](WireReader& r) { return BlindLevelHelperModel::parse(r); });
}

QList<std::shared_ptr<PointsPerPlacementModel>> readPoints(WireReader& r)
{
    return r.readList(PointsPerPlacementModel::WIRE_BYTES,
                      [](WireReader& r) { return PointsPerPlacementModel::parse(r); });
}

} // namespace

void TemplateModel_Tourney::readIds(WireReader& r)
{
    tournamentID = r.readInt();
    roomTypeID = r.readInt();
    gameTypeID = r.readInt();
}

void TemplateModel_Tourney::readShared(WireReader& r)
{
    playersPerTable = r.readInt();
    buyIn = r.readUnsignedMoney();
    fee = r.readUnsignedMoney();
    // Starting chips are not money, so they use the call that takes the number as sent; the money
    // call would treat them as hundredths, like the buy-in and fee above.
    startingChips = r.readUnsignedMoneyAsSent();
    playerTimeoutSeconds = r.readInt();
    playerTimeoutSeconds2 = r.readInt();
    isAllInDisconnectionProtection = r.readBool();
    t_name = r.readString(TextKind::Title);
    t_desc = r.readString(TextKind::Message);
    payoutList = readPayouts(r);
    blindLevels = readBlinds(r);
    isRanked = r.readBool();
    knockoutPoints = r.readInt();
    pointsPerPlacement = readPoints(r);
    leaguePot = r.readUnsignedMoney();
    isShowHandsWhenEveryoneAllin = r.readBool();
    templateName = r.readString(TextKind::Title);
}

std::shared_ptr<TemplateModel_MTT> TemplateModel_MTT::parse(WireReader& r)
{
    auto m = std::make_shared<TemplateModel_MTT>();
    m->readIds(r);
    m->minPlayers = r.readInt();
    m->isMaxPlayers = r.readBool();
    m->maxPlayers = r.readInt();
    m->readShared(r);
    m->isGuaranteedPrizePool = r.readBool();
    m->guaranteedPrizePool = r.readUnsignedMoney();
    m->isTimeBank = r.readBool();
    m->timeBankTimeMS = r.readDouble();
    m->isBreaks = r.readBool();
    m->breakEveryXMinutes = r.readInt();
    m->breakForSeconds = r.readInt();
    m->isReentry = r.readBool();
    m->reentryNumAllowed = r.readInt();
    m->reentryToLevel = r.readInt();
    // This flag is a field of the shared base but is read by each kind itself: here the bounty
    // still follows it, while in a sit-and-go it is the last value. Moving it into the shared
    // block would shift the fields after it.
    m->isGPS = r.readBool();
    m->knockoutAmount = r.readUnsignedMoney();
    return m;
}

std::shared_ptr<TemplateModel_SNG> TemplateModel_SNG::parse(WireReader& r)
{
    auto m = std::make_shared<TemplateModel_SNG>();
    m->readIds(r);
    m->players = r.readInt();
    m->readShared(r);
    m->isGPS = r.readBool();
    return m;
}

} // namespace felt
