/*
 * Models a payout table as a schedule that holds placements, which in turn hold prizes. The
 * children are shared pointers, so a placement or prize stays alive as long as someone still holds
 * it. Display texts are computed by doText() and stored, not worked out on reading.
 */
#pragma once

#include "models/PrizeTypeModel.h"

#include <QList>
#include <QString>

#include <memory>

namespace felt {

class WireReader;

// The prizes of one finishing place.
struct PrizesForPlacementModel {
    // Stays -1 when the constructor is given no schedule id.
    qint32 prizeScheduleID = -1;
    qint32 placement = 0;
    // Taken as passed in and not compared with the size of prizes; parse() makes the two equal.
    qint32 numPrizes = 0;
    QString prizesString;
    QString placementLabel;
    QList<std::shared_ptr<PrizeTypeModel>> prizes;

    PrizesForPlacementModel() = default;
    PrizesForPlacementModel(qint32 placement, qint32 numPrizes, QList<std::shared_ptr<PrizeTypeModel>> prizes,
                            qint32 prizeScheduleID = -1);

    static std::shared_ptr<PrizesForPlacementModel> parse(WireReader& r);

    void doText();
};

// One payout table, valid for a range of entry counts (maxNumEntries 0: no upper limit).
struct PrizeScheduleModel {
    qint32 minNumEntries = 0;
    qint32 maxNumEntries = 0;
    bool isDoesHandForHand = false;
    qint32 handForHandRemainingEntriesThreshold = 0;
    QString label;
    qint32 id = -1;
    QList<std::shared_ptr<PrizesForPlacementModel>> prizesForPlacementList;

    // Leaves label null until doText() is called.
    PrizeScheduleModel() = default;
    PrizeScheduleModel(qint32 minNumEntries, qint32 maxNumEntries, bool isDoesHandForHand,
                       qint32 handForHandRemainingEntriesThreshold,
                       QList<std::shared_ptr<PrizesForPlacementModel>> prizesForPlacementList, qint32 id = -1);

    static std::shared_ptr<PrizeScheduleModel> parse(WireReader& r);

    void doText();
};

} // namespace felt
