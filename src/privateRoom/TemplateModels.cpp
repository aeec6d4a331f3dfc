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

std::shared_ptr<TemplateModel_MTT> TemplateModel_MTT::parse(WireReader& r)
{
    auto m = std::make_shared<TemplateModel_MTT>();
    m->tournamentID = r.readInt();
    m->roomTypeID = r.readInt();
    m->gameTypeID = r.readInt();
    m->minPlayers = r.readInt();
    m->isMaxPlayers = r.readBool();
    m->maxPlayers = r.readInt();
    m->playersPerTable = r.readInt();
    m->buyIn = r.readMoney();
    m->fee = r.readMoney();
    m->startingChips = r.readDouble();
    m->playerTimeoutSeconds = r.readInt();
    m->playerTimeoutSeconds2 = r.readInt();
    m->isAllInDisconnectionProtection = r.readBool();
    m->t_name = r.readString();
    m->t_desc = r.readString();
    m->payoutList = readPayouts(r);
    m->blindLevels = readBlinds(r);
    m->isRanked = r.readBool();
    m->knockoutPoints = r.readInt();
    m->pointsPerPlacement = readPoints(r);
    m->leaguePot = r.readMoney();
    m->isShowHandsWhenEveryoneAllin = r.readBool();
    m->templateName = r.readString();
    m->isGuaranteedPrizePool = r.readBool();
    m->guaranteedPrizePool = r.readMoney();
    m->isTimeBank = r.readBool();
    m->timeBankTimeMS = r.readDouble();
    m->isBreaks = r.readBool();
    m->breakEveryXMinutes = r.readInt();
    m->breakForSeconds = r.readInt();
    m->isReentry = r.readBool();
    m->reentryNumAllowed = r.readInt();
    m->reentryToLevel = r.readInt();
    m->isGPS = r.readBool();
    m->knockoutAmount = r.readMoney();
    return m;
}

std::shared_ptr<TemplateModel_SNG> TemplateModel_SNG::parse(WireReader& r)
{
    auto m = std::make_shared<TemplateModel_SNG>();
    m->tournamentID = r.readInt();
    m->roomTypeID = r.readInt();
    m->gameTypeID = r.readInt();
    m->players = r.readInt();
    m->playersPerTable = r.readInt();
    m->buyIn = r.readMoney();
    m->fee = r.readMoney();
    m->startingChips = r.readDouble();
    m->playerTimeoutSeconds = r.readInt();
    m->playerTimeoutSeconds2 = r.readInt();
    m->isAllInDisconnectionProtection = r.readBool();
    m->t_name = r.readString();
    m->t_desc = r.readString();
    m->payoutList = readPayouts(r);
    m->blindLevels = readBlinds(r);
    m->isRanked = r.readBool();
    m->knockoutPoints = r.readInt();
    m->pointsPerPlacement = readPoints(r);
    m->leaguePot = r.readMoney();
    m->isShowHandsWhenEveryoneAllin = r.readBool();
    m->templateName = r.readString();
    m->isGPS = r.readBool();
    return m;
}

} // namespace felt
