/*
 * Decodes a prize schedule as a tree: the schedule reads its placements, and each placement reads
 * its prizes. Both main constructors finish by building the display texts from the members they
 * have just set, so a parsed object comes out with its texts filled.
 */
#include "models/PrizesForPlacementModel.h"

#include "Loc.h"
#include "models/TournamentTexts.h"
#include "wire/WireReader.h"
#include "util/Utils.h"

namespace felt {

using tourneytext::num;

PrizesForPlacementModel::PrizesForPlacementModel(qint32 placement, qint32 numPrizes,
                                                 QList<std::shared_ptr<PrizeTypeModel>> prizes,
                                                 qint32 prizeScheduleID)
    : prizeScheduleID(prizeScheduleID)
    , placement(placement)
    , numPrizes(numPrizes)
    , prizes(std::move(prizes))
{
    doText();
}

std::shared_ptr<PrizesForPlacementModel> PrizesForPlacementModel::parse(WireReader& r)
{
    const qint32 scheduleID = r.readInt();
    const qint32 placement = r.readInt();
    // The smallest prize on the wire is a single int, the type id of a prize without a body, hence
    // the INT passed here.
    const qint32 numPrizes = r.readCount(WireReader::INT, WireReader::itemMemory<std::shared_ptr<PrizeTypeModel>>());
    QList<std::shared_ptr<PrizeTypeModel>> prizes;
    prizes.reserve(numPrizes);
    for (qint32 i = 0; i < numPrizes; ++i)
        prizes.append(PrizeTypeModel::parse(r));
    // The schedule id is read first but passed last, because the constructor gives it a default
    // value.
    return std::make_shared<PrizesForPlacementModel>(placement, numPrizes, std::move(prizes), scheduleID);
}

// The texts are stored, so run this again after changing placement or prizes.
void PrizesForPlacementModel::doText()
{
    placementLabel = Utils::getPlacementString(placement);
    prizesString = tourneytext::joinLabels(prizes);
}

PrizeScheduleModel::PrizeScheduleModel(qint32 minNumEntries, qint32 maxNumEntries, bool isDoesHandForHand,
                                       qint32 handForHandRemainingEntriesThreshold,
                                       QList<std::shared_ptr<PrizesForPlacementModel>> prizesForPlacementList,
                                       qint32 id)
    : minNumEntries(minNumEntries)
    , maxNumEntries(maxNumEntries)
    , isDoesHandForHand(isDoesHandForHand)
    , handForHandRemainingEntriesThreshold(handForHandRemainingEntriesThreshold)
    , id(id)
    , prizesForPlacementList(std::move(prizesForPlacementList))
{
    doText();
}

std::shared_ptr<PrizeScheduleModel> PrizeScheduleModel::parse(WireReader& r)
{
    // Each value gets its own local to fix the reading order. C++ leaves the evaluation order of
    // function arguments open, so reads placed inside the make_shared call could happen out of
    // wire order.
    const qint32 id = r.readInt();
    const qint32 minNumEntries = r.readInt();
    const qint32 maxNumEntries = r.readInt();
    const bool isDoesHandForHand = r.readBool();
    const qint32 threshold = r.readInt();
    // A placement takes at least its three ints.
    auto placements = r.readList(3 * WireReader::INT, [](WireReader& r) { return PrizesForPlacementModel::parse(r); });
    return std::make_shared<PrizeScheduleModel>(minNumEntries, maxNumEntries, isDoesHandForHand, threshold,
                                                std::move(placements), id);
}

void PrizeScheduleModel::doText()
{
    // A maximum of 0 marks an open range: 10 and 0 give a text with 10 alone, while 10 and 50 give
    // one with both numbers.
    if (maxNumEntries == 0)
        label = LocArg(QStringLiteral("PrizeScheduleModel_minMaxEntries_noMax"), {num(minNumEntries)});
    else
        label = LocArg(QStringLiteral("PrizeScheduleModel_minMaxEntries"), {num(minNumEntries), num(maxNumEntries)});
}

} // namespace felt
